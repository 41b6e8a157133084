#pragma once
// The region edit dialog frmEditRegion without its window: New creates a region, Edit changes a
// region's name, description, comment and, in the TIMES family, its kind. The dialog writes the
// change itself and closes only when it succeeded; the caller then reads OKPressed, RegionName,
// RegionNameChanged (Edit) and InternalRegionCreated.

#include <optional>
#include <string>

#include "core/progress.h"
#include "core/settings.h"

namespace database {
struct OpenModel;
}
namespace ui {
class Prompt;
}

namespace regions {

struct RegionBoxes {
  std::string name;
  std::string description;
  std::string comment;
  bool internal = true;  // optInternalRegion selected (TIMES family)
};

// What SetupAndShow puts on the window.
struct EditRegionOpening {
  std::string caption;
  std::string title;  // lblTitle
  bool nameEnabled = true;
  bool optionsVisible = true;  // the two kind options, TIMES family only
  RegionBoxes boxes;
};

// Why the name box cannot give this name of a new region, or nullopt: the box upper-cases what is
// typed and lets through at most 10 characters, a letter first ("Name for a Region must begin with
// an alphabetic character."), then letters, digits, "-" and "_".
std::optional<std::string> RegionNameRefusal(const std::string& name);

// The OK rule: a name and a description are needed (untrimmed, so blanks count); New then allows
// OK, Edit only when a trimmed box or (TIMES family) the kind differs from the stored values, letter
// case counting.
bool UpdateOKButton(bool editMode, const RegionBoxes& stored, const RegionBoxes& boxes, bool times);

class EditRegionLogic {
 public:
  // The dialog reads and writes the regions of `model`, by the rules of `family` (which outlives
  // the dialog), and speaks through `prompt`.
  EditRegionLogic(ui::Prompt& prompt, database::OpenModel& model, const core::FamilyConstants& family)
      : prompt_(prompt), model_(model), family_(family) {}

  // Edit: the stored values are read from tblRegions for `region` (the description and comment
  // arguments are not used). New: the arguments are the stored values and a given name cannot be
  // changed; the kind starts internal.
  EditRegionOpening SetupAndShow(bool editMode, const std::string& region, const std::string& description,
                                 const std::string& comment);
  bool UpdateOKButton(const RegionBoxes& boxes) const;
  // OK with the boxes already trimmed: creates the region (New, with the progress when given) or
  // updates it (Edit). True when written: the dialog closes. A failure has been reported; the
  // dialog stays open.
  bool cmdOK_Click(const RegionBoxes& boxes, core::Progress* progress = nullptr);

  bool EditMode() const { return editMode_; }
  bool OKPressed() const { return okPressed_; }
  // The name box's trimmed text, kept on every change of the box.
  const std::string& RegionName() const { return regionName_; }
  void SetRegionName(const std::string& boxText);
  bool RegionNameChanged() const { return regionNameChanged_; }
  bool InternalRegionCreated() const { return stored_.internal; }

 private:
  ui::Prompt& prompt_;
  database::OpenModel& model_;
  const core::FamilyConstants& family_;
  bool editMode_ = false;
  bool okPressed_ = false;
  bool regionNameChanged_ = false;
  std::string regionName_;
  RegionBoxes stored_;
};

}  // namespace regions

/*
 * Keeps the state of one showing of the dialog. SetupAndShow must run first: it sets the mode and
 * fills stored_, from tblRegions for Edit or from its arguments for New. UpdateOKButton then
 * measures the boxes against stored_, and cmdOK_Click passes them to the creation or the update
 * that the mode calls for.
 */
#include "regions/region_edit_dialog.h"

#include <cctype>

#include "core/name_box_rule.h"
#include "core/text_helpers.h"
#include "database/open_model.h"
#include "database/model_family.h"
#include "platform/prompt/prompt.h"
#include "regions/region_creation.h"
#include "regions/region_maintenance.h"

namespace regions {

namespace {

constexpr const char* kKindLine = "\nand optionally change the Internal/External Region setting.";
constexpr size_t kNameBoxLength = 10;

bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }

}  // namespace

std::optional<std::string> RegionNameRefusal(const std::string& name) {
  // A lower-case first letter passes, since it is raised before the test: "r1" is accepted, "1r"
  // refused. The cast to unsigned char is needed because toupper is undefined for negative values.
  if (name.empty() || !IsCapital(static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])))))
    return "Name for a Region must begin with an alphabetic character.";
  return core::NameBoxRefusal("region name", name, kNameBoxLength);
}

bool UpdateOKButton(bool editMode, const RegionBoxes& stored, const RegionBoxes& boxes, bool times) {
  if (boxes.name.empty() || boxes.description.empty()) return false;
  if (!editMode) return true;
  using modUtilities::TrimBlanks;
  // Only the boxes are trimmed, not the stored side: a stored description "North " differs from
  // its own unchanged box, and OK is then allowed at once.
  return TrimBlanks(boxes.comment) != stored.comment || TrimBlanks(boxes.description) != stored.description ||
         TrimBlanks(boxes.name) != stored.name || (times && boxes.internal != stored.internal);
}

EditRegionOpening EditRegionLogic::SetupAndShow(bool editMode, const std::string& region,
                                                const std::string& description, const std::string& comment) {
  const bool times = core::IsTimesFamily(family_);
  okPressed_ = false;
  editMode_ = editMode;
  EditRegionOpening opening;
  opening.optionsVisible = times;
  if (editMode) {
    stored_.name = region;
    dao::Reader row = database::DatabaseOf(model_).OpenReader(
        "SELECT Description, Comment, GroupFlags FROM tblRegions WHERE Region = ?", {region});
    // If the row is gone, the boxes open empty apart from the name, and the kind shows as
    // external.
    const bool found = row.Next();
    stored_.description = found ? row.Get(0).TextOr("") : "";
    stored_.comment = found ? row.Get(1).TextOr("") : "";
    // In the other family the flag is left as it was; neither the OK rule nor the update looks at
    // it there.
    if (times) stored_.internal = found && row.Get(2).LongOr(0) == 3;
    opening.caption = "Edit Region";
    opening.title = "Edit name, description or comment for region '" + region + "'";
  } else {
    opening.nameEnabled = region.empty();
    opening.title = region.empty() ? "Enter name, description and optional comment for the new region"
                                   : "Enter description and optional comment for the new region";
    stored_ = {region, description, comment, true};
    opening.caption = "New Region";
  }
  if (times) opening.title += kKindLine;
  opening.boxes = stored_;
  return opening;
}

bool EditRegionLogic::UpdateOKButton(const RegionBoxes& boxes) const {
  // The qualification is needed: the member of the same name hides the free function.
  return regions::UpdateOKButton(editMode_, stored_, boxes, core::IsTimesFamily(family_));
}

void EditRegionLogic::SetRegionName(const std::string& boxText) { regionName_ = modUtilities::TrimBlanks(boxText); }

bool EditRegionLogic::cmdOK_Click(const RegionBoxes& boxes, core::Progress* progress) {
  bool written;
  if (editMode_) {
    {
      const ui::BusyCursor busy(prompt_);
      written = modMultiRegion::UpdateRegionDetails(prompt_, model_, core::IsTimesFamily(family_), stored_.name,
                                                    boxes.name, boxes.description, boxes.comment, boxes.internal);
    }
    // An exact comparison, so a change of letter case alone counts as a new name.
    regionNameChanged_ = stored_.name != boxes.name;
  } else {
    written = modMultiRegion::CreateRegion(prompt_, model_, core::IsTimesFamily(family_), boxes.name, boxes.description,
                                           boxes.comment, boxes.internal, progress);
  }
  // Covers failures and, for New, a cancel; okPressed_ stays false.
  if (!written) return false;
  okPressed_ = true;
  // InternalRegionCreated reads the chosen kind from here after the dialog closes.
  stored_.internal = boxes.internal;
  return true;
}

}  // namespace regions

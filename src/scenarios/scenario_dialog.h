#pragma once
// The scenario dialog frmScenario without its window: it creates a scenario (New), edits its name,
// description or comment (Edit, which may rename it) or copies it with its set memberships,
// comments, data rows and remembered import settings (Copy). The window reads its three boxes into
// ScenarioBoxes and hands them here; the scenario commands open the window through the interface
// below.

#include <cstdint>
#include <optional>
#include <string>

#include "database/open_model.h"
#include "platform/prompt/prompt.h"

namespace scenarios {

enum class ScenarioDialogMode : std::int16_t { New = 1, Edit = 4, Copy = 5 };

struct ScenarioBoxes {
  std::string name;
  std::string description;
  std::string comment;
};

// What BeforeShow puts on the window.
struct ScenarioDialogOpening {
  std::string caption;
  std::string title;  // lblTitle
  ScenarioBoxes boxes;
  bool nameEnabled = true;
};

// The box that a refusal of OK gives the focus.
enum class ScenarioBox { None, Name, Description };

struct ScenarioOkOutcome {
  bool close = false;  // written: the dialog closes
  ScenarioBox focus = ScenarioBox::None;
};

// Why the name box cannot hold the name, for a name that comes other than typed into it (the
// headless tools): the box turns letters into capitals, takes digits, "_" and "-" besides and holds
// at most `width` characters, the model's ScenarioNameWidth (core::NameBoxRefusal); nothing when it can.
std::optional<std::string> ScenarioNameRefusal(const std::string& name, int width);

// The most characters the description box holds: the defined size of tblScenarios.Description.
int ScenarioDescriptionWidth(const database::OpenModel& model);

// Why the description box cannot hold the description, for one that comes other than typed into
// it: "The scenario description '<text>' has <n> characters: a scenario description has at most
// <width>." (core::BoxWidthRefusal); nothing when it can.
std::optional<std::string> ScenarioDescriptionRefusal(const database::OpenModel& model, const std::string& description);

class ScenarioDialogLogic {
 public:
  // Reads the source scenario's name, description and comment (trimmed) and prepares the boxes for
  // the mode: in New sScenario and sDescription are proposed values, in Edit and Copy sScenario is
  // the source scenario. OK then writes into `model`, which must stay open while the dialog is
  // shown. The dialog counts as cancelled until OK has written.
  ScenarioDialogOpening BeforeShow(database::OpenModel& model, ScenarioDialogMode nMode, const std::string& sScenario,
                                   const std::string& sDescription);

  // OK needs a name and a description; Edit also a change of any box, Copy a new name and a new
  // description (descriptions compared trimmed, everything with letter case counting).
  bool EnableOK(const ScenarioBoxes& boxes) const;

  // Checks the trimmed name (not a number, not another scenario's in any letter case) and the
  // trimmed description (not another scenario's), then writes the scenario and carries a rename
  // or a copy into every table that depends on its name, all in one transaction. A refusal or a
  // failure is shown and leaves the dialog open with nothing written. A name changed only in letter
  // case is no rename: the stored spelling stays.
  ScenarioOkOutcome cmdOK_Click(ui::Prompt& prompt, const ScenarioBoxes& boxes);
  void cmdCancel_Click() { m_bCancelled = true; }

  bool m_bCancelled = true;
  std::string m_sNewScenario;

 private:
  void WriteScenario(const std::string& name, const std::string& description, const std::string& comment,
                     bool writeName);
  void RenameOutsideCascades(ui::Prompt& prompt, const std::string& name);
  void CopyScenarioRows(const std::string& name);

  database::OpenModel* model_ = nullptr;  // the model of the last BeforeShow
  ScenarioDialogMode mode_ = ScenarioDialogMode::New;
  std::string openingName_;
  std::string openingDescription_;
  std::string openingComment_;
};

// The dialog as the scenario commands open it: prepared, shown modally, then read. The commands take
// it from the program's ScenarioDialogs (scenario_dialogs.h).
class ScenarioDialog {
 public:
  virtual ~ScenarioDialog() = default;
  virtual void BeforeShow(database::OpenModel& model, ScenarioDialogMode nMode, const std::string& sScenario,
                          const std::string& sDescription) = 0;
  virtual void Show() = 0;
  virtual bool m_bCancelled() const = 0;
  virtual std::string m_sNewScenario() const = 0;
};

}  // namespace scenarios

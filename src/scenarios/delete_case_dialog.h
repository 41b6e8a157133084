#pragma once
// The confirmation of case deletions (frmDeleteCase) as the commands use it: the caller sets the
// caption, the message and the two options' presets, shows it modally and reads the choice.
// The commands take it from the program's ScenarioDialogs (scenario_dialogs.h).

#include <string>

namespace scenarios {

struct DeleteCaseRequest {
  std::string FormCaption;
  std::string Message;
  bool RememberCaseDefn = false;
  bool AutoRepairAndCompact = false;
};

struct DeleteCaseChoice {
  bool Cancel = true;  // true unless OK closed the dialog
  bool RememberCaseDefn = false;
  bool AutoRepairAndCompact = false;
};

class DeleteCaseDialog {
 public:
  virtual ~DeleteCaseDialog() = default;
  virtual DeleteCaseChoice Show(const DeleteCaseRequest& request) = 0;
};

}  // namespace scenarios

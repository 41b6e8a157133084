#pragma once
// The confirmation of case deletions (frmDeleteCase) as the commands use it: the caller sets the
// caption, the message and the two options' presets, shows it modally and reads the choice.
// The window installs itself; while none is installed the commands meet a dialog that cancels.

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

DeleteCaseDialog& CurrentDeleteCaseDialog();
// Not owned: the caller keeps the dialog alive while it is installed; nullptr uninstalls.
void SetDeleteCaseDialog(DeleteCaseDialog* dialog);

}  // namespace scenarios

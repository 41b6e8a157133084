/*
 * Holds the one dialog that confirms case deletions, as a pointer that is not owned here, and
 * falls back to one that always cancels while none is installed.
 */
#include "scenarios/delete_case_dialog.h"

namespace scenarios {

namespace {

class CancellingDeleteCaseDialog : public DeleteCaseDialog {
 public:
  // A default-made choice has Cancel true, so nothing is confirmed without a real dialog.
  DeleteCaseChoice Show(const DeleteCaseRequest&) override { return {}; }
};

DeleteCaseDialog* installedDeleteCaseDialog = nullptr;

}  // namespace

DeleteCaseDialog& CurrentDeleteCaseDialog() {
  static CancellingDeleteCaseDialog cancelling;
  return installedDeleteCaseDialog ? *installedDeleteCaseDialog : cancelling;
}

// Null brings the cancelling fallback back.
void SetDeleteCaseDialog(DeleteCaseDialog* dialog) { installedDeleteCaseDialog = dialog; }

}  // namespace scenarios

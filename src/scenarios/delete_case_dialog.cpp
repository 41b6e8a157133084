#include "scenarios/delete_case_dialog.h"

namespace scenarios {

namespace {

class CancellingDeleteCaseDialog : public DeleteCaseDialog {
 public:
  DeleteCaseChoice Show(const DeleteCaseRequest&) override { return {}; }
};

DeleteCaseDialog* installedDialog = nullptr;

}  // namespace

DeleteCaseDialog& CurrentDeleteCaseDialog() {
  static CancellingDeleteCaseDialog cancelling;
  return installedDialog ? *installedDialog : cancelling;
}

void SetDeleteCaseDialog(DeleteCaseDialog* dialog) { installedDialog = dialog; }

}  // namespace scenarios

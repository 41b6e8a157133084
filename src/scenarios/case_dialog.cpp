/*
 * Hands out one shared case dialog: the installed one or, while none is installed, a silent one
 * that reports Cancel, so callers always get an object.
 */
#include "scenarios/case_dialog.h"

namespace scenarios {

namespace {

class CancellingCaseDialog : public CaseDialog {
 public:
  void BeforeShow(CaseDialogMode, const std::string&) override {}
  void Show() override {}
  bool mbCancelled() const override { return true; }
  std::string SelectedCase() const override { return {}; }
};

CaseDialog* installedCaseDialog = nullptr;

}  // namespace

CaseDialog& CurrentCaseDialog() {
  static CancellingCaseDialog cancelling;
  return installedCaseDialog ? *installedCaseDialog : cancelling;
}

// Keeps the bare pointer without owning it; null brings the cancelling dialog back.
void SetCaseDialog(CaseDialog* dialog) { installedCaseDialog = dialog; }

}  // namespace scenarios

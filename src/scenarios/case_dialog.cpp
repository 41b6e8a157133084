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

CaseDialog* installed = nullptr;

}  // namespace

CaseDialog& CurrentCaseDialog() {
  static CancellingCaseDialog cancelling;
  return installed ? *installed : cancelling;
}

void SetCaseDialog(CaseDialog* dialog) { installed = dialog; }

}  // namespace scenarios

#pragma once
// The case dialogs of formview's run, as the program shows them over the model formview opened:
// the picker of cases or scenarios, one model-variant dialog and the two batch dialogs. main
// provides them to the context's services for every filler.

#include <optional>
#include <string>
#include <vector>

#include "cases/case_dialogs.h"
#include "cases/forms/frm_batch_run.h"
#include "cases/forms/frm_manage_batches_of_runs.h"
#include "cases/forms/frm_model_variant_spec.h"
#include "formview/form_context.h"

namespace formview {

class CaseDialogWindows : public cases::CaseDialogs {
 public:
  explicit CaseDialogWindows(FormContext& context);

  std::optional<std::vector<std::string>> PickCasesOrScenarios(const cases::CaseScenPickerRequest& request) override;
  std::optional<cases::ModelVariantValues> ShowModelVariantSpec(cases::ModelVariantSpecRequest& request) override;
  void ShowBatchRun() override;
  cases::BatchManagementResult ManageBatches(int callingButton, const std::vector<std::string>& casesToAdd) override;

 private:
  FormContext& context_;
  frmModelVariantSpec modelVariant_;
  frmManageBatchesOfRuns batchManagement_;
  frmBatchRun batchRun_;
};

}  // namespace formview

/*
 * Forwards each request for a case dialog to the form that shows it, handing over the model,
 * settings or selection from the shared form context and returning the form's answer unchanged.
 */
#include "formview/case_dialog_windows.h"

#include "items/forms/frm_case_scen.h"

namespace formview {

// The dialogs are built from the parameter, not from context_, so they don't depend on the order
// in which the members are declared.
CaseDialogWindows::CaseDialogWindows(FormContext& context)
    : context_(context),
      modelVariant_(context.services.Prompt(), context.settings),
      batchManagement_(context.services),
      batchRun_(context.services) {}

std::optional<std::vector<std::string>> CaseDialogWindows::PickCasesOrScenarios(
    const cases::CaseScenPickerRequest& request) {
  // Called on the class itself, so no picker is kept here between calls.
  return frmCaseScen::Pick(context_.services.Prompt(), context_.model, request);
}

std::optional<cases::ModelVariantValues> CaseDialogWindows::ShowModelVariantSpec(
    cases::ModelVariantSpecRequest& request) {
  // The problem colour is read at each call, not stored at construction.
  return modelVariant_.Show(context_.model, context_.settings.Options.ProblemColor, request);
}

void CaseDialogWindows::ShowBatchRun() { batchRun_.Show(context_.model, context_.settings, context_.selection); }

cases::BatchManagementResult CaseDialogWindows::ManageBatches(int callingButton,
                                                              const std::vector<std::string>& casesToAdd) {
  return batchManagement_.Show(context_.model, callingButton, casesToAdd);
}

}  // namespace formview

// The case dialogs that formview shows: the model-variant dialog as the run dialog opens it for a
// stored case (mode 0), or, for "_DEFAULT", as the Run menu opens it on the database's defaults
// (mode 5).

#include <exception>
#include <string>

#include "cases/forms/frm_model_variant_spec.h"
#include "cases/model_variant_spec.h"
#include "core/error_text.h"
#include "core/program_state.h"
#include "formview/form_registry.h"
#include "runs/home_commands.h"
#include "runs/run_dialog_commands.h"
#include "runs/run_dialog_record.h"

namespace {

constexpr const char* kDefaultCase = "POLICY_RUN";
constexpr const char* kDefaultsCase = "_DEFAULT";

void ShowModelVariantSpec(const std::string& argument) {
  frmModelVariantSpec dialog;
  cases::SetModelVariantSpecDialog([&dialog](cases::ModelVariantSpecRequest& request) { return dialog.Show(request); });
  const std::string caseName = argument.empty() ? kDefaultCase : argument;
  if (caseName == kDefaultsCase) {
    runs::mnuDefaultModelVariants_Click();
  } else {
    try {
      runs::CaseFields fields;
      runs::ReadCaseFields(core::ModelDatabase(), caseName, fields);
      runs::RunDialogState run;
      run.Name = caseName;
      run.ModelDesc = fields.ModelDesc;
      run.Model = fields.Model;
      runs::cmdSpecifyModelVariant_Click(run);
    } catch (const std::exception& error) {
      core::ShowWarning(core::UnexpectedErrorText("formview frmModelVariantSpec", error));
    }
  }
  cases::SetModelVariantSpecDialog({});
}

[[maybe_unused]] const bool registered = formview::RegisterForms({
    {"frmModelVariantSpec", "the case of the run dialog (default POLICY_RUN), or _DEFAULT for the database's defaults",
     ShowModelVariantSpec},
});

}  // namespace

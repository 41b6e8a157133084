// The scenario and case dialogs that formview shows.

#include "formview/form_registry.h"
#include "scenarios/forms/scenario_details.h"

namespace {

[[maybe_unused]] const bool scenarioFormsRegistered = formview::RegisterForms({
    {"frmScenarioDetails", "the case (default POLICY_RUN)",
     [](formview::FormContext& context, const std::string& argument) {
       scenarios::ShowScenarioDetails(context.Db(), argument.empty() ? "POLICY_RUN" : argument);
     }},
});

}  // namespace

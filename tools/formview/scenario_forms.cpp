// The scenario and case dialogs that formview shows.

#include "database/current_model.h"
#include "formview/form_registry.h"
#include "scenarios/forms/scenario_details.h"

namespace {

[[maybe_unused]] const bool scenarioFormsRegistered = formview::RegisterForms({
    {"frmScenarioDetails", "the case (default POLICY_RUN)",
     [](const std::string& argument) {
       scenarios::ShowScenarioDetails(database::ModelDatabase(), argument.empty() ? "POLICY_RUN" : argument);
     }},
});

}  // namespace

// The scenario and case dialogs that formview shows.

#include "formview/form_registry.h"
#include "scenarios/forms/scenario_details.h"

namespace {

[[maybe_unused]] const bool registered = formview::RegisterForms({
    {"frmScenarioDetails", "the case (default POLICY_RUN)",
     [](const std::string& argument) { scenarios::ShowScenarioDetails(argument.empty() ? "POLICY_RUN" : argument); }},
});

}  // namespace

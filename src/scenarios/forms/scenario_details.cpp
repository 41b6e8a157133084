#include "scenarios/forms/scenario_details.h"

namespace scenarios {

void ShowScenarioDetails(const std::string& /*caseName*/) {}

}  // namespace scenarios

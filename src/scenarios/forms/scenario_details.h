#pragma once
// The scenario details dialog (frmScenarioDetails) as its callers open it.

#include <string>

namespace scenarios {

// Shows, modally, the scenarios of the case in their run order.
void ShowScenarioDetails(const std::string& caseName);

}  // namespace scenarios

#pragma once
// The scenario details dialog (frmScenarioDetails) as its callers open it.

#include <string>

#include "platform/dao/database.h"

namespace scenarios {

// Shows, modally, the scenarios of the case in their run order.
void ShowScenarioDetails(dao::Database& db, const std::string& caseName);

}  // namespace scenarios

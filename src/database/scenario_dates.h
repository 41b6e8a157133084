#pragma once
// Dates kept on the scenarios of the open model database.

#include <string_view>

#include "platform/dao/database.h"
#include "platform/dao/value.h"

namespace basGlob {

// The ModifyDate of the scenario in tblScenarios of `db`. A scenario without a row, or without a
// date, raises the type-mismatch error 13.
dao::DateTime GetScenarioModifyDate(dao::Database& db, std::string_view scenarioName);

}  // namespace basGlob

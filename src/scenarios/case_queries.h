#pragma once
// Queries on the cases of the open model database.

#include <string>
#include <vector>

#include "platform/dao/database.h"

namespace ListUtils {

// The distinct scenarios other than BASE that the cases run, in name order, each in single quotes,
// joined by ", "; "" when there are none (also for no cases).
std::string GetScenariosOfSelectedCasesSqlList(dao::Database& db, const std::vector<std::string>& caseNames);

}  // namespace ListUtils

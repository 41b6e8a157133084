#pragma once
// Queries on the cases of the open model database.

#include <optional>
#include <string>
#include <vector>

#include "platform/dao/database.h"

namespace ListUtils {

// The distinct scenarios other than BASE that the cases run, in name order; none for no cases.
std::vector<std::string> GetScenariosOfSelectedCasesSqlList(dao::Database& db, const std::vector<std::string>& caseNames);

// "001" up to the number of the highest state-of-world item (W001, W002, ...) of the stochastic
// component that the scenarios declare in _GLOBAL; empty when there is none; nothing when the query
// fails, which callers take for a failed expansion of a stochastic run.
std::optional<std::vector<std::string>> GetStatesOfWorld(dao::Database& db,
                                                         const std::vector<std::string>& scenarioNames);

// True when one of the named cases is stored with a status other than a remembered definition,
// that is, when it has been run. Names not stored are skipped. Failures raise.
bool AnyCaseHasRunStatus(dao::Database& db, const std::vector<std::string>& caseNames);

}  // namespace ListUtils

#pragma once
// The cases of a stochastic run: a stem S names the cases "S-" followed by exactly three digits
// (S-001, S-012, ...), one per state of the world. S-OLD, S-1 or S-0001 are no cases of S.

#include <string>
#include <string_view>
#include <vector>

#include "platform/dao/database.h"

namespace runs {

// The stem of a stochastic case's name: the name less its last four characters ("S-003" gives "S").
std::string StemOfCase(std::string_view caseName);
// True when the name is the stem, "-" and three digits; the stem compared without letter case.
bool IsCaseOfStem(std::string_view caseName, std::string_view stem);
// The stem's cases of tblCases in case-name order.
std::vector<std::string> CasesOfStem(dao::Database& db, std::string_view stem);
// The case of a state-of-world word: the stem, "-" and the word with at least three digits ("7"
// gives S-007); a word that is not a whole number is taken as it is.
std::string CaseOfStateOfWorld(std::string_view stem, std::string_view word);

}  // namespace runs

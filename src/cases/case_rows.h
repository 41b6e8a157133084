#pragma once
// The child rows of a case that the case dialogs replace (scenarios in run order, regions,
// milestone years), the attributes of a case or the database's defaults for a new one, and the
// scenario-order entries by which a dialog tells whether the run order changed. The writers run in
// their caller's transaction; each failure is shown and reported by False.

#include <optional>
#include <string>
#include <vector>

#include "cases/case_scenario_list.h"
#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"
#include "scenarios/case_records.h"

namespace modCaseAndRunModelUtils {

bool DeleteCaseMileStoneYears(ui::Prompt& prompt, dao::Database& db, const std::string& caseName);
bool DeleteCaseScenarios(ui::Prompt& prompt, dao::Database& db, const std::vector<std::string>& caseNames);
bool DeleteCaseRegions(ui::Prompt& prompt, dao::Database& db, const std::vector<std::string>& caseNames);
// Appends for every case one tblCasesScenarios row per list row, ScenarioOrder 1 to n.
bool AddNewCaseScenarios(ui::Prompt& prompt, dao::Database& db, const CaseScenarioList& list,
                         const std::vector<std::string>& caseNames);

struct CaseAttributes : ListUtils::CaseRecord {
  std::string StateOfWorld;  // not empty for a case of a stochastic run
};

// The stored case's attributes (Null read as empty text); for a name not stored, or an empty one,
// the case defaults of tblUniversal and a remembered definition's status. Nothing, after a
// warning, when the case cannot be read or its status is Null.
std::optional<CaseAttributes> GetCaseAttributes(ui::Prompt& prompt, dao::Database& db, const std::string& caseName);

// Entries "<scenario>!<order>": the stored run order of the case (BASE in place 1 alone for an
// empty name; a failure is shown and gives the entries read so far), or that of the list's rows.
std::vector<std::string> BuildScenarioOrderCollection(ui::Prompt& prompt, dao::Database& db,
                                                      const std::string& caseName);
std::vector<std::string> BuildScenarioOrderCollectionFromListview(const CaseScenarioList& list);

}  // namespace modCaseAndRunModelUtils

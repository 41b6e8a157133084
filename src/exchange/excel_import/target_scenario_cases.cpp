/*
 * Clears the results of the cases tied to the target scenario in two stages: database work inside
 * one transaction, then the case lists on screen. The second stage is reached after a successful
 * commit, so the lists cannot run ahead of the database.
 */
#include "exchange/excel_import/target_scenario_cases.h"

#include <stdexcept>

#include "scenarios/case_deletion.h"
#include "scenarios/deleted_items.h"

namespace modNewImportExcel {

namespace {

constexpr bool kRememberCaseDefinitions = true;

}  // namespace

void DeleteCasesAndResultsForTargetScenario(ui::Prompt& prompt, scenarios::HomePage& home, dao::Database& db,
                                            bool timesFamily, scenarios::Selection& selection,
                                            const std::string& target, const std::vector<std::string>& caseNames,
                                            const ListUtils::TabItemPositions& tabs) {
  const bool base = target == "BASE";
  {
    dao::TransactionGuard transaction(db);
    if (base) {
      scenarios::DeleteAllCaseRows(db, timesFamily, kRememberCaseDefinitions);
    } else {
      for (const std::string& caseName : caseNames)
        scenarios::DeleteCaseRows(db, timesFamily, caseName, kRememberCaseDefinitions, nullptr);
      // Follows the case deletions, since items that only those cases needed are free to move once
      // they are gone.
      ListUtils::MoveCaseItemsOfScenarioToDeleted(db, target, tabs);
    }
    // Throwing before Commit makes the guard undo the deletions above.
    if (!ListUtils::EmptyDeletedScenario(prompt, db))
      throw std::runtime_error("the scenario _DELETED could not be emptied");
    transaction.Commit();
  }
  if (base) {
    scenarios::UpdateAllCasesInLvCases(home, db, selection, kRememberCaseDefinitions);
  } else {
    for (const std::string& caseName : caseNames)
      scenarios::UpdateListsAfterCaseDeleted(prompt, home, caseName, kRememberCaseDefinitions);
  }
}

}  // namespace modNewImportExcel

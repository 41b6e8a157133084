/*
 * Deletes cases, or just their results when the definitions are to be remembered, and brings the
 * home page's lists in line. The database work runs first, in one transaction per request; the
 * lists follow after the commit, so a failure leaves both as they were. DeleteCase and
 * DeleteCasesInList do both halves for named cases. ListUtils::DeleteAllCases does the database
 * half alone, and its caller must then call UpdateAllCasesInLvCases.
 */
#include "scenarios/case_deletion.h"

#include <algorithm>
#include <optional>

#include "core/error_text.h"
#include "scenarios/case_status.h"
#include "scenarios/command_states.h"
#include "scenarios/home_commands.h"
#include "scenarios/home_events.h"
#include "scenarios/home_page.h"

namespace scenarios {

namespace {

// The case's own row in tblCases goes last, after the rows of the other tables that name the case.
constexpr const char* kCaseTables[] = {"tblCasesScenarios", "tblCasesRegions", "tblCases"};

// Progress is optional: callers without a progress display pass null and the text is dropped.
void Tell(core::Progress* progress, const std::string& text) {
  if (progress) progress->Show(text, -1);
}

// Deletes the case's rows of the table a block at a time, telling the count after each full block.
void DeleteInBlocks(dao::Database& db, const std::string& table, const std::string& caseName, int block,
                    const std::string& step, core::Progress* progress) {
  // The limit sits in a subquery on rowid because SQLite accepts LIMIT directly on a DELETE only
  // when built with that option. The table name and the block size are part of the text, while the
  // case name is bound.
  const std::string sql = "DELETE FROM " + table + " WHERE rowid IN (SELECT rowid FROM " + table +
                          " WHERE CaseName = ? LIMIT " + std::to_string(block) + ")";
  long long count = 0;
  for (;;) {
    const long long deleted = db.Execute(sql, {caseName});
    count += deleted;
    // A block that is not full means that no rows are left. With a block of 1000 and 2500 rows,
    // the passes delete 1000, 1000 and 500, and the counts told are 1000 and 2000. After an exact
    // multiple, one more pass deletes 0 and ends the loop. The block must be at least 1, or this
    // test would never hold.
    if (deleted < block) return;
    Tell(progress, step + "\nNo. of records deleted so far = " + std::to_string(count));
  }
}

void ShowCaseDeleteError(ui::Prompt& prompt, const std::exception& error) {
  const core::ErrorInfo info = core::ErrorOf(error);
  core::ShowWarning(prompt, "Case Delete Error: " + std::to_string(info.number) + " " + info.description);
}

// The database parts of the cases in one transaction: false, with the message, when one failed.
bool DeleteCasesInOneTransaction(ui::Prompt& prompt, dao::Database& db, bool timesFamily,
                                 const std::vector<std::string>& caseNames, bool remember, core::Progress* progress) {
  try {
    // The guard spans the whole list, so if the third case fails, the deletions of the first two
    // are undone as well.
    dao::TransactionGuard transaction(db);
    for (const std::string& caseName : caseNames) DeleteCaseRows(db, timesFamily, caseName, remember, progress);
    transaction.Commit();
    return true;
  } catch (const std::exception& error) {
    ShowCaseDeleteError(prompt, error);
    return false;
  }
}

}  // namespace

// Opens no transaction of its own, so a caller that wants the deletion whole must hold one. The
// three results tables are emptied of the case in either mode; `remember` decides whether its
// definition goes too.
void DeleteCaseRows(dao::Database& db, bool timesFamily, const std::string& caseName, bool remember,
                    core::Progress* progress) {
  const std::string timeSeries = "Please wait: Deleting TS Results records for Case " + caseName;
  Tell(progress, timeSeries);
  DeleteInBlocks(db, "tblTRESULTS", caseName, kResultsBlock, timeSeries, progress);
  Tell(progress, "Please wait: Deleting TID Results records for Case " + caseName);
  db.Execute("DELETE FROM tblTIDRESULTS WHERE CaseName = ?", {caseName});
  const std::string caseItems = "Please wait: Deleting Items Results records for Case " + caseName;
  Tell(progress, caseItems);
  DeleteInBlocks(db, "tblCasesItems", caseName, kCaseItemsBlock, caseItems, progress);
  if (remember) {
    // Status 5 marks the case as a remembered definition. Returning here keeps its scenarios,
    // regions and milestone years.
    db.Execute("UPDATE tblCases SET Status = 5 WHERE CaseName = ?", {caseName});
    return;
  }
  // The milestone years are touched for the TIMES family alone; for other families no statement
  // names that table.
  if (timesFamily) db.Execute("DELETE FROM tblCasesMilestoneYears WHERE CaseName = ?", {caseName});
  for (const char* table : kCaseTables) db.Execute(std::string("DELETE FROM ") + table + " WHERE CaseName = ?", {caseName});
}

// Follows the same rules as DeleteCaseRows, but with one statement per table for all cases, and so
// without blocks or progress. It too leaves the transaction to its caller.
void DeleteAllCaseRows(dao::Database& db, bool timesFamily, bool remember) {
  for (const char* table : {"tblTRESULTS", "tblTIDRESULTS", "tblCasesItems"})
    db.Execute(std::string("DELETE FROM ") + table);
  if (remember) {
    db.Execute("UPDATE tblCases SET Status = 5");
    return;
  }
  if (timesFamily) db.Execute("DELETE FROM tblCasesMilestoneYears");
  for (const char* table : {"tblCasesRegions", "tblCasesScenarios", "tblCases"})
    db.Execute(std::string("DELETE FROM ") + table);
}

void UpdateListsAfterCaseDeleted(ui::Prompt& prompt, HomePage& home, const std::string& caseName, bool remember) {
  ListView& cases = home.lvCases();
  ListView& selectedCases = home.lvSelectedCases();
  // The selected copy goes even when the definition is remembered, since the case no longer has
  // results.
  if (const std::optional<int> row = selectedCases.Snapshot().Find(caseName)) selectedCases.RemoveRow(*row);
  const std::optional<int> row = cases.Snapshot().Find(caseName);
  if (!row) return;
  if (remember) {
    const CaseStatusLook look = LookOf(CaseStatus::RememberedCaseDefn);
    cases.SetIcon(*row, look.icon);
    cases.SetColumnText(*row, kCaseStatusColumn, look.text);
    return;
  }
  cases.RemoveRow(*row);
  const int left = cases.Snapshot().Size();
  if (left == 0) {
    // No case highlighted: New alone stays on.
    home.SetEnabled(enabling::EnableCaseButtonsByStatus({}, ""));
    return;
  }
  // The highlight stays at the same position, where the following case has moved up, or goes to
  // the new last row. Of 5 rows, deleting row 1 highlights row 1 again, while deleting row 4
  // leaves 4 rows and highlights row 3.
  const int next = std::min(*row, left - 1);
  cases.SetCurrentRow(next);
  SelectOnlyCase(home, next);
  lvCases_ItemClick(prompt, home, next);
}

bool DeleteCase(ui::Prompt& prompt, HomePage& home, dao::Database& db, bool timesFamily, const std::string& caseName,
                bool remember, core::Progress* progress) {
  // The lists change only after the commit, so a failed deletion leaves the case visible and
  // selectable.
  if (!DeleteCasesInOneTransaction(prompt, db, timesFamily, {caseName}, remember, progress)) return false;
  UpdateListsAfterCaseDeleted(prompt, home, caseName, remember);
  return true;
}

void UpdateIconAndStatusToRememberCaseDefn(HomePage& home) {
  ListView& cases = home.lvCases();
  const CaseStatusLook look = LookOf(CaseStatus::RememberedCaseDefn);
  for (int row = 0; row < cases.Snapshot().Size(); ++row) {
    cases.SetIcon(row, look.icon);
    cases.SetColumnText(row, kCaseStatusColumn, look.text);
  }
}

void UpdateAllCasesInLvCases(HomePage& home, dao::Database& db, Selection& selection, bool bRememberCaseDefn) {
  if (bRememberCaseDefn) {
    UpdateIconAndStatusToRememberCaseDefn(home);
  } else {
    // Highlight and current row are cleared while the rows still exist, so that neither points at
    // a removed row.
    SelectOnlyCase(home, std::nullopt);
    home.lvCases().SetCurrentRow(std::nullopt);
    home.lvCases().RemoveAllRows();
  }
  // Runs in both modes: remembered cases have lost their results too, so none may stay among the
  // selected cases.
  cmdRemoveAllCase_Click(home, db, selection);
}

}  // namespace scenarios

namespace ListUtils {

bool DeleteCasesInList(ui::Prompt& prompt, scenarios::HomePage& home, dao::Database& db, bool timesFamily,
                       const std::vector<std::string>& caseNames, bool remember) {
  if (!scenarios::DeleteCasesInOneTransaction(prompt, db, timesFamily, caseNames, remember, nullptr)) return false;
  // Each removal moves the highlight to a neighbouring row, so after the loop it rests where the
  // last removed case left it.
  for (const std::string& caseName : caseNames)
    scenarios::UpdateListsAfterCaseDeleted(prompt, home, caseName, remember);
  return true;
}

bool DeleteAllCases(ui::Prompt& prompt, dao::Database& db, bool timesFamily, bool remember) {
  try {
    // An exception leaves the block before Commit, and the guard then restores the rows of every
    // table already emptied.
    dao::TransactionGuard transaction(db);
    scenarios::DeleteAllCaseRows(db, timesFamily, remember);
    transaction.Commit();
    return true;
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    core::ShowWarning(prompt, "Unexpected error in ListUtils::DeleteAllCases - " + std::to_string(info.number) + " " +
                                  info.description);
    return false;
  }
}

}  // namespace ListUtils

#pragma once
// Deleting cases: completely, or down to a remembered definition (the case row with its scenarios,
// regions and milestone years, Status 5). Results and frozen set memberships go either way; no file
// of the work folder is touched.
//
// The database parts raise on failure and open no transaction of their own beyond a savepoint; the
// commands below run them in one transaction and bring the home page's lists up to date only after
// the commit, so a failure leaves tables and lists as they were.

#include <string>
#include <vector>

#include "core/progress.h"
#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"
#include "scenarios/home_page.h"
#include "scenarios/selection/selection.h"

namespace scenarios {

// Rows deleted per statement; the progress text is given after each full block.
inline constexpr int kResultsBlock = 500;
inline constexpr int kCaseItemsBlock = 250;

// The database part of one case's deletion; with `progress`, the step under way and the counts.
// The milestone years are kept in the TIMES family (`timesFamily`) only.
void DeleteCaseRows(dao::Database& db, bool timesFamily, const std::string& caseName, bool remember,
                    core::Progress* progress);
// The database part of every case's deletion.
void DeleteAllCaseRows(dao::Database& db, bool timesFamily, bool remember);

// The home page after the case's deletion: a remembered case shows icon 34 and its status text in
// lvCases and leaves lvSelectedCases; a deleted one leaves both lists, its neighbour (or the new
// last row) becomes the highlighted case as if clicked, and an emptied list leaves only New on.
void UpdateListsAfterCaseDeleted(ui::Prompt& prompt, HomePage& home, const std::string& caseName, bool remember);

// One case: deleted in one transaction (a savepoint inside the caller's), then the lists. A
// failure is shown as "Case Delete Error: ..." and changes nothing: false.
bool DeleteCase(ui::Prompt& prompt, HomePage& home, dao::Database& db, bool timesFamily, const std::string& caseName,
                bool remember = false, core::Progress* progress = nullptr);

}  // namespace scenarios

namespace ListUtils {

// The cases in order, all in one transaction, then the lists. Failures as DeleteCase.
bool DeleteCasesInList(ui::Prompt& prompt, scenarios::HomePage& home, dao::Database& db, bool timesFamily,
                       const std::vector<std::string>& caseNames, bool remember = false);
// Every case, in one transaction; the lists are left to the caller (UpdateAllCasesInLvCases). A
// failure is shown as "Unexpected error in ListUtils::DeleteAllCases - ..." and changes nothing.
bool DeleteAllCases(ui::Prompt& prompt, dao::Database& db, bool timesFamily, bool remember);

}  // namespace ListUtils

namespace scenarios {

// After every case was deleted: each row of lvCases shows a remembered definition, or lvCases is
// emptied; the selected cases are emptied either way, and so is the selection's.
void UpdateIconAndStatusToRememberCaseDefn(HomePage& home);
void UpdateAllCasesInLvCases(HomePage& home, dao::Database& db, Selection& selection, bool bRememberCaseDefn);

}  // namespace scenarios

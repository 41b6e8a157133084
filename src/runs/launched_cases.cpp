/*
 * Works on the home page in a fixed order: the deleted cases go first, then each run's cases are
 * added with one common status look, then lvCases is rebuilt in name order, and the selection is
 * refreshed last, once the lists have settled.
 */
#include "runs/launched_cases.h"

#include <algorithm>

#include "core/text_helpers.h"
#include "scenarios/case_deletion.h"
#include "scenarios/case_status.h"
#include "scenarios/home_commands.h"
#include "scenarios/home_page.h"
#include "scenarios/list_upkeep.h"

namespace runs {

namespace {

// lvCases in case-name order, letter case ignored, keeping its highlights and current row.
void SortCaseList(scenarios::HomePage& home) {
  scenarios::ListView& cases = home.lvCases();
  const scenarios::ListSnapshot before = cases.Snapshot();
  std::vector<scenarios::ListRow> rows = before.rows;
  // The sort is stable, so names that differ only in letter case keep their present order.
  std::stable_sort(rows.begin(), rows.end(), [](const scenarios::ListRow& a, const scenarios::ListRow& b) {
    return modUtilities::UpperCase(a.key) < modUtilities::UpperCase(b.key);
  });
  if (rows == before.rows) return;
  // Row numbers change with the order, so the current row is cleared here and found again by its
  // key below.
  cases.SetCurrentRow(std::nullopt);
  cases.RemoveAllRows();
  for (const scenarios::ListRow& row : rows) cases.AddRow(row);
  for (size_t row = 0; row < rows.size(); ++row) cases.SetHighlighted(static_cast<int>(row), rows[row].highlighted);
  if (before.current) cases.SetCurrentRow(cases.Snapshot().FindExactly(before.rows[*before.current].key));
}

}  // namespace

void ShowLaunchedCases(ui::Prompt& prompt, scenarios::HomePage& home, dao::Database& db,
                       scenarios::Selection& selection, const std::vector<std::string>& deleted, const std::vector<LaunchedCases>& runs, bool running) {
  // Removal comes before adding: a name in both lists would otherwise lose its new row.
  for (const std::string& caseName : deleted)
    scenarios::UpdateListsAfterCaseDeleted(prompt, home, caseName, false);
  const scenarios::CaseStatusLook look =
      scenarios::LookOf(running ? scenarios::CaseStatus::GamsRunning : scenarios::CaseStatus::RunPending);
  for (const LaunchedCases& run : runs)
    ListUtils::AddCasesToCasesListView(prompt, home, db, run.names, run.description, run.created, look.icon,
                                       look.text);
  SortCaseList(home);
  scenarios::SelectedCasesChanged(home, db, selection);
}

}  // namespace runs

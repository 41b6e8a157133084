/*
 * Brings the lists in line after scenarios or cases have changed, touching single rows where it
 * can and refilling the scenario list after an import. Decisions are made on snapshots, while
 * changes go to the live lists, so positions are used in an order that keeps them valid. Renewed
 * texts are read from the database, which must therefore hold the change before these functions
 * are called.
 */
#include "scenarios/list_upkeep.h"

#include "core/text_helpers.h"
#include "platform/dao/db_error.h"
#include "platform/dao/value_format.h"
#include "scenarios/home_events.h"
#include "scenarios/home_page.h"
#include "scenarios/list_fill.h"
#include "scenarios/row_copies.h"

namespace ListUtils {

using scenarios::ListRow;
using scenarios::ListSnapshot;
using scenarios::ListView;

// For "BASE+High+Low" the text searched is "BASE+HIGH+LOW+". Low is found as "+LOW+", Lo is not
// because "+LO+" does not occur, and BASE is not because no "+" stands before it.
bool RunsScenarioAfterFirst(const std::string& plusList, const std::string& scenarioName) {
  return modUtilities::UpperCase(plusList + "+").find(modUtilities::UpperCase("+" + scenarioName + "+")) !=
         std::string::npos;
}

void UpdateSelectedScenarioRow(ListView& scenarios, ListView& selectedScenarios, const std::string& oldName,
                               ScenarioChange change) {
  const ListSnapshot selected = selectedScenarios.Snapshot();
  const std::optional<int> row = selected.Find(oldName);
  if (!row) return;
  const ListRow noted = selected.rows[*row];
  // The old copy goes first because after a plain refresh the new one has the same key and would
  // be refused as a duplicate. Its picture and highlight were noted beforehand.
  selectedScenarios.RemoveRow(*row);
  // The new copy is taken from the current row of the scenario list, so the caller must have made
  // the renamed scenario current. Without a current row the selected copy is simply gone.
  if (change == ScenarioChange::Renamed)
    CopySelectedRowToList(scenarios, selectedScenarios, {}, noted.icon, noted.highlighted);
}

void UpdateCaseListsForScenario(dao::Database& db, ListView& cases, ListView& selectedCases,
                                const std::string& scenarioName, ScenarioChange change) {
  const ListSnapshot rows = cases.Snapshot();
  std::vector<std::string> removed;
  // Going from the last row to the first keeps the snapshot's positions valid: removing row 4 does
  // not move rows 0 to 3, which are still to be visited.
  for (int row = rows.Size() - 1; row >= 0; --row) {
    if (!RunsScenarioAfterFirst(rows.rows[row].Column(scenarios::kCaseScenarioColumn), scenarioName)) continue;
    if (change == ScenarioChange::Renamed) {
      // After a rename, scenarioName must be the old name, since the column still shows it, while
      // the query returns the names now stored.
      cases.SetColumnText(row, scenarios::kCaseScenarioColumn, GetCaseScenarioList(db, rows.rows[row].key, "+"));
    } else {
      cases.RemoveRow(row);
      removed.push_back(rows.rows[row].key);
    }
  }
  // A new snapshot is taken for each key because every removal shifts the rows below it.
  for (const std::string& key : removed)
    if (const std::optional<int> selected = selectedCases.Snapshot().FindExactly(key)) selectedCases.RemoveRow(*selected);
}

void RefreshScenarioListsAndSelect(ui::Prompt& prompt, scenarios::HomePage& home, dao::Database& db,
                                   scenarios::Selection& selection, const std::string& scenarioName) {
  ListView& all = home.lvScenarios();
  PopulateScenariosListView(prompt, db, all);
  const std::optional<int> row = all.Snapshot().Find(scenarioName);
  if (!row)
    throw dao::DbError(dao::err::kNotInCollection, "No row of the scenario list has the key " + scenarioName + ".");
  all.SetHighlighted(*row, true);
  // Must come before UpdateSelectedScenarioRow, which copies whatever row is current here.
  all.SetCurrentRow(row);
  scenarios::lvScenarios_ItemClick(home, selection, *row);
  UpdateSelectedScenarioRow(all, home.lvSelectedScenarios(), scenarioName, ScenarioChange::Renamed);
}

void AddCasesToCasesListView(ui::Prompt& prompt, scenarios::HomePage& home, dao::Database& db,
                             const std::vector<std::string>& caseNames, const std::string& description,
                             const dao::DateTime& createDate, int icon, const std::string& statusText) {
  ListView& cases = home.lvCases();
  const std::string created = dao::FormatValue(dao::Value(createDate), "yyyy/mm/dd hh:nn");
  for (const std::string& name : caseNames) {
    // The texts follow the caption order of lvCases. The case's scenarios must already be stored,
    // as the third column is read from the database.
    const ListRow row{name, {name, description, GetCaseScenarioList(db, name, "+"), created, statusText}, icon};
    if (!cases.AddRow(row)) return;
    scenarios::SetCaseAsSingleSelectedCaseInCasesListview(prompt, home, name);
  }
}

}  // namespace ListUtils

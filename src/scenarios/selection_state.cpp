#include "scenarios/selection_state.h"

#include <exception>
#include <string>

#include "core/error_text.h"
#include "platform/dao/sql_text.h"
#include "scenarios/case_queries.h"
#include "scenarios/home_page.h"
#include "scenarios/selection_values.h"

namespace ListUtils {

namespace {

// A rebuild empties the data tabs' item lists and updates the menus once: the home page's listener
// does it when the selection changed; when the rebuilt list holds the same selection (a scenario or
// case was written, renamed or deleted beside it, or the current scenario moved) it is done here.
void RefreshUnlessChanged(scenarios::HomePage& home, bool changed) {
  if (changed) return;
  home.ClearItems();
  home.UpdateMenus();
}

}  // namespace

void BuildSelectedScenariosSqlLists(scenarios::HomePage& home, scenarios::Selection& selection,
                                    scenarios::ListView& selectedScenarios) {
  scenarios::ScenarioSelection rebuilt = scenarios::ScenarioSelectionOf(selectedScenarios.Snapshot());
  home.SetEnabled(rebuilt.buttons);
  RefreshUnlessChanged(
      home, selection.SetScenarios(std::move(rebuilt.editScenarioName), std::move(rebuilt.names), rebuilt.selected));
}

void BuildSelectedCasesSqlLists(scenarios::HomePage& home, dao::Database& db, scenarios::Selection& selection,
                                scenarios::ListView& selectedCases) {
  const scenarios::ListSnapshot rows = selectedCases.Snapshot();
  std::vector<std::string> scenariosOfCases;
  if (rows.Size() > 0) scenariosOfCases = GetScenariosOfSelectedCasesSqlList(db, scenarios::RowTexts(rows));
  scenarios::CaseSelection rebuilt = scenarios::CaseSelectionOf(rows, scenariosOfCases);
  home.SetEnabled(rebuilt.buttons);
  RefreshUnlessChanged(
      home, selection.SetCases(std::move(rebuilt.names), std::move(rebuilt.scenarioNames), rebuilt.selected));
}

void SaveSelectedScenariosAndCases(ui::Prompt& prompt, dao::Database& db, const scenarios::ListView& selectedList) {
  const bool cases = selectedList.Name() == scenarios::kSelectedCaseList;
  const std::string table = cases ? "tblCases" : "tblScenarios";
  try {
    dao::TransactionGuard transaction(db);
    db.Execute("UPDATE " + table + " SET Selected = False");
    const std::vector<std::string> names = scenarios::RowTexts(selectedList.Snapshot());
    if (!names.empty()) {
      dao::Params params;
      db.Execute("UPDATE " + table + " SET Selected = True WHERE " + (cases ? "CaseName" : "ScenarioName") + " IN (" +
                     dao::BindInList(names, params) + ")",
                 params);
    }
    transaction.Commit();
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    core::ShowWarning(prompt, "Error updating the selected cases or scenarios: " + std::to_string(info.number) + " " +
                                  info.description);
  }
}

}  // namespace ListUtils

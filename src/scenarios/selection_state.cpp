#include "scenarios/selection_state.h"

#include <exception>
#include <string>

#include "core/error_text.h"
#include "database/current_model.h"
#include "platform/dao/sql_text.h"
#include "scenarios/case_queries.h"
#include "scenarios/home_page.h"
#include "scenarios/selection/current_selection.h"
#include "scenarios/selection_values.h"

namespace ListUtils {

namespace {

void Apply(const scenarios::CommandStates& buttons) {
  scenarios::HomePage& home = scenarios::CurrentHomePage();
  home.SetEnabled(buttons);
  home.ClearItems();
  home.UpdateMenus();
}

}  // namespace

void BuildSelectedScenariosSqlLists(scenarios::ListView& selectedScenarios) {
  scenarios::ScenarioSelection selection = scenarios::ScenarioSelectionOf(selectedScenarios.Snapshot());
  scenarios::CurrentSelection().SetScenarios(std::move(selection.editScenarioName), std::move(selection.names),
                                             selection.selected);
  Apply(selection.buttons);
}

void BuildSelectedCasesSqlLists(scenarios::ListView& selectedCases) {
  const scenarios::ListSnapshot rows = selectedCases.Snapshot();
  std::vector<std::string> scenariosOfCases;
  if (rows.Size() > 0)
    scenariosOfCases = GetScenariosOfSelectedCasesSqlList(database::ModelDatabase(), scenarios::RowTexts(rows));
  scenarios::CaseSelection selection = scenarios::CaseSelectionOf(rows, scenariosOfCases);
  scenarios::CurrentSelection().SetCases(std::move(selection.names), std::move(selection.scenarioNames),
                                         selection.selected);
  Apply(selection.buttons);
}

void SaveSelectedScenariosAndCases(const scenarios::ListView& selectedList) {
  if (!database::ModelDatabaseIsOpen()) return;
  const bool cases = selectedList.Name() == scenarios::kSelectedCaseList;
  const std::string table = cases ? "tblCases" : "tblScenarios";
  try {
    dao::Database& db = database::ModelDatabase();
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
    core::ShowWarning("Error updating the selected cases or scenarios: " + std::to_string(info.number) + " " +
                      info.description);
  }
}

}  // namespace ListUtils

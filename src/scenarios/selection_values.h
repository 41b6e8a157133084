#pragma once
// The selection values worked out from the rows of the two selected lists, without touching the
// program: what ListUtils::BuildSelectedScenariosSqlLists and BuildSelectedCasesSqlLists then
// store and apply. A quoted list writes each row's text between single quotes, joined by ", ", in
// list order.

#include <string>
#include <vector>

#include "scenarios/home_page.h"
#include "scenarios/list_rows.h"

namespace scenarios {

// Stands where an IN list must not be empty: it keeps the SQL valid and matches nothing.
inline constexpr const char* kNoNamePlaceholder = "'XXXXXXXXX'";

struct ScenarioSelection {
  std::vector<std::string> names;
  std::string sqlList;        // SelectedScenariosSqlList: "" for no rows
  std::string noBaseSqlList;  // SelectedScenariosNoBaseSqlList
  std::string editScenarioName;
  bool selected = false;
  CommandStates buttons;  // Browse Data and Edit Data
  bool operator==(const ScenarioSelection&) const = default;
};

struct CaseSelection {
  std::vector<std::string> names;
  std::string sqlList;           // SelectedCasesSqlList: "" for no rows
  std::string noBaseSqlList;     // SelectedCasesNoBaseSqlList
  std::string scenariosSqlList;  // SelectedCasesScenariosSqlList: "" for no rows
  bool selected = false;
  CommandStates buttons;  // Results, Results (tab) and Sync. Scen.
  bool operator==(const CaseSelection&) const = default;
};

// The editable scenario is the key of the last row showing an editable picture.
ScenarioSelection ScenarioSelectionOf(const ListSnapshot& selectedScenarios);
// `scenariosOfCases`: the quoted scenarios other than BASE that the selected cases run, "" for
// none (ListUtils::GetScenariosOfSelectedCasesSqlList).
CaseSelection CaseSelectionOf(const ListSnapshot& selectedCases, const std::string& scenariosOfCases);

}  // namespace scenarios

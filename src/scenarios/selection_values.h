#pragma once
// The selection values worked out from the rows of the two selected lists, without touching the
// program: what ListUtils::BuildSelectedScenariosSqlLists and BuildSelectedCasesSqlLists then
// store and apply. Names stay names: a query binds them, so any character of a name is safe.

#include <string>
#include <vector>

#include "scenarios/home_page.h"
#include "scenarios/list_rows.h"

namespace scenarios {

struct ScenarioSelection {
  std::vector<std::string> names;
  std::string editScenarioName;
  bool selected = false;
  CommandStates buttons;  // Browse Data and Edit Data
  bool operator==(const ScenarioSelection&) const = default;
};

struct CaseSelection {
  std::vector<std::string> names;
  // BASE, then the scenarios the selected cases run; empty while no case is selected.
  std::vector<std::string> scenarioNames;
  bool selected = false;
  CommandStates buttons;  // Results, Results (tab) and Sync. Scen.
  bool operator==(const CaseSelection&) const = default;
};

// The editable scenario is the key of the last row showing an editable picture.
ScenarioSelection ScenarioSelectionOf(const ListSnapshot& selectedScenarios);
// `scenariosOfCases`: the scenarios other than BASE that the selected cases run
// (ListUtils::GetScenariosOfSelectedCasesSqlList).
CaseSelection CaseSelectionOf(const ListSnapshot& selectedCases, const std::vector<std::string>& scenariosOfCases);

}  // namespace scenarios

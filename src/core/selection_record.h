#pragma once
// The user's selection: the editable, selected and current scenarios, the selected cases, the
// display options of the item and parameter lists, the named filter last applied and the regions
// of the last bulk copy.

#include <optional>
#include <string>
#include <vector>

namespace core {

struct SelectionRecord {
  // The destination regions ticked in the last bulk copy confirmed with OK (copies into the library
  // region aside); nothing before the first. Kept for the whole run, across databases.
  std::optional<std::vector<std::string>> gcolLastCopyDestinationRegions;
  // The selection of the home page's selected lists (ListUtils::BuildSelectedScenariosSqlLists and
  // BuildSelectedCasesSqlLists): the editable scenario ("" for none) and the names in list order.
  // A query binds the names (dao::BindInList); they are never pasted into SQL text.
  std::string EditScenarioName;
  std::vector<std::string> SelectedScenarioNames;
  std::vector<std::string> SelectedCaseNames;
  // BASE, then the scenarios the selected cases run; empty while no case is selected.
  std::vector<std::string> SelectedCasesScenarioNames;
  // The home page's lists: the scenario last clicked in the scenario list, and whether the
  // selected-scenarios and selected-cases lists have rows.
  std::string CurrentScenarioName;
  bool SelectedScenariosPresent = false;
  bool SelectedCasesPresent = false;
  int ItemsDisplayOption = 1;  // 0 modified, 1 all, 2 BASE items
  std::string CurrentNamedFilterName;  // the named items filter an item list last applied
  int ParamsDisplayMode = 1;   // 0 non-BASE, 1 all, 2 BASE parameters
};

}  // namespace core

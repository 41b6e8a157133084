/*
 * Turns a snapshot of a selected list into the values and button states that ListUtils stores and
 * applies. The results depend on the arguments alone; a list without rows gives no names, a false
 * flag and disabled buttons.
 */
#include "scenarios/selection_values.h"

namespace scenarios {

ScenarioSelection ScenarioSelectionOf(const ListSnapshot& selectedScenarios) {
  ScenarioSelection selection;
  selection.names = RowTexts(selectedScenarios);
  // The loop runs to the end, so a later editable row replaces an earlier one; without one the
  // name stays empty.
  for (const ListRow& row : selectedScenarios.rows)
    if (IsEditableIcon(row.icon)) selection.editScenarioName = row.key;
  selection.selected = !selection.names.empty();
  for (const char* button : {"cmdHomeDataBrowse", "cmdHomeDataEdit"}) selection.buttons[button] = selection.selected;
  return selection;
}

CaseSelection CaseSelectionOf(const ListSnapshot& selectedCases, const std::vector<std::string>& scenariosOfCases) {
  CaseSelection selection;
  selection.names = RowTexts(selectedCases);
  selection.selected = !selection.names.empty();
  if (selection.selected) {
    // BASE is added here, so scenariosOfCases must not contain it: S1 and S2 become BASE, S1, S2.
    selection.scenarioNames = {"BASE"};
    selection.scenarioNames.insert(selection.scenarioNames.end(), scenariosOfCases.begin(), scenariosOfCases.end());
  }
  for (const char* button : {"cmdHomeResults", "cmdHomeResultsData", "cmdHomeSyncScen"})
    selection.buttons[button] = selection.selected;
  return selection;
}

}  // namespace scenarios

/*
 * Keeps the selection values and calls the listeners, within the setter's own call, when a value
 * really differs. The single-value setters go through Change, which reports OneValue; SetScenarios
 * and SetCases compare and store three values together and report once under their own part.
 * Fields are stored before Notify, so a listener already reads the new state.
 */
#include "scenarios/selection/selection.h"

#include <vector>

namespace scenarios {

Selection::ListenerId Selection::AddListener(Listener listener) {
  // Ids only count up and are not given out again after a removal, so an old id cannot remove a
  // later listener.
  listeners_.emplace_back(nextListenerId_, std::move(listener));
  return nextListenerId_++;
}

void Selection::RemoveListener(ListenerId id) {
  std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void Selection::Notify(Part part) const {
  // A copy: a listener may add or remove listeners.
  const auto listeners = listeners_;
  // A listener removed during this loop still gets the current notice, because the copy holds it;
  // one added during it first hears the next change.
  for (const auto& [id, listener] : listeners) listener(part);
}

bool Selection::SetScenarios(std::string editScenarioName, std::vector<std::string> names, bool present) {
  // List order counts: going from A, B to B, A is a change. False means no notice went out, and
  // ListUtils then refreshes the home page itself.
  if (editScenarioName_ == editScenarioName && selectedScenarioNames_ == names && selectedScenariosPresent_ == present)
    return false;
  editScenarioName_ = std::move(editScenarioName);
  selectedScenarioNames_ = std::move(names);
  selectedScenariosPresent_ = present;
  Notify(Part::ScenarioList);
  return true;
}

void Selection::SetEditScenarioName(std::string name) { Change(editScenarioName_, std::move(name)); }
void Selection::SetSelectedScenarioNames(std::vector<std::string> names) {
  Change(selectedScenarioNames_, std::move(names));
}
void Selection::SetSelectedScenariosPresent(bool present) { Change(selectedScenariosPresent_, present); }

bool Selection::SetCases(std::vector<std::string> names, std::vector<std::string> scenarioNames, bool present) {
  if (selectedCaseNames_ == names && selectedCasesScenarioNames_ == scenarioNames && selectedCasesPresent_ == present)
    return false;
  // All three fields are set before the one notice; separate setters would let a listener see new
  // names beside the old scenario names.
  selectedCaseNames_ = std::move(names);
  selectedCasesScenarioNames_ = std::move(scenarioNames);
  selectedCasesPresent_ = present;
  Notify(Part::CaseList);
  return true;
}

void Selection::SetSelectedCaseNames(std::vector<std::string> names) { Change(selectedCaseNames_, std::move(names)); }
void Selection::SetSelectedCasesScenarioNames(std::vector<std::string> names) {
  Change(selectedCasesScenarioNames_, std::move(names));
}
void Selection::SetSelectedCasesPresent(bool present) { Change(selectedCasesPresent_, present); }

void Selection::SetCurrentScenarioName(std::string name) { Change(currentScenarioName_, std::move(name)); }
void Selection::SetItemsDisplayOption(int option) { Change(itemsDisplayOption_, option); }
void Selection::SetParamsDisplayMode(int mode) { Change(paramsDisplayMode_, mode); }
void Selection::SetCurrentNamedFilterName(std::string name) { Change(currentNamedFilterName_, std::move(name)); }
void Selection::SetCurrentParameterDataFilterName(std::string name) {
  Change(currentParameterDataFilterName_, std::move(name));
}
void Selection::SetCurrentParameterResultsFilterName(std::string name) {
  Change(currentParameterResultsFilterName_, std::move(name));
}
void Selection::SetCurrentOperatorParameterFilterName(std::string name) {
  Change(currentOperatorParameterFilterName_, std::move(name));
}

void Selection::SetLastCopyDestinationRegions(std::optional<std::vector<std::string>> regions) {
  // No value and an empty list compare as different, so storing an empty list for the first time
  // still sends a notice.
  Change(lastCopyDestinationRegions_, std::move(regions));
}

}  // namespace scenarios

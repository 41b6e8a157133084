#pragma once
// The user's selection: the editable, selected and current scenarios, the selected cases, the
// display options of the item and parameter lists, the named filters current on the data tabs and
// in the operator-parameter dialog, and the regions of the last bulk copy. Every change is told
// to the listeners, once per change, with the part it touched.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace scenarios {

class Selection {
 public:
  // What a change touched: the selection of the selected-scenarios list as a whole (SetScenarios),
  // that of the selected-cases list as a whole (SetCases), or one value set on its own.
  enum class Part { ScenarioList, CaseList, OneValue };
  using Listener = std::function<void(Part)>;
  using ListenerId = std::size_t;

  // `listener` is called after every change until it is removed.
  ListenerId AddListener(Listener listener);
  void RemoveListener(ListenerId id);

  // The selection of the home page's selected-scenarios list: the editable scenario ("" for none)
  // and the names in list order. A query binds the names (dao::BindInList); they are never pasted
  // into SQL text.
  const std::string& EditScenarioName() const { return editScenarioName_; }
  const std::vector<std::string>& SelectedScenarioNames() const { return selectedScenarioNames_; }
  // Whether the selected-scenarios list has rows.
  bool SelectedScenariosPresent() const { return selectedScenariosPresent_; }
  // The list's selection as a whole: one notice.
  bool SetScenarios(std::string editScenarioName, std::vector<std::string> names, bool present);
  void SetEditScenarioName(std::string name);
  void SetSelectedScenarioNames(std::vector<std::string> names);
  void SetSelectedScenariosPresent(bool present);

  // The selection of the home page's selected-cases list: the case names in list order, and BASE
  // followed by the scenarios the selected cases run (empty while no case is selected).
  const std::vector<std::string>& SelectedCaseNames() const { return selectedCaseNames_; }
  const std::vector<std::string>& SelectedCasesScenarioNames() const { return selectedCasesScenarioNames_; }
  bool SelectedCasesPresent() const { return selectedCasesPresent_; }
  // The list's selection as a whole: one notice; true when it changed the selection.
  bool SetCases(std::vector<std::string> names, std::vector<std::string> scenarioNames, bool present);
  void SetSelectedCaseNames(std::vector<std::string> names);
  void SetSelectedCasesScenarioNames(std::vector<std::string> names);
  void SetSelectedCasesPresent(bool present);

  // The scenario last clicked in the home page's scenario list.
  const std::string& CurrentScenarioName() const { return currentScenarioName_; }
  void SetCurrentScenarioName(std::string name);

  int ItemsDisplayOption() const { return itemsDisplayOption_; }  // 0 modified, 1 all, 2 BASE items
  void SetItemsDisplayOption(int option);
  int ParamsDisplayMode() const { return paramsDisplayMode_; }  // 0 non-BASE, 1 all, 2 BASE parameters
  void SetParamsDisplayMode(int mode);

  // The named items filter an item list last applied.
  const std::string& CurrentNamedFilterName() const { return currentNamedFilterName_; }
  void SetCurrentNamedFilterName(std::string name);

  // The named items filters current on the parameter tab in the data modes and in results mode
  // (empty until the tab lists by a named filter), and the one "Operator parameters" last opened
  // the filter list on. The items filter list refuses deletions and renames these after an edit.
  const std::string& CurrentParameterDataFilterName() const { return currentParameterDataFilterName_; }
  void SetCurrentParameterDataFilterName(std::string name);
  const std::string& CurrentParameterResultsFilterName() const { return currentParameterResultsFilterName_; }
  void SetCurrentParameterResultsFilterName(std::string name);
  const std::string& CurrentOperatorParameterFilterName() const { return currentOperatorParameterFilterName_; }
  void SetCurrentOperatorParameterFilterName(std::string name);

  // The destination regions ticked in the last bulk copy confirmed with OK (copies into the library
  // region aside); nothing before the first. Kept for the whole run, across databases.
  const std::optional<std::vector<std::string>>& gcolLastCopyDestinationRegions() const {
    return lastCopyDestinationRegions_;
  }
  void SetLastCopyDestinationRegions(std::optional<std::vector<std::string>> regions);

 private:
  // Sets `field` to `value` and tells the listeners when that changed it.
  template <typename T>
  void Change(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    Notify(Part::OneValue);
  }
  void Notify(Part part) const;

  std::string editScenarioName_;
  std::vector<std::string> selectedScenarioNames_;
  bool selectedScenariosPresent_ = false;
  std::vector<std::string> selectedCaseNames_;
  std::vector<std::string> selectedCasesScenarioNames_;
  bool selectedCasesPresent_ = false;
  std::string currentScenarioName_;
  int itemsDisplayOption_ = 1;
  int paramsDisplayMode_ = 1;
  std::string currentNamedFilterName_;
  std::string currentParameterDataFilterName_;
  std::string currentParameterResultsFilterName_;
  std::string currentOperatorParameterFilterName_;
  std::optional<std::vector<std::string>> lastCopyDestinationRegions_;

  std::vector<std::pair<ListenerId, Listener>> listeners_;
  ListenerId nextListenerId_ = 0;
};

}  // namespace scenarios

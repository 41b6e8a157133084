/*
 * Works out which home page commands are enabled and returns the answers as a map from control
 * name to on or off, without touching a window. The case rules go by selection flags and a status
 * text; the move rules compare a list with its selected list, first by row count and then by key.
 * A result holds just the names its function sets, so one function's answer can be applied without
 * disturbing commands governed by another.
 */
#include "scenarios/command_states.h"

#include <algorithm>
#include <initializer_list>

#include "platform/dao/nocase.h"

namespace scenarios::enabling {

namespace {

void Set(CommandStates& states, std::initializer_list<const char*> names, bool enabled) {
  for (const char* name : names) states[name] = enabled;
}

bool IsBase(std::string_view name) { return dao::EqualsNoCase(name, "BASE"); }

}  // namespace

// Starts with everything on and switches off what the first matching branch names, so the order of
// the tests matters. Several highlighted cases come first and keep New, Delete and Delete All on,
// even with the disabling text. With no case highlighted New alone remains. A status that no
// branch names, such as "Not Imported...", leaves every command on.
CommandStates EnableCaseButtonsByStatus(const CaseSelectionFlags& flags, std::string_view status) {
  bool create = true, copy = true, remove = true, removeAll = true, edit = true;
  bool import = true, listing = true, qualityCheck = true, caseFile = true;
  if (flags.mbMultipleCasesSelected) {
    copy = edit = import = listing = qualityCheck = caseFile = false;
  } else if (status == kDisableAll) {
    create = copy = remove = removeAll = edit = import = listing = qualityCheck = caseFile = false;
  } else if (!flags.mbCaseSelected) {
    copy = remove = removeAll = edit = import = listing = qualityCheck = caseFile = false;
  } else if (status == "Imported...") {
    import = false;
  } else if (status == "Failed...") {
    import = caseFile = false;
  } else if (status == "Remembered Case Defn...") {
    import = listing = qualityCheck = caseFile = false;
  }
  CommandStates states;
  Set(states, {"cmdEditCase(0)", "mnuEditCase(0)"}, create);
  Set(states, {"cmdEditCase(1)", "mnuEditCase(1)"}, copy);
  Set(states, {"cmdEditCase(2)", "mnuEditCase(2)"}, remove);
  // The menu has an extra entry here that has no button, so the numbers part from this point: Edit
  // is button 3 but menu entry 4.
  Set(states, {"mnuEditCase(3)"}, removeAll);
  Set(states, {"cmdEditCase(3)", "mnuEditCase(4)"}, edit);
  Set(states, {"cmdHomeImportCase", "mnuFileImportCase"}, import);
  Set(states, {"cmdViewLst", "mnuViewLstFile"}, listing);
  Set(states, {"cmdViewQC", "mnuViewQC"}, qualityCheck);
  Set(states, {"mnuViewCaseFile", "cmdCaseView"}, caseFile);
  return states;
}

// Counts by picture, not by status text, so a row whose icon is not updated with its status is
// counted wrongly.
int CountImportedCases(const ListSnapshot& cases) {
  return static_cast<int>(std::count_if(cases.rows.begin(), cases.rows.end(),
                                        [](const ListRow& row) { return row.icon == icon::kImportedCase; }));
}

// Equal counts are taken to mean that every imported case is already selected, which holds while
// the selected list has imported cases only and no duplicates. With three imported and two
// selected the answer is true; with none of either it is false.
bool CanAddAllCases(const ListSnapshot& cases, const ListSnapshot& selectedCases) {
  return selectedCases.Size() != CountImportedCases(cases);
}

bool CanAddSelectedCase(const ListSnapshot& cases, const ListSnapshot& selectedCases, const CaseSelectionFlags& flags) {
  if (selectedCases.Size() == CountImportedCases(cases) || !flags.mbCaseSelected) return false;
  // Of several highlighted rows the first one decides.
  const std::optional<int> first = cases.FirstHighlighted();
  if (!first) return false;
  const ListRow& row = cases.rows[*first];
  return row.icon == icon::kImportedCase && !selectedCases.HasKey(row.key);
}

CommandStates EnableCaseMoveButtons(const ListSnapshot& cases, const ListSnapshot& selectedCases,
                                    const CaseSelectionFlags& flags, bool bEnable) {
  CommandStates states;
  // Switching off names all four buttons, so none keeps an earlier state.
  if (!bEnable) {
    Set(states, {"cmdAddCase", "cmdAddAllCase", "cmdRemoveCase", "cmdRemoveAllCase"}, false);
    return states;
  }
  Set(states, {"cmdRemoveAllCase"}, selectedCases.Size() > 0);
  Set(states, {"cmdRemoveCase"}, selectedCases.current.has_value());
  Set(states, {"cmdAddCase"}, CanAddSelectedCase(cases, selectedCases, flags));
  Set(states, {"cmdAddAllCase"}, CanAddAllCases(cases, selectedCases));
  return states;
}

// Every scenario can be selected, so the whole list is counted, unlike the cases, where the
// picture limits the count.
bool CanAddAllScenarios(const ListSnapshot& scenarios, const ListSnapshot& selectedScenarios) {
  return selectedScenarios.Size() != scenarios.Size();
}

bool CanAddSelectedScenario(const ListSnapshot& scenarios, const ListSnapshot& selectedScenarios) {
  // The test for a current row must come before the next line, which uses it as an index.
  if (selectedScenarios.Size() == scenarios.Size() || !scenarios.current) return false;
  return !selectedScenarios.HasKey(scenarios.rows[*scenarios.current].key);
}

CommandStates SelectScenControlEnable(const ListSnapshot& scenarios, const ListSnapshot& selectedScenarios,
                                      bool bEnable) {
  const int n = selectedScenarios.Size();
  // Both start from the caller's switch and are only ever cleared below, so a false switch stays
  // false.
  bool removeAll = bEnable, remove = bEnable;
  // An empty list, or BASE alone, leaves nothing to remove. The count is tested first so that row
  // 0 is read only when it exists.
  if (n == 0 || (n == 1 && selectedScenarios.rows[0].key == "BASE")) {
    removeAll = remove = false;
  } else if (n >= 2) {
    // With BASE and one more scenario selected, highlighting BASE turns "<" off but leaves "<<"
    // on. "<" also needs a current row here; a single scenario other than BASE is not tested for
    // one.
    const std::optional<int> base = selectedScenarios.Find("BASE");
    if (!selectedScenarios.current || (base && selectedScenarios.rows[*base].highlighted)) remove = false;
  }
  CommandStates states;
  Set(states, {"cmdRemoveAllScen"}, removeAll);
  Set(states, {"cmdRemoveScen"}, remove);
  Set(states, {"cmdAddScen"}, bEnable && CanAddSelectedScenario(scenarios, selectedScenarios));
  Set(states, {"cmdAddAllScen"}, bEnable && CanAddAllScenarios(scenarios, selectedScenarios));
  return states;
}

CommandStates EnableScenarioCommandsForScenario(std::string_view scenarioName) {
  const bool copy = !IsBase(scenarioName);
  // Built on the copy rule, so BASE is ruled out for deletion as well without a second test.
  const bool remove = copy && !dao::EqualsNoCase(scenarioName, "_DELETED");
  CommandStates states;
  Set(states, {"cmdHomeCreateScen", "cmdHomeEditScen", "mnuEditScenario(0)", "mnuEditScenario(3)"}, true);
  Set(states, {"cmdHomeCopyScen", "mnuEditScenario(1)"}, copy);
  Set(states, {"cmdHomeDeleteScen", "mnuEditScenario(2)"}, remove);
  return states;
}

CommandStates SetBrowseDataCommands(bool button, bool menu) {
  return {{"cmdHomeDataBrowse", button}, {"mnuNavigateItem(1)", menu}};
}

CommandStates SetEditDataCommands(bool button, bool menu) {
  return {{"cmdHomeDataEdit", button}, {"mnuNavigateItem(0)", menu}};
}

CommandStates SetEditDataCommandsForEditableScenario(bool button, bool menu, bool homePage, bool editableMarkShown) {
  // On the home page the menu flag decides alone; elsewhere the mark must be shown too. With the
  // flag true and no mark the entry is off there, while the button follows its own flag in both
  // places.
  return {{"mnuNavigateItem(0)", homePage ? menu : menu && editableMarkShown}, {"cmdHomeDataEdit", button}};
}

CommandStates SetRunCommands(bool button, bool menu, bool options) {
  CommandStates states;
  Set(states, {"cmdHomeRunModel", "cmdHomeBatchRun"}, button);
  Set(states,
      {"mnuRunModel", "mnuBatchRun", "mnuEditGenTemplate", "mnuEditRegionGenTemplate", "mnuCheckIntegrityOfTimeSlices",
       "mnuGenerateGlobalTimeSlices", "mnuEditGlobalTSOrder", "mnuMappingNullsInDD", "mnuRunDefaultMilestoneYearsBandE",
       "mnuDefaultModelVariants"},
      menu);
  // The options have a flag of their own, so they can differ from the run commands.
  Set(states, {"mnuRunMode", "mnuRunVersion", "mnuRunNameModelVariants"}, options);
  return states;
}

}  // namespace scenarios::enabling


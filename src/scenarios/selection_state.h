#pragma once
// The selection values that the rest of the program reads (the names of the selected scenarios and
// cases and of the scenarios those cases run, their flags, the editable scenario), rebuilt from the selected lists after
// every change of them, and the selection stored in the model database at close.

#include "scenarios/list_view.h"

namespace ListUtils {

// Rebuild the values of the list into the program state, set the data buttons (scenarios) or the
// results buttons (cases) of the installed home page, then empty the item lists of every data tab
// and update the menus. The case rebuild reads the scenarios of the selected cases from the open
// model database.
void BuildSelectedScenariosSqlLists(scenarios::ListView& selectedScenarios);
void BuildSelectedCasesSqlLists(scenarios::ListView& selectedCases);

// Stores the Selected flags of tblCases (for the list named lvSelectedCases) or tblScenarios (any
// other list): True for the list's rows, False for the others, in one transaction. A failure is
// shown as a warning and leaves the stored flags as they were. Nothing without an open database.
void SaveSelectedScenariosAndCases(const scenarios::ListView& selectedList);

}  // namespace ListUtils

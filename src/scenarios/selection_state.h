#pragma once
// The selection values that the rest of the program reads (the names of the selected scenarios and
// cases and of the scenarios those cases run, their flags, the editable scenario), rebuilt from the selected lists after
// every change of them, and the selection stored in the model database at close.

#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"
#include "scenarios/list_view.h"
#include "scenarios/home_page.h"
#include "scenarios/selection/selection.h"

namespace ListUtils {

// Set the data buttons (scenarios) or the results buttons (cases) of the home page, then
// rebuild the values of the list into the selection, whose change the home page's listener follows
// (scenarios/home_page_listener.h). The case rebuild reads the scenarios of the selected cases from
// the database.
void BuildSelectedScenariosSqlLists(scenarios::HomePage& home, scenarios::Selection& selection,
                                    scenarios::ListView& selectedScenarios);
void BuildSelectedCasesSqlLists(scenarios::HomePage& home, dao::Database& db, scenarios::Selection& selection,
                                scenarios::ListView& selectedCases);

// Stores the Selected flags of tblCases (for the list named lvSelectedCases) or tblScenarios (any
// other list): True for the list's rows, False for the others, in one transaction. A failure is
// shown as a warning and leaves the stored flags as they were.
void SaveSelectedScenariosAndCases(ui::Prompt& prompt, dao::Database& db, const scenarios::ListView& selectedList);

}  // namespace ListUtils

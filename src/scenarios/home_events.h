#pragma once
// The state the home page's lists leave behind and the handlers of their clicks: which cases are
// highlighted, which scenario was last clicked (the selection's CurrentScenarioName), and the
// enabling of the scenario, case, move, data and run commands that follows. They act on the
// home page given; rows are given by their position in list order.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"
#include "scenarios/home_page.h"
#include "scenarios/selection/selection.h"
#include "services/services.h"

namespace scenarios {

// Runs a handler of lvCases: a failure is shown as "Unexpected error in frmHome::<handler> - ..."
// instead of being passed on.
void ReportingFailure(ui::Prompt& prompt, const char* handler, const std::function<void()>& body);

// Recounts the two case-selection flags from the highlighted rows of lvCases.
void RefreshCaseSelectionFlags(HomePage& home);
// The first highlighted row of lvCases, or none.
std::optional<int> GetFirstSelectedCase(HomePage& home);
// The keys of the highlighted rows of lvCases, in list order.
std::vector<std::string> GetSelectedCaseNames(HomePage& home);
// Highlights exactly that row of lvCases (none: no row), then recounts the flags.
void SelectOnlyCase(HomePage& home, std::optional<int> row);
// Makes the case the single highlighted row of lvCases and runs the case-list click for it. A name
// that is no row of lvCases raises.
void SetCaseAsSingleSelectedCaseInCasesListview(ui::Prompt& prompt, HomePage& home, const std::string& caseName);

// The enabling rules of scenarios::enabling, applied to the home page with the flags and lists it
// holds now.
void EnableCaseButtonsByStatus(HomePage& home, const std::string& status);
void EnableCaseMoveButtons(HomePage& home, bool bEnable);
void SelectScenControlEnable(HomePage& home, bool bEnable);
void EnableScenarioCommandsForScenario(HomePage& home, const std::string& scenarioName);
void SetBrowseDataCommands(HomePage& home, bool button, bool menu);
void SetEditDataCommands(HomePage& home, bool button, bool menu);
void SetRunCommands(HomePage& home, bool button, bool menu, bool options);

// The clicks of the four lists. The two of lvCases report a failure themselves. A click in
// lvScenarios makes the row the selection's current scenario.
void lvScenarios_ItemClick(HomePage& home, Selection& selection, int row);
void lvSelectedScenarios_ItemClick(HomePage& home);
void lvCases_ItemClick(ui::Prompt& prompt, HomePage& home, int row);
// A mouse button released over lvCases, over the row given or over no row.
void lvCases_MouseUp(ui::Prompt& prompt, HomePage& home, std::optional<int> rowUnderMouse);
void lvSelectedCases_ItemClick(HomePage& home);
// A double-click in lvSelectedScenarios: its current row becomes the editable scenario, or plain
// again when it was the editable one; any other editable row becomes plain. BASE becomes editable
// only once its Base Model Edit password (in `db`) is given to the logon of the services'
// ScenarioDialogs; a refusal changes nothing. Without a current row the list beeps. Ends with the
// scenario selection rebuilt and the caption set again.
void lvSelectedScenarios_DblClick(const services::Services& services, dao::Database& db, Selection& selection);

}  // namespace scenarios

#pragma once
// Keeping the home page's lists in step with the database after a scenario was renamed, deleted or
// imported into, and after cases were stored.

#include <string>
#include <vector>

#include "platform/dao/database.h"
#include "platform/dao/value.h"
#include "platform/prompt/prompt.h"
#include "scenarios/home_page.h"
#include "scenarios/list_view.h"
#include "scenarios/selection/selection.h"

namespace ListUtils {

enum class ScenarioChange { Renamed = 1, Deleted = 2 };

// The selected copy of the scenario `oldName`, if there is one: after a rename (or a refresh) it
// is copied again from the current row of the scenario list, keeping its picture and highlight;
// after a deletion it is removed.
void UpdateSelectedScenarioRow(scenarios::ListView& scenarios, scenarios::ListView& selectedScenarios,
                               const std::string& oldName, ScenarioChange change);
// The cases that run the scenario after BASE (their "Scenario" column holds it, letter case
// ignored): after a rename their scenario lists are read again from `db`; after a deletion they
// leave both case lists. The caller rebuilds the case selection.
void UpdateCaseListsForScenario(dao::Database& db, scenarios::ListView& cases, scenarios::ListView& selectedCases,
                                const std::string& scenarioName, ScenarioChange change);
// After an import into the scenario: refills the scenario list, makes the scenario its current,
// highlighted row as if clicked (the selection's current scenario), and renews its selected copy,
// if any.
void RefreshScenarioListsAndSelect(ui::Prompt& prompt, scenarios::HomePage& home, dao::Database& db,
                                   scenarios::Selection& selection, const std::string& scenarioName);
// Appends newly stored cases to lvCases, all with the same description, creation date, picture and
// status text, each in turn made the single highlighted case. Stops quietly at a name that is
// already a row.
void AddCasesToCasesListView(ui::Prompt& prompt, scenarios::HomePage& home, dao::Database& db,
                             const std::vector<std::string>& caseNames, const std::string& description,
                             const dao::DateTime& createDate, int icon, const std::string& statusText);

// True when "+" + name + "+" occurs in the "+"-joined list followed by "+", letter case ignored:
// the first member of the list (BASE for a case's scenarios) is never found.
bool RunsScenarioAfterFirst(const std::string& plusList, const std::string& scenarioName);

}  // namespace ListUtils

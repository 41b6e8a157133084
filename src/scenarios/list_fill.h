#pragma once
// The fill of the home page's lists from the model database, and two queries on the
// scenarios that cases run.

#include <string>
#include <string_view>
#include <vector>

#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"
#include "scenarios/list_view.h"

namespace ListUtils {

// Refills lvScenarios (every scenario but _TMPSCEN) or, for the list named lvSelectedScenarios,
// the scenarios stored as selected and BASE. A failing step is reported with "Scenario Error:" and
// the fill goes on with the next.
void PopulateScenariosListView(ui::Prompt& prompt, dao::Database& db, scenarios::ListView& list);
// Refills lvCases (every case) or, for the list named lvSelectedCases, the cases stored as
// selected. A failing step is reported with "Case Error:" and the fill goes on with the next.
void PopulateCasesListView(ui::Prompt& prompt, dao::Database& db, scenarios::ListView& list);

// The case's scenarios in run order.
std::vector<std::string> GetCaseScenarioNames(dao::Database& db, std::string_view caseName);
// The same joined by the separator, each between two `quote`s; "" for a case without scenarios.
std::string GetCaseScenarioList(dao::Database& db, std::string_view caseName, std::string_view separator,
                                std::string_view quote = "");
// The cases that run the scenario, in name order, joined the same way.
std::string GetCasesOfScenario(dao::Database& db, std::string_view scenarioName, std::string_view separator,
                               std::string_view quote = "");

}  // namespace ListUtils

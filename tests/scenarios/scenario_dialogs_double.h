#pragma once
// The scenario subsystem's dialogs as a test provides them (services::Services::scenarioDialogs):
// the dialogs the test hands in, and the Base Model Edit logon as the test scripts it. A dialog
// left out raises where a command reaches it, naming itself, as a service left out does.
//
//   scenariotest::ScriptedScenarioDialog scenarioDialog;
//   scenariotest::ScenarioDialogsDouble dialogs(&scenarioDialog);
//   services::Services services{.scenarioDialogs = &dialogs};

#include <functional>

#include "scenarios/scenario_dialogs.h"
#include "services/services.h"

namespace scenariotest {

class ScenarioDialogsDouble : public scenarios::ScenarioDialogs {
 public:
  explicit ScenarioDialogsDouble(scenarios::ScenarioDialog* scenario = nullptr,
                                 scenarios::CaseDialog* caseDialog = nullptr,
                                 scenarios::DeleteCaseDialog* deleteCase = nullptr)
      : scenarioDialog(scenario), caseDialog(caseDialog), deleteCaseDialog(deleteCase) {}

  scenarios::CaseDialog& Case() override { return services::Need(caseDialog, "CaseDialog"); }
  scenarios::DeleteCaseDialog& DeleteCase() override { return services::Need(deleteCaseDialog, "DeleteCaseDialog"); }
  scenarios::ScenarioDialog& Scenario() override { return services::Need(scenarioDialog, "ScenarioDialog"); }
  bool AskBaseModelEditPassword() override { return logon(); }

  scenarios::ScenarioDialog* scenarioDialog;
  scenarios::CaseDialog* caseDialog;
  scenarios::DeleteCaseDialog* deleteCaseDialog;
  // The password the user gives: refused unless the test scripts otherwise.
  std::function<bool()> logon = [] { return false; };
};

}  // namespace scenariotest

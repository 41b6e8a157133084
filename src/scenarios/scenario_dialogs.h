#pragma once
// The dialogs the scenario and case commands open, as one service (services::Services::
// ScenarioDialogs): the case dialog, the confirmation of case deletions, the scenario dialog and the
// Base Model Edit logon. The main window provides its windows (shell/program_services.h), the
// exchange driver its headless scenario dialog, a test its fakes.

namespace scenarios {

class CaseDialog;
class DeleteCaseDialog;
class ScenarioDialog;

class ScenarioDialogs {
 public:
  virtual ~ScenarioDialogs() = default;
  virtual CaseDialog& Case() = 0;
  virtual DeleteCaseDialog& DeleteCase() = 0;
  virtual ScenarioDialog& Scenario() = 0;
  // Asks for the Base Model Edit password (the logon dialog of that kind); true when the right one
  // was entered.
  virtual bool AskBaseModelEditPassword() = 0;
};

}  // namespace scenarios

#pragma once
// The scenario dialog for tests: its own logic, given the proposed name and description, then OK
// or cancel, OK speaking through the test's prompt. A test hands it to its ScenarioDialogsDouble
// (scenario_dialogs_double.h).

#include <string>
#include <vector>

#include "scenarios/scenario_dialog.h"

namespace scenariotest {

class ScriptedScenarioDialog : public scenarios::ScenarioDialog {
 public:
  explicit ScriptedScenarioDialog(ui::Prompt& prompt) : prompt_(prompt) {}

  void BeforeShow(database::OpenModel& model, scenarios::ScenarioDialogMode mode, const std::string& name,
                  const std::string& description) override {
    proposed.push_back(name + " / " + description);
    logic.BeforeShow(model, mode, name, description);
    boxes = {name, description, ""};
  }
  void Show() override {
    if (ok) logic.cmdOK_Click(prompt_, boxes);
  }
  bool m_bCancelled() const override { return logic.m_bCancelled; }
  std::string m_sNewScenario() const override { return logic.m_sNewScenario; }

  bool ok = true;
  std::vector<std::string> proposed;  // "<name> / <description>" of each opening
  scenarios::ScenarioBoxes boxes;
  scenarios::ScenarioDialogLogic logic;

 private:
  ui::Prompt& prompt_;
};

}  // namespace scenariotest

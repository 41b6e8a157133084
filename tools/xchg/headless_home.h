#pragma once
// The home page and the scenario dialog of the headless driver, for the commands that keep the
// main window's lists up to date or create a scenario: the lists hold their rows and show nothing,
// and the scenario dialog accepts the name proposed to it, with that name as the description when
// none is proposed. No one is there to give the Base Model Edit password, and there is no case
// dialog. Constructing one provides the home page and the scenario dialogs of the driver's services;
// destroying it takes them back.

#include <string>
#include <vector>

#include "scenarios/home_page.h"
#include "scenarios/scenario_dialog.h"
#include "scenarios/scenario_dialogs.h"
#include "services/services.h"

namespace xchg {

class HeldRows : public scenarios::ListView {
 public:
  explicit HeldRows(std::string name) : name_(std::move(name)) {}
  std::string Name() const override { return name_; }
  scenarios::ListSnapshot Snapshot() const override { return list_; }
  void SetColumns(const std::vector<std::string>&) override { list_ = {}; }
  bool AddRow(const scenarios::ListRow& row) override;
  void RemoveRow(int row) override;
  void RemoveAllRows() override { list_ = {}; }
  void SetHighlighted(int row, bool highlighted) override { list_.rows.at(row).highlighted = highlighted; }
  void SetCurrentRow(std::optional<int> row) override { list_.current = row; }
  void SetIcon(int row, int icon) override { list_.rows.at(row).icon = icon; }
  void SetColumnText(int row, int column, const std::string& text) override;

 private:
  std::string name_;
  scenarios::ListSnapshot list_;
};

class HeadlessHome : public scenarios::HomePage, public scenarios::ScenarioDialog, public scenarios::ScenarioDialogs {
 public:
  explicit HeadlessHome(services::Services& services);

  scenarios::ListView& lvScenarios() override { return scenarios_; }
  scenarios::ListView& lvSelectedScenarios() override { return selectedScenarios_; }
  scenarios::ListView& lvCases() override { return cases_; }
  scenarios::ListView& lvSelectedCases() override { return selectedCases_; }
  scenarios::CaseSelectionFlags& CaseFlags() override { return flags_; }
  void SetEnabled(const scenarios::CommandStates&) override {}
  void SetCaption(const std::string&) override {}
  void ClearItems() override {}
  void UpdateMenus() override {}
  void FocusCommand(const std::string&) override {}
  ListUtils::TabItemPositions DataTabItemPositions() override { return {}; }

  void BeforeShow(database::OpenModel& model, scenarios::ScenarioDialogMode mode, const std::string& name,
                  const std::string& description) override;
  void Show() override;
  bool m_bCancelled() const override { return logic_.m_bCancelled; }
  std::string m_sNewScenario() const override { return logic_.m_sNewScenario; }

  scenarios::CaseDialog& Case() override;  // raises
  scenarios::DeleteCaseDialog& DeleteCase() override;  // raises
  scenarios::ScenarioDialog& Scenario() override { return *this; }
  bool AskBaseModelEditPassword() override { return false; }

 private:
  HeldRows scenarios_{"lvScenarios"}, selectedScenarios_{"lvSelectedScenarios"}, cases_{"lvCases"},
      selectedCases_{"lvSelectedCases"};
  scenarios::CaseSelectionFlags flags_;
  scenarios::ScenarioDialogLogic logic_;
  scenarios::ScenarioBoxes boxes_;
  services::Services& services_;
  services::ScopedMember<scenarios::HomePage> provided_;
  services::ScopedMember<scenarios::ScenarioDialogs> dialogs_;
};

}  // namespace xchg

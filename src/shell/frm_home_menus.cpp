// The main window's menu, toolbar and caption state: the facts are read from the program and the
// window, the state is worked out by shell::UpdateMenus, with the commands' enabled states by their
// rules in the command table, and applied to the named entries.
#include <QAction>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>

#include "core/settings.h"
#include "database/model_family.h"
#include "scenarios/home_events.h"
#include "selector/forms/data_page.h"
#include "session/close_database.h"
#include "shell/frm_home.h"
#include "shell/menu_state_apply.h"
#include "ui_frmHome.h"

QAction* frmHome::MenuEntry(std::string_view name) const {
  return findChild<QAction*>(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

void frmHome::UpdateMenus() {
  if (DataMode() < 1) scenarios::RefreshCaseSelectionFlags(*homePage_);
  const shell::MenuFacts facts = MenuFactsNow();
  shell::ApplyMenuState(*this, *client_, shell::UpdateMenus(facts, commands_.Enabled(facts)));
}

void frmHome::UpdateLibraryAndTimeSliceMenus() {
  const shell::MenuFacts facts = MenuFactsNow();
  shell::ApplyMenuState(*this, *client_, shell::UpdateLibraryAndTimeSliceMenus(facts, commands_.Enabled(facts)));
}

void frmHome::SetCaption(const std::string&) {
  const shell::CaptionState caption =
      shell::CaptionFor(!core::IsTimesFamily(settings_.Family), DatabaseIsOpen(), ModelPath(),
                        selection_.EditScenarioName());
  setWindowTitle(QString::fromStdString(caption.caption));
  keyDatabase_->setText(QString::fromStdString(caption.databasePanel));
  keyScenario_->setText(QString::fromStdString(caption.scenarioPanel));
  UpdateLibraryAndTimeSliceMenus();
}

shell::MenuFacts frmHome::MenuFactsNow() const {
  const database::OpenModel* model = OpenModelOrNull();
  shell::MenuFacts facts;
  facts.databaseOpen = DatabaseIsOpen();
  facts.dataMode = DataMode();
  facts.selector = Page().CurrentSelectorFacts();
  facts.libraryRegionTables = model && model->LibraryRegionDatabase;
  facts.ratRuleAware = model && model->Flags.RATRULEAware;
  facts.scenariosSelected = selection_.SelectedScenariosPresent();
  facts.casesSelected = selection_.SelectedCasesPresent();
  facts.currentScenario = selection_.CurrentScenarioName();
  facts.pollingGams = PollingGams();
  facts.markalFamily = !core::IsTimesFamily(settings_.Family);

  facts.scenarioFrameEnabled = ui_->fraScenarios->isEnabled();
  facts.caseFrameEnabled = ui_->fraCases->isEnabled();
  facts.editableScenarioSelected = scenarios::HasEditableMark(homePage_->lvSelectedScenarios().Snapshot());
  const scenarios::ListSnapshot cases = homePage_->lvCases().Snapshot();
  facts.caseRows = cases.Size();
  facts.caseSelection = homePage_->CaseFlags();
  if (const std::optional<int> first = cases.FirstHighlighted())
    facts.firstHighlightedCaseStatus = cases.rows[*first].Column(scenarios::kCaseStatusColumn);
  facts.selectedCaseRows = homePage_->lvSelectedCases().Snapshot().Size();
  for (const char* name :
       {"cmdCreate", "cmdCopy", "cmdDelete", "cmdEdit", "cmdBrowse", "cmdMove", "cmdItemInfo", "cmdClusterInfo"}) {
    const auto* button = client_->findChild<QWidget*>(name);
    facts.itemButtons[name] = {!button->isHidden(), button->isEnabled()};
  }
  const auto* tabs = client_->findChild<QTabWidget*>("tabDataTabs");
  facts.tabCount = tabs->count();
  facts.selectedTab = dataPage_->SelectedTab();
  if (facts.selectedTab >= 0) facts.selectedTabClusterText = tabs->tabBar()->tabData(facts.selectedTab).toString().toStdString();
  return facts;
}

// The main window's menu, toolbar and caption state: the facts are read from the program and the
// window, the state is worked out by shell::UpdateMenus, with the commands' enabled states by their
// rules in the command table, and applied to the named entries.
#include <QAction>
#include <QLabel>
#include <QPushButton>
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

// Callers such as EnableFolderLocations use the result without a check, so the names they pass
// must be known to named_; ShowGridPopup skips an entry it does not find.
QAction* frmHome::MenuEntry(std::string_view name) const { return named_->Entry(name); }

// The case flags are refreshed before the facts are gathered, because MenuFactsNow reads them
// through CaseFlags. In data mode 1 and above the flags stay as they were.
void frmHome::UpdateMenus() {
  if (DataMode() < 1) scenarios::RefreshCaseSelectionFlags(*homePage_);
  const shell::MenuFacts facts = MenuFactsNow();
  shell::ApplyMenuState(*named_, shell::UpdateMenus(facts, commands_.Enabled(facts)));
}

// The narrower update: it gathers the same facts as UpdateMenus but leaves the case flags alone.
// SetCaption ends with it.
void frmHome::UpdateLibraryAndTimeSliceMenus() {
  const shell::MenuFacts facts = MenuFactsNow();
  shell::ApplyMenuState(*named_, shell::UpdateLibraryAndTimeSliceMenus(facts, commands_.Enabled(facts)));
}

// The text passed in is not used. Title and status panels are worked out from the model family,
// the open database and the edit scenario, so a caller sets those first and then calls this.
void frmHome::SetCaption(const std::string&) {
  const database::OpenModel* model = OpenModelOrNull();
  const shell::CaptionState caption =
      shell::CaptionFor(!core::IsTimesFamily(settings_.Family), DatabaseIsOpen(),
                        model ? model->ModelDatabasePath : std::string(), selection_.EditScenarioName());
  setWindowTitle(QString::fromStdString(caption.caption));
  keyDatabase_->setText(QString::fromStdString(caption.databasePanel));
  keyScenario_->setText(QString::fromStdString(caption.scenarioPanel));
  UpdateLibraryAndTimeSliceMenus();
}

// Gathers everything the menu rules look at into one value and changes nothing itself. Both update
// methods start from it, so a new rule needs its fact filled in here.
shell::MenuFacts frmHome::MenuFactsNow() const {
  const database::OpenModel* model = OpenModelOrNull();
  shell::MenuFacts facts;
  facts.databaseOpen = DatabaseIsOpen();
  facts.dataMode = DataMode();
  facts.selector = Page().CurrentSelectorFacts();
  // Without an open model this and the next fact are false; the test of the pointer must come
  // first.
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
  // One snapshot serves both the row count and the highlighted row, so the two agree.
  const scenarios::ListSnapshot cases = homePage_->lvCases().Snapshot();
  facts.caseRows = cases.Size();
  facts.caseSelection = homePage_->CaseFlags();
  // Without a highlighted case the status keeps its initial value.
  if (const std::optional<int> first = cases.FirstHighlighted())
    facts.firstHighlightedCaseStatus = cases.rows[*first].Column(scenarios::kCaseStatusColumn);
  facts.selectedCaseRows = homePage_->lvSelectedCases().Snapshot().Size();
  // isHidden tells whether the button itself was hidden. isVisible would also be false whenever a
  // parent is not shown, for example before the window first appears, and the rules would take the
  // button for a hidden one. The object name is the key, so renaming a button changes what the
  // rules find.
  const auto noteButton = [&facts](const QWidget* button) {
    facts.itemButtons[button->objectName().toStdString()] = {!button->isHidden(), button->isEnabled()};
  };
  for (const QWidget* button : data_.itemButtons) noteButton(button);
  noteButton(data_.cmdClusterInfo);
  const QTabWidget* tabs = data_.tabDataTabs;
  facts.tabCount = tabs->count();
  facts.selectedTab = dataPage_->SelectedTab();
  // With no tab selected the index is negative and the text stays empty. A tab without stored data
  // gives an empty text as well.
  if (facts.selectedTab >= 0) facts.selectedTabClusterText = tabs->tabBar()->tabData(facts.selectedTab).toString().toStdString();
  return facts;
}

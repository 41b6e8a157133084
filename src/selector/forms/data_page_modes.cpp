// The data page's tab change, the switch between the home page and the data page, the data modes
// and the two display combos.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QTabWidget>
#include <QTreeWidget>

#include "core/settings.h"
#include "database/model_family.h"
#include "grid/forms/sheet_grid_view.h"
#include "selector/paramgrid/grid_controller.h"
#include "platform/prompt/prompt.h"
#include "scenarios/selection/selection.h"
#include "selector/data_modes.h"
#include "selector/forms/c_selector.h"
#include "selector/forms/data_page.h"
#include "selector/forms/home_window.h"
#include "selector/home_commands.h"
#include "services/services.h"

namespace selector {

namespace {

// Gives null for a control that is no combo box; the callers use the result without a test, so the
// names passed must belong to existing combos.
QComboBox* Combo(const DataPage& page, const char* name) { return qobject_cast<QComboBox*>(page.Control(name)); }

// Sets SuppressControlEvents for a programmatic change of the data page's controls; it is
// cleared afterwards, never restored.
template <class Change>
void Suppressed(DataPage& page, Change change) {
  // Do not nest these calls: the inner one would clear the flag and leave the rest of the outer
  // change unsuppressed.
  page.SuppressControlEvents = true;
  change();
  page.SuppressControlEvents = false;
}

}  // namespace

// --- The tab change ---

void DataPage::SelectTab(int position) {
  tabChosen_ = true;
  // QTabWidget emits currentChanged just when the index changes, so for the tab already current
  // the handler is called directly.
  if (tabs_->currentIndex() == position)
    tabDataTabs_CurrentChanged(position);
  else
    tabs_->setCurrentIndex(position);
}

// The tab strip's click: also raised when code selects a tab.
void DataPage::tabDataTabs_CurrentChanged(int index) {
  tabChosen_ = true;
  m_iPrevTabIndex = currentTab_;
  currentTab_ = index;
  // Pending events, repaints among them, are handled before the load. They can bring another tab
  // change, so SelectedTab() is asked afterwards instead of using index.
  QApplication::processEvents();
  ShowComponentTab(SelectedTab(), m_iPrevTabIndex);
}

// Puts the selector of iTab in charge of the page: the old one is told first, then the grids, item
// list, navigation entries and focus follow the new one. Passing the same position twice shows a
// tab again.
void DataPage::ShowComponentTab(int iTab, int iPrevTab) {
  if (SuppressControlEvents) return;
  if (core::IsTimesFamily(ProgramSettings().Family) && tabs_->tabText(iTab) == "BiTrade") {
    // Going back raises the tab handler once more, and under suppression it just resets the
    // indices. From tab 2 to a refused tab 5, currentTab_ becomes 5 and then 2 again, while the
    // nested call of this function returns at its first line.
    Suppressed(*this, [&] { tabs_->setCurrentIndex(iPrevTab); });
    Services().Prompt().Say(
        "The BiTrade tab is not yet operational in ZORVEL-TIMES.\n\nUse the Parameter tab to define BiTrade "
        "parameters such as TOP_IRE.",
        ui::Buttons::OK, ui::Icon::Information);
    return;
  }
  if (m_cselCurrent) m_cselCurrent->BeforeChangeTab();
  m_cselCurrent = GetCselForTab(iTab);
  if (!m_cselCurrent) {
    Control("fraData")->setVisible(false);
    // Cleared so that no pointer to the previous tab's grids is left behind.
    m_ctblTS = m_ctblTID = nullptr;
  } else {
    Control("fraData")->setVisible(true);
    m_ctblTS = m_cselCurrent->FindCtable("vasT");
    m_ctblTID = m_cselCurrent->FindCtable("vasTID");
    if (m_sItemToSelect.empty())
      m_cselCurrent->ChangeTab();
    else
      m_cselCurrent->ChangeTab(m_sItemToSelect);
    UpdateFilterStateForView();
  }
  // Unchecking comes before checking: when a tab is shown again both positions are equal, and the
  // reverse order would leave its entry unchecked.
  if (iPrevTab >= 0 && iPrevTab < static_cast<int>(navEntries_.size())) navEntries_[iPrevTab]->setChecked(false);
  if (iTab >= 0 && iTab < static_cast<int>(navEntries_.size())) navEntries_[iTab]->setChecked(true);
  if (!m_cselCurrent) return;
  QTreeWidget* list = m_cselCurrent->mlvItems;
  if (list->topLevelItemCount() == 0) {
    if (!m_cselCurrent->m_cboGroups->isHidden()) m_cselCurrent->m_cboGroups->setFocus();
  } else if (!list->isHidden()) {
    list->setFocus();
  }
}

void DataPage::ShowSelectedTabAgain() {
  if (const int tab = SelectedTab(); tab >= 0) ShowComponentTab(tab, tab);
}

void DataPage::UpdateFilterStateForView() {
  // Needs a current selector. In a view with a single grid, that grid must have a filter itself:
  // with a filter in vasT alone, the time-independent view turns applied to false. Other views
  // take FilterApplied() as it is.
  bool applied = m_cselCurrent->FilterApplied();
  switch (m_cselCurrent->SpreadSheetView()) {
    case kTimeSeriesGridOnly:
      applied = applied && m_ctblTS && !m_ctblTS->FilterEmpty();
      break;
    case kTimeIndependentGridOnly:
      applied = applied && m_ctblTID && !m_ctblTID->FilterEmpty();
      break;
    default:
      break;
  }
  SetGridFilterButtonState(*this, applied, false, false);
}

void DataPage::RestoreDroppedDown() {
  if (!m_cselCurrent) return;
  if (m_cselCurrent->DroppedDown()) m_cselCurrent->SetDroppedDown(false);
  for (CTable* grid : {m_ctblTS, m_ctblTID})
    if (grid && grid->Place().DroppedDown()) grid->Place().SetDroppedDown(false);
}

std::optional<SelectorFacts> DataPage::CurrentSelectorFacts() const {
  const CSelector* current = m_cselCurrent;
  if (!current) return std::nullopt;
  return SelectorFacts{current->Component(),        current->IsOnTradeTab(),     current->miNumItemsSelected,
                       current->mbAllItemsSelected, current->HasDefaultUnits(), current->SpreadSheetView()};
}

void DataPage::ApplyGridTextTips(bool enabled, int delay) {
  // Both grid views have to exist under the home window, as the result of findChild is used at
  // once.
  for (const char* name : {"vasT", "vasTID"})
    home_.Window()->findChild<grid::SheetGridView*>(name)->Grid().SetTextTips(enabled, delay);
}

void DataPage::mnuNavComponent_Click(int index) {
  if (index >= 0 && index < static_cast<int>(navEntries_.size()) && !navEntries_[index]->isChecked()) SelectTab(index);
}

void DataPage::cboTypeData_Click(int gridView) {
  if (!m_cselCurrent) return;
  m_cselCurrent->SetSpreadSheetView(gridView);
  UpdateFilterStateForView();
}

// --- The two pages ---

// The entries and buttons that belong to one page only. A database is open whenever the data
// page has been shown, so its File entries are given back with the home page.
void DataPage::EnablePageEntries(bool dataPage) {
  for (const char* entry : {"mnuFileItem(3)", "mnuFileItem(4)", "mnuFileItem(5)", "mnuFileAddRememberSettingsByScenario",
                            "keyOpenDatabase"})
    MenuEntry(entry)->setEnabled(!dataPage);
  MenuEntry("keySort")->setEnabled(false);
  for (const char* entry : {"keyHome", "keyChart", "keyExcel", "keyExcelExport", "keyFilter", "keyFilterForm",
                            "mnuToolsFilterByForm", "mnuToolsFilter", "mnuToolsChart", "mnuToolsChartExcel",
                            "mnuToolsExport"})
    MenuEntry(entry)->setEnabled(dataPage);
  // The two directions are not mirror images: the region and batch buttons are hidden here but not
  // shown again, and the row memory entry is turned off but not on.
  if (dataPage) {
    for (const char* button : {"cmdRegionManagement", "cmdBatchManagement"}) Control(button)->setVisible(false);
  } else {
    MenuEntry("mnuToolsAddRowComboMemory")->setEnabled(false);
  }
  for (const char* control : {"cboHomeBrowseWhere", "cmdRegionsSubset", "cboHomeDisplayWhat", "cboDisplayParams"})
    Control(control)->setVisible(dataPage);
}

// The items display combo: "Items: All", disabled, in the Results mode; the data modes' choice
// otherwise. Setting its entry counts as choosing it.
void DataPage::SetItemsDisplayCombo() {
  QComboBox* combo = Combo(*this, "cboHomeDisplayWhat");
  const bool results = DataMode() == kResults;
  // In the Results mode index 1 is shown without being stored, so the data modes' choice is still
  // there afterwards. In the data modes the index equals the stored option, and
  // cboHomeDisplayWhat_Click returns at once.
  combo->setEnabled(!results);
  combo->setCurrentIndex(results ? 1 : Selection().ItemsDisplayOption());
  cboHomeDisplayWhat_Click();
}

void DataPage::FillDisplayParamsCombo() {
  QComboBox* combo = Combo(*this, "cboDisplayParams");
  // While this is false, cboDisplayParams_Click does not show the tab again, so setting the index
  // below cannot start a reload.
  m_bDisplayParamsReady = false;
  Suppressed(*this, [&] {
    combo->clear();
    for (const std::string& entry : DisplayParamsEntries(DataMode()))
      combo->addItem(QString::fromStdString(entry));
  });
  combo->setCurrentIndex(Selection().ParamsDisplayMode());
  combo->setEnabled(true);
  m_bDisplayParamsReady = true;
}

void DataPage::ShowHomeOrDataPage(int iMode, bool vTabHint) {
  EnablePageEntries(true);
  // Has to be read before SetDataMode replaces it, for the comparison below.
  const int oldMode = DataMode();
  SetDataMode(iMode);
  SetItemsDisplayCombo();
  FillDisplayParamsCombo();
  Control("mfraHome")->setVisible(false);
  tabs_->setVisible(true);
  // Coming back from the home page to the same mode keeps the lists: after Browse Data the mode is
  // -2, and 2 equals -(-2). Opening Results (3) from there clears them.
  if (iMode != -oldMode) ClearItems();

  QApplication::processEvents();
  // Without the hint, Results goes to the tab of "R". Otherwise the selected tab is shown again,
  // or the tab of "T" if the data page has not been shown before.
  if (iMode == kResults && !vTabHint) {
    SelectTab(FindTabNo("R"));
    m_bDataPageShown = true;
  } else if (m_bDataPageShown) {
    ShowSelectedTabAgain();
  } else {
    SelectTab(FindTabNo("T"));
    m_bDataPageShown = true;
  }
  FillBrowseWhereCombo();
  UpdateMenus();
}

void DataPage::mnuNavigateHome_Click() {
  // The mode is negated rather than reset, so that ShowHomeOrDataPage can tell whether the same
  // mode is opened again.
  SetDataMode(-DataMode());
  tabs_->setVisible(false);
  Control("fraData")->setVisible(false);
  QWidget* home = Control("mfraHome");
  home->setVisible(true);
  home->setFocus();
  EnablePageEntries(false);
  home_.UnloadRES();
  UpdateMenus();
  home_.RefreshModifyDates();
}

// --- The home page's data buttons ---

void DataPage::cmdHomeDataEdit_Click() {
  if (home_.EditableScenarioMarked()) {
    ShowHomeOrDataPage(kEditData);
  } else {
    Services().Prompt().Say(
        "You have not selected a scenario to edit, please double click on the desired scenario and try again!",
        ui::Buttons::OK, ui::Icon::Information);
  }
}

void DataPage::cmdHomeDataBrowse_Click() { ShowHomeOrDataPage(kBrowseData); }

void DataPage::cmdHomeResults_Click() { ShowHomeOrDataPage(kResults); }

void DataPage::cmdHomeResultsData_Click() { ShowHomeOrDataPage(kResults, true); }

// --- The combos of the data page ---

void DataPage::FillBrowseWhereCombo() {
  const scenarios::Selection& selection = Selection();
  QComboBox* combo = Combo(*this, "cboHomeBrowseWhere");
  // Suppressed because clearing and choosing could otherwise pass for the user's choice and empty
  // the item lists. findData gives -1 for a mode that is not listed, which leaves no entry chosen.
  Suppressed(*this, [&] {
    combo->clear();
    for (const DataModeEntry& entry : BrowseWhereEntries(selection.SelectedScenariosPresent(),
                                                         selection.EditScenarioName(), selection.SelectedCasesPresent()))
      combo->addItem(QString::fromStdString(entry.text), entry.mode);
    combo->setCurrentIndex(combo->findData(DataMode()));
  });
}

void DataPage::cboHomeBrowseWhere_Click() {
  if (SuppressControlEvents) return;
  // The mode is set first because both display combos are filled from it; the lists are emptied
  // before the tab is shown again.
  SetDataMode(Combo(*this, "cboHomeBrowseWhere")->currentData().toInt());
  SetItemsDisplayCombo();
  FillDisplayParamsCombo();
  ClearItems();
  ShowSelectedTabAgain();
  UpdateMenus();
}

void DataPage::cboHomeDisplayWhat_Click() {
  if (SuppressControlEvents) return;
  const int chosen = Combo(*this, "cboHomeDisplayWhat")->currentIndex();
  if (chosen == Selection().ItemsDisplayOption()) return;
  if (DataMode() != kResults) Selection().SetItemsDisplayOption(chosen);
  ClearItems();
  ShowSelectedTabAgain();
}

void DataPage::cboDisplayParams_Click() {
  if (SuppressControlEvents) return;
  const int chosen = Combo(*this, "cboDisplayParams")->currentIndex();
  if (chosen == Selection().ParamsDisplayMode()) return;
  // Stored before the tab is shown again, so that the reload can use the new choice.
  Selection().SetParamsDisplayMode(chosen);
  if (m_bDisplayParamsReady) ShowSelectedTabAgain();
}

}  // namespace selector

#pragma once
// The main window's data page: the tab strip with one tab per component of the open database,
// the item selectors behind the tabs (one per tab and the results selector "R"), the tab change,
// the switch between the home page and the data page, the data modes (Edit Data, Browse Data,
// Results), the display combos and the events of its two data grids. The main window makes one
// for its life and hands it the controls it designed; the page makes the further members of the
// tabs' control arrays.
//
// Controls it works with, by name: the tab strip tabDataTabs, the data page fraData with the item
// panel's member 0 and the grids vasT and vasTID, the home page mfraHome, the combos
// cboHomeBrowseWhere, cboHomeDisplayWhat, cboDisplayParams and cboTypeData, the chooser
// cboChangeGroup(0), the View entries mnuNavComponent(0) and mnuLinkedItem(0), the Edit entry
// mnuEditUnitDefaults(0), and the toolbar, File and Tools entries the page switch sets.

#include <QObject>
#include <QPoint>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "grid/grid_design.h"
#include "selector/data_page_port.h"
#include "selector/grid_page.h"
#include "selector/forms/item_panel.h"

class CSelector;
class CTable;
class frmFilter;
class QAction;
class QTabWidget;
class QTimer;
namespace core {
struct Settings;
}
namespace database {
struct OpenModel;
}
namespace grid {
class SheetGrid;
}
namespace scenarios {
class Selection;
}
namespace services {
struct Services;
}

namespace selector {

class DataGridListener;
class HomeWindow;

class DataPage : public QObject, public DataPagePort, public GridPage {
  Q_OBJECT

 public:
  explicit DataPage(HomeWindow& home);
  ~DataPage() override;

  // While set, the click handlers of the page's combos and option buttons return at once: set
  // around a change of the controls made by the program, not by the user.
  bool SuppressControlEvents = false;
  // The designed places of the two data grids, which the main window records at start-up.
  grid::GridDesignGeometry GridDesign;

  // What the page and its selectors work on, as the main window holds them: the open model
  // (raises error 91 while none is open), the settings, the selection and the services.
  database::OpenModel& Model() const override;
  const core::Settings& ProgramSettings() const;
  scenarios::Selection& Selection() const;
  services::Services& Services() const;
  // The data mode shown: 0 none, 1 Edit Data, 2 Browse Data, 3 Results; the negative of the mode
  // while the home page is shown after it.
  int DataMode() const override { return dataMode_; }
  void SetDataMode(int mode) { dataMode_ = mode; }

  // --- Tabs and selectors of the open database ---
  // Builds the tabs, the View entries, the Unit Defaults entries and a selector for every tab,
  // then the results selector. A failure stops the building with the message "Error in
  // SetupTabsAndCsels: ..."; what was built stays.
  void BuildTabsAndSelectors();
  CSelector* GetCsel(std::string_view sComponent) const override;
  // The tab position of the component's selector (for "R" the parameter tab's); raises when none.
  int FindTabNo(std::string_view sComponent) const;
  // Empties every selector's list.
  void ClearItems();
  // Shows the component's tab and selects the item in its list.
  void ChangeItemByName(const std::string& sComponent, const std::string& sItem);
  std::string CurrentItem() const;
  CSelector* Current() const override { return m_cselCurrent; }
  CTable* CurrentTS() const { return m_ctblTS; }
  CTable* CurrentTID() const { return m_ctblTID; }
  const std::vector<std::unique_ptr<CSelector>>& Selectors() const { return m_colCsels; }
  int LastComponentTabPosition() const { return lastComponentTabPosition_; }
  // The component of each tab position; a special tab's entry follows its chooser.
  const std::vector<std::string>& TabComponents() const { return m_asTabComponents; }
  // The position of the selected tab; -1 until a tab has been chosen since the tabs were built.
  int SelectedTab() const;
  // The special tabs' choosers, cboChangeGroup(k).
  const std::vector<QComboBox*>& Choosers() const { return choosers_; }

  // --- Tab change, page and modes ---
  void ShowComponentTab(int iTab, int iPrevTab);
  // The data page in mode iMode (1, 2 or 3); with vTabHint the Results mode keeps the current tab.
  void ShowHomeOrDataPage(int iMode, bool vTabHint = false);
  void FillBrowseWhereCombo();
  void cboHomeBrowseWhere_Click();
  void cboHomeDisplayWhat_Click();
  void cboDisplayParams_Click();
  // The filter button and captions for the current tab's filter and grid view.
  void UpdateFilterStateForView();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 public:
  // --- DataPagePort: the main window's commands and facts ---
  void RestoreDroppedDown() override;
  std::optional<SelectorFacts> CurrentSelectorFacts() const override;
  void ApplyGridTextTips(bool enabled, int delay) override;
  void cmdHomeDataEdit_Click() override;
  void cmdHomeDataBrowse_Click() override;
  void cmdHomeResults_Click() override;
  void cmdHomeResultsData_Click() override;
  void mnuNavigateHome_Click() override;
  void mnuNavComponent_Click(int index) override;
  void mnuLinkedItem_Click(int index) override;
  void mnuViewRefresh_Click() override;
  void cboTypeData_Click(int gridView) override;
  void cmdEnhanceSubsetItems_Click() override;
  void cmdEditNamedFilter_Click() override;
  void MarkAllSelectorsDirty() override;
  void MarkComponentSelectorsDirty(const std::string& component) override;
  void ChangeCurrentGroup() override;
  void SetupTabsAndCsels() override;
  void cmdItemInfo_Click() override;
  std::optional<ParameterInformation> GetClusterInfo2() override;
  int SelectAllItems(bool prompt) override;
  std::optional<PrintoutInputs> CurrentTabPrintoutInputs() override;
  void AfterRegionManagement(bool rebuildLists, bool regionAdded) override;
  void ReloadCurrentSelection() override;

  // --- GridPage: the grid commands ---
  GridTarget* TimeSeriesGrid() override;
  GridTarget* TimeIndependentGrid() override;
  SelectorState* CurrentSelector() override;
  SelectorState* FindSelector(std::string_view component) override;
  int DataFrameInnerHeight() override;
  void SetFilterApplied(bool applied, bool reload) override;
  ui::Answer CountSpreadRecordsReturnedAndPromptUser(const std::string& question, ui::Buttons buttons,
                                                     int defaultButton, ui::Answer within) override;
  void ShowFilterState(bool applied) override;
  void SetFilterButtonPressed(bool pressed) override;
  std::string ToolsFilterCaption() override;
  GridFocus FocusedGrid() override;
  std::optional<FilterFormResult> ShowFilterForm(bool selectAll) override;
  void SelectAllItems() override;
  void ToggleAddRowComboMemory() override;

  // --- The item lists' events ---
  // The delay between clicks in an item list and the selection's update: single-shot, stopped
  // until a click starts it.
  QTimer& ItemDelayTimer() { return *tmrItemDelay_; }
  void lvItems_MouseUp(const QPoint& position, Qt::KeyboardModifiers modifiers);
  void lvItems_KeyDown(int key);
  void tmrItemDelay_Timer();
  void cboChangeGroup_Click(int index);

  // --- What the selectors ask of the main window ---
  QWidget* Control(const char* name) const;
  QAction* MenuEntry(const std::string& name) const;
  // Entry k of the "&Subset Parameters" menu, made when `create` and missing; entries are never
  // removed. nullptr when missing and not made.
  QAction* LinkedItem(int k, bool create);
  int LinkedItemCount() const { return static_cast<int>(linkedItems_.size()); }
  void UpdateMenus();
  void Repaint() override;

 private:
  void CreateSelectorForTab(const std::string& component, const ItemPanel& panel, QComboBox* chooser,
                            bool hasDefaultUnits, int parentsTabIndex);
  void UnloadRunTimeMembers();
  CSelector* GetCselForTab(int iTab) const;
  void SelectTab(int position);
  void tabDataTabs_CurrentChanged(int index);
  void ShowSelectedTabAgain();
  void SetItemsDisplayCombo();
  void FillDisplayParamsCombo();
  void EnablePageEntries(bool dataPage);
  QAction* AddMenuMember(std::vector<QAction*>& members);
  QComboBox* AddChooser();
  void ConnectCheckedEntry(QAction* entry, const char* handlerName, const std::function<void()>& handler);
  void ConnectUnitDefaultsEntry(QAction* entry);
  // The events of a selector's item panel; every handler works on the current selector.
  void ConnectItemPanel(const ItemPanel& panel);
  void ConnectChooser(QComboBox* chooser, int index);

  HomeWindow& home_;
  int dataMode_ = 0;
  QTimer* tmrItemDelay_;
  QTabWidget* tabs_;
  std::vector<ItemPanel> panels_;
  std::vector<QComboBox*> choosers_;
  std::vector<QAction*> navEntries_;
  std::vector<QAction*> unitDefaultEntries_;
  std::vector<QAction*> linkedItems_;

  std::vector<std::unique_ptr<CSelector>> m_colCsels;
  std::unique_ptr<frmFilter> filterForm_;  // made when first shown, kept for the program's run
  CSelector* m_cselCurrent = nullptr;
  CTable* m_ctblTS = nullptr;
  CTable* m_ctblTID = nullptr;
  std::vector<std::string> m_asTabComponents;
  int lastComponentTabPosition_ = -1;
  int m_iPrevTabIndex = 5;
  int currentTab_ = -1;        // the tab strip's selection as the tab change last saw it
  bool tabChosen_ = false;     // a tab has been chosen since the tabs were built
  std::string m_sItemToSelect;
  bool m_bDataPageShown = false;
  bool m_bDisplayParamsReady = true;
  // What the page hears of its grids vasT and vasTID; the last member, so that the grids are quiet
  // while the others end.
  std::array<std::unique_ptr<DataGridListener>, 2> gridListeners_;
};

}  // namespace selector

#pragma once
// The item selector of one data tab: the tab's item panel (item list, groups, cluster and
// filter-type combos, the Sets/Named option buttons, the chooser of a special tab), its two grid
// controllers, and what it does when the database is opened, when its tab is left or shown, when
// the cluster or the items filter changes. One per tab, made when a database is opened, plus the
// results selector "R" that the parameter tab shows in the Results mode.

#include <QFont>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "selector/paramgrid/grid_controller.h"
#include "platform/prompt/prompt.h"
#include "selector/forms/item_panel.h"
#include "selector/item_list_query.h"
#include "selector/parameter_information.h"
#include "selector/printout_inputs.h"
#include "selector/selector_state.h"

class QLabel;
class QMenu;
class QPoint;
class QTimer;
class QTreeWidgetItem;

namespace selector {
class DataPage;
}

class CSelector : public selector::SelectorState {
 public:
  // Binds the selector to its tab's controls (`cboChangeGroup` only on a special tab); nothing is
  // read from the database and no control changes.
  CSelector(selector::DataPage& frmHome, const selector::ItemPanel& panel, QComboBox* cboChangeGroup,
            QComboBox* cboTypeData, const std::string& sComponent, bool bHasDefaultUnits, int iParentsTabIndex);
  ~CSelector() override;

  // The tab's controls.
  QComboBox* m_cboChangeGroup;
  QComboBox* m_cboGroups;
  QComboBox* m_cboFilterType;
  QGroupBox* m_fraItemsFilter;
  QRadioButton* m_optSetsFilter;
  QRadioButton* m_optNamedFilter;
  QTreeWidget* mlvItems;
  QComboBox* m_cboCluster;  // entries: four blanks and a description; item data the cluster number

  // --- Grid controllers ---
  // Files the controller under its id and tells it its selector; an id already filed raises 457.
  void AddTable(std::unique_ptr<CTable> table);
  // Drops the controller filed under the id; nothing when there is none.
  void RemoveTable(std::string_view id);
  // The controller whose id is the name exactly (letter case counts); nullptr when none.
  CTable* FindCtable(std::string_view sTableName) const override;
  const std::vector<std::unique_ptr<CTable>>& Tables() const { return m_colCTables; }
  // The number of the first cluster entry (not the chosen one); 0 when there is none.
  std::int16_t Cluster() const;

  // --- The database, the tab and the cluster ---
  // Takes in the newly opened database: filter type Sets, the first set, the tab's clusters with
  // the first chosen, the grids told of both, the list's columns; ends with the controls hidden.
  // A tab other than the parameter tab without clusters raises.
  void ChangeDatabase();
  bool InitializeItemFilterOptionButtons();
  // Hides the tab's controls and gives an enlarged grid its place back.
  void BeforeChangeTab();
  // Shows the tab's controls, rebuilds the list when it is out of date (selecting vItem), else
  // reapplies the selection or selects vItem, and describes the tab's clusters in the cluster menu.
  void ChangeTab(const std::optional<std::string>& vItem = std::nullopt);
  // The cluster chosen in the combo: both grids switch to it and reload, unless it is the one
  // applied.
  void ChangePage();
  // Chooses cluster entry k in the combo and applies it to both grids and the cluster menu's check
  // without reloading them: for a caller that reloads them next.
  void ChooseClusterEntry(int k);
  // Empties the list; with vAlreadyBuilt_m_rsItems the items query just built stays open.
  void ClearItems(bool vAlreadyBuilt_m_rsItems = false);
  void SetupListHeaders(QTreeWidget* lvList);
  void RefreshLV();
  // Switches the list between its own height and the whole height of the data page.
  void ToggleSize();
  // Sets the item popup's copy, move and region entries for this tab and shows it at the point;
  // the chosen entry's command has run when it returns.
  void MouseDown(QMenu& popup, const QPoint& globalPosition);
  bool DroppedDown() const { return mbDroppedDown; }
  void SetDroppedDown(bool droppedDown);
  void CopyParameterToEditableScenario();

  // --- The grids shown ---
  // Stores the view for the current data mode (1 and 2 as given, anything else 0) and shows it.
  void SetSpreadSheetView(int view);
  // vasT alone (0), vasTID alone (1) or both (2), and the grid-view combo on that entry.
  void ShowSpreadsForDisplayMode(int view);

  // --- The items filter: Sets or Named ---
  void SetEnablingForSetsAndNamedFilterButtons();
  void ToggleToAlternateFilterType();
  bool PopulateGroupsComboWithSetsFilters(bool bInitializeListIndexTo0);
  void SelectItemInSetsFilterGroupsCombo(std::int32_t lItemDataFlag);
  bool PopulateGroupsComboWithNamedFilters();
  void SelectItemInNamedFilterGroupsCombo(const std::string& sNamedGroupsNamePart);
  // "Sets Filter..." and "Named Filter...".
  void EnhanceSubsetItems();
  void EditNamedFilter();

  // --- The item list ---
  // Rebuilds the list for the chosen set or filter, the regions filter, the selected scenarios
  // (cases in Results) and the sort order, then selects vItem, else the current item again, else
  // the first row. The list query stays open for the later steps.
  void ChangeGroup(const std::optional<std::string>& vItem = std::nullopt);
  // The item buttons for the tab, the mode, the filter entry and the current item.
  void UpdateItemButtonsEnabling();
  // After an item dialog changed an item's sets: each grid adds the compulsory rows of the new
  // sets and deletes the rows the new sets no longer allow. False when a grid could not add its
  // rows (it has told the user).
  bool UpdateTablesForChangedGroupFlags(const std::string& item, const std::string& region, std::int32_t newFlags,
                                        std::int32_t initialFlags, const std::string& capUnit);
  // Moves the list query to the row of the item and region (no item: the list's current row),
  // in Edit Data the edited scenario's row when there is one; false when the list has no rows or
  // no current row. `found` tells whether such a row was found.
  bool PositionItemsRecordset(const std::string& item, const std::string& region, bool& found);
  // Opens the list query again for the filter entry, regions, scenarios (cases) and sort order,
  // after its rows changed under it; the list itself stays as it is.
  void ReopenItemsRecordset();
  // Reloads both grids for the selection, with the current row's set flags.
  void ReloadGrids();
  // Shows the "M" marks of the items edited since they were last shown, without a rebuild.
  void DisplayModifiedItemIndicators() override;
  // Collects the selected rows (every row when `takeEveryRow`) into the selection; false when
  // none was taken.
  bool CollectSelectedItems(bool takeEveryRow);
  // A click on the list's column header (1-based): item first or region first.
  void ColumnClick(int intColNumber);
  bool IsCurrentItemLibraryTechnology() const;
  bool SortByRegion() const { return mbSortByRegion; }
  bool HasItems() const { return mbHasItems; }
  const std::optional<dao::Recordset>& ItemsRecordset() const { return m_rsItems; }
  std::optional<dao::Recordset>& ItemsRecordset() { return m_rsItems; }
  // Set by the item dialog's result handling: the next build selects the current item in all its
  // regions.
  bool mbSelectNewItemInAllRegions = false;

  // --- The selection ---
  // A click (`keyClick`: a key) in the list: the selection is applied when the delay runs out,
  // 1000 ms after a key, 20 ms after a mouse click; a further click starts the delay again.
  void ItemClick(QTimer& tmrDelay, bool keyClick);
  // Collects the list's selection, with `bMessageNeededOnNumberOfItemsInLV` within the selection
  // limits (not in Results), reloads both grids, writes the item label and sets the buttons.
  void UpdateLVSelection(bool bMessageNeededOnNumberOfItemsInLV);
  // Selects the row of the key alone; when it is missing and `switchGroupWhenMissing`, the filter's
  // first entry is chosen and the list rebuilt for the key. False when the row was not there.
  bool SelectSingleLVItem(const std::string& item, bool switchGroupWhenMissing);
  // Selects the row at the 1-based position alone; false when there is none.
  bool SelectListItemByIndex(int position);
  // Selects the current item in each of its regions but _GLOBAL; its own row becomes the current row.
  void SelectCurrentItemInAllRegions();
  // Every row, within the limits and with the rows question when `prompt`; true when the caller
  // is to open the time-series and time-independent filter form instead.
  bool SelectAllItems(bool prompt);
  // The rows both grids would show for the condition; above MaxRecordsToDisplay the question with
  // the caller's buttons and 1-based default button, whose answer is returned; else `answerWithin`.
  ui::Answer CountSpreadRecordsReturnedAndPromptUser(const std::string& question, ui::Buttons buttons,
                                                     ui::Answer answerWithin, const dao::BoundSql& condition,
                                                     int defaultButton = 1);
  // After a build, the first Shift click selects from the current item to the clicked row.
  void CheckAndFixLVBug(Qt::KeyboardModifiers shift);
  // The grid filter of the current data mode; setting it reloads the grids unless
  // DisableFilterRefresh.
  void SetFilterApplied(bool applied);
  // The flag word of the filter combo's entry; -1 without one.
  std::int32_t Group() const;

  // What the selector asks of its grids: how many rows one would show for a condition, and a
  // reload with the current item's set flags. Tests put their own in.
  struct GridRequests {
    std::function<long long(CTable&, const dao::BoundSql&)> countRows;
    std::function<void(CTable&, const dao::Value& groupFlags, bool fromTradeTab)> reload;
  };
  GridRequests m_gridRequests;

  // Chooses cluster entry k from the cluster menu; the entry shown already changes nothing.
  void ChangePageByMenu(int k);

  // --- Parameter applicability ---
  // Rewrites the marks (the first two characters) of the selected cluster entry, or of all, for
  // the current item and selection. Nothing on a parameter tab or, beyond blanking the marks when
  // there is no current item, in a database with the library-region tables.
  void UpdateCombo2(bool bCurrentOnly) override;
  // The mark of the cluster for the current item and selection.
  std::string GetClusterGroupInfo(int nCluster);
  // The "?" information for the current item and the selected cluster; none after a message.
  std::optional<selector::ParameterInformation> GetClusterInfo2();
  // "Sets?": the current item and its displayed sets in a message.
  void GetItemInfo();
  bool IsCommodityItem(const std::string& sRegion, const std::string& sItem) const;
  // After a process edit on the process tab: a changed capacity unit of a process outside the set
  // SRCENCP goes to the time-independent grid.
  void PropagateCapUnitChange(const std::string& sItem, const std::string& sRegion, std::int32_t lGroupFlags,
                              const std::string& sCapUnitValue, const std::string& sIniCapUnitValue);

  // What the item-subset and item-data printouts read of the tab and the program-wide state.
  selector::PrintoutInputs PrintoutInputsOfTab() const;

 private:
  // The combo's chosen cluster given to both grids (not reloaded) and the menu's check; false when
  // it is the one applied already.
  bool ApplyChosenCluster();
  // The open model's database.
  dao::Database& Db() const;
  bool IsSetsFilterChosen() const;
  std::string GetFilterNameOfComboEntry(const QComboBox* combo, int index) const;
  void HideTabControls();
  void ShowClusterMenu();
  dao::Value CurrentGroupFlags() const;
  selector::ApplicabilityInputs ApplicabilityOfCurrentItem() const;
  void SetClusterMark(int entry, const std::string& mark);
  selector::ItemListInputs ListInputs() const;
  void FillItemList(const selector::ItemListInputs& inputs);
  void FinishBuild();
  int MarkColumn() const;
  void ReselectCurrentItemOnly();
  void ShowAbsoluteSelectLimitMessage(bool selectAll) const;
  bool PromptSelectLimitExceeded(bool selectAll) const;
  // The list query of the filter entry: none without an entry; a named filter's raises when its
  // query cannot be built, and is empty when the filter selects nothing.
  std::optional<dao::BoundSql> ListQuery(const selector::ItemListInputs& inputs);
  void WriteItemLabel();

  // The prompt of the data page's services, which every message of the selector goes through.
  ui::Prompt& Prompt() const;

  selector::DataPage& m_frmHome;
  QComboBox* m_cboTypeData;
  std::vector<std::unique_ptr<CTable>> m_colCTables;

  // The controls that every tab shares.
  QWidget* m_fraItem;
  QWidget* m_cmdItemInfo;
  QWidget* m_cmdClusterInfo;
  QLabel* m_lblItemName;
  QTreeWidgetItem* mliCurrentItem = nullptr;
  QFont m_groupsFont;  // the groups combo's own font; Named entries use a fixed-pitch one

  bool mbDroppedDown = false;
  bool mbSortByRegion = false;
  int mvItemsListHeight;  // pixels: the list's own height
};

#pragma once
// The item selector of one data tab: the tab's item panel (item list, groups, cluster and
// filter-type combos, the Sets/Named option buttons, the chooser of a special tab), its two grid
// controllers, and what it does when the database is opened, when its tab is left or shown, when
// the cluster or the items filter changes. One per tab, made when a database is opened, plus the
// results selector "R" that the parameter tab shows in the Results mode.

#include <QFont>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "grid/grid_controller.h"
#include "selector/forms/item_panel.h"
#include "selector/selector_state.h"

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
  // Files the controller under its id and tells it its selector.
  void AddTable(std::unique_ptr<CTable> table);
  // The controller whose id is the name exactly (letter case counts); nullptr when none.
  CTable* FindCtable(std::string_view sTableName) const;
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
  // The cluster chosen in the combo: both grids switch to it, unless it is the one applied.
  void ChangePage();
  // Empties the list; with vAlreadyBuilt_m_rsItems the items query just built stays open.
  void ClearItems(bool vAlreadyBuilt_m_rsItems = false);
  void SetupListHeaders(QTreeWidget* lvList);
  void RefreshLV();
  // Switches the list between its own height and the whole height of the data page.
  void ToggleSize();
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

  // --- Taken over by the item lists and the selection ---
  // Rebuilds the list for the chosen set or filter, selecting vItem.
  void ChangeGroup(const std::optional<std::string>& vItem = std::nullopt);
  // Shows the "M" marks of the items edited since they were last shown.
  void DisplayModifiedItemIndicators();
  // Takes the list's selection and reloads the grids.
  void UpdateLVSelection(bool bMessageNeededOnNumberOfItemsInLV);
  // Selects the item alone.
  void SelectSingleLVItem(const std::string& item, bool switchGroupWhenMissing);
  // Chooses cluster entry k from the cluster menu.
  void ChangePageByMenu(int k);

 private:
  bool IsSetsFilterChosen() const;
  std::string GetFilterNameOfComboEntry(const QComboBox* combo, int index) const;
  void HideTabControls();
  void ShowClusterMenu();
  dao::Value CurrentGroupFlags() const;

  selector::DataPage& m_frmHome;
  QComboBox* m_cboTypeData;
  std::vector<std::unique_ptr<CTable>> m_colCTables;

  // The controls that every tab shares.
  QWidget* m_fraItem;
  QWidget* m_cmdItemInfo;
  QWidget* m_cmdClusterInfo;
  QFont m_groupsFont;  // the groups combo's own font; Named entries use a fixed-pitch one

  bool mbDroppedDown = false;
  int mvItemsListHeight;  // pixels: the list's own height
};

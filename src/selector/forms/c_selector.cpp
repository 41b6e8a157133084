// The selector's grid controllers, and what it does when a database is opened, when its tab is
// left or shown, when the cluster changes, and with its list's size and columns.
#include "selector/forms/c_selector.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QTreeWidget>

#include <exception>

#include "core/settings.h"
#include "database/open_model.h"
#include "platform/dao/db_error.h"
#include "platform/prompt/prompt.h"
#include "platform/qtprompt/dialog_values.h"
#include "scenarios/selection/selection.h"
#include "selector/forms/data_page.h"
#include "selector/item_popup_entries.h"
#include "selector/tab_clusters.h"
#include "services/services.h"
#include "widgets/list_columns.h"
#include "widgets/twips.h"

namespace {

// The old runtime's error for a list index that the combo does not hold.
constexpr int kInvalidPropertyValue = 380;
// Background of the item list while no region filter narrows it; ClearItems uses the filter colour
// otherwise.
constexpr unsigned kWhite = 0xFFFFFF;
constexpr int kListMarginTwips = 30;

}  // namespace

// The base class receives a function for the data mode, not a value, so it gets the page's mode at
// the moment it asks. The page is held by reference and must outlive the selector.
CSelector::CSelector(selector::DataPage& frmHome, const selector::ItemPanel& panel, QComboBox* cboChangeGroup,
                     QComboBox* cboTypeData, const std::string& sComponent, bool bHasDefaultUnits,
                     int iParentsTabIndex)
    : SelectorState(sComponent, frmHome.ProgramSettings().Family, bHasDefaultUnits, iParentsTabIndex,
                    [&frmHome] { return frmHome.DataMode(); }),
      m_cboChangeGroup(cboChangeGroup),
      m_cboGroups(panel.cboGroups),
      m_cboFilterType(panel.cboFilterType),
      m_fraItemsFilter(panel.fraItemsFilter),
      m_optSetsFilter(panel.optSetsFilter),
      m_optNamedFilter(panel.optNamedFilter),
      mlvItems(panel.lvItems),
      m_cboCluster(panel.cboCluster),
      m_frmHome(frmHome),
      m_cboTypeData(cboTypeData),
      m_fraItem(frmHome.Control("fraItem")),
      m_cmdItemInfo(frmHome.Control("cmdItemInfo")),
      m_cmdClusterInfo(frmHome.Control("cmdClusterInfo")),
      m_lblItemName(qobject_cast<QLabel*>(frmHome.Control("lblItemName"))),
      m_groupsFont(panel.cboGroups->font()),
      mvItemsListHeight(panel.lvItems->height()) {
  m_gridRequests.countRows = [](CTable& table, const dao::BoundSql& condition) {
    return table.Source().CountNumberOfRowsFromSpreadRecordSource(condition);
  };
  // On the trade tab the given set flags are not passed on; the grid gets an empty value and a
  // true third argument instead.
  m_gridRequests.reload = [](CTable& table, const dao::Value& groupFlags, bool fromTradeTab) {
    if (fromTradeTab)
      table.ChangeItem({}, false, true);
    else
      table.ChangeItem(groupFlags);
  };
}

CSelector::~CSelector() = default;

dao::Database& CSelector::Db() const { return database::DatabaseOf(m_frmHome.Model()); }

// --- Grid controllers ---

void CSelector::AddTable(std::unique_ptr<CTable> table) {
  // Checked before AddToSelector, so a refused controller is never tied to this selector. It is
  // destroyed as the exception leaves, because the function owns it.
  if (FindCtable(table->id()))
    throw dao::DbError(dao::err::kDuplicateCollectionKey,
                       "This key is already associated with an element of this collection", table->id());
  table->AddToSelector(Component(), this);
  m_colCTables.push_back(std::move(table));
}

void CSelector::RemoveTable(std::string_view id) {
  // Erasing destroys the controller, so a pointer obtained earlier from FindCtable is invalid
  // afterwards.
  std::erase_if(m_colCTables, [id](const std::unique_ptr<CTable>& table) { return table->id() == id; });
}

CTable* CSelector::FindCtable(std::string_view sTableName) const {
  for (const auto& table : m_colCTables)
    if (table->id() == sTableName) return table.get();
  return nullptr;
}

std::int16_t CSelector::Cluster() const {
  return m_cboCluster->count() > 0 ? static_cast<std::int16_t>(m_cboCluster->itemData(0).toInt()) : 0;
}

// --- The database ---

void CSelector::ChangeDatabase() {
  TakeComponentTexts(m_frmHome.Model());
  InitializeItemFilterOptionButtons();
  SetEnablingForSetsAndNamedFilterButtons();
  // Without a groups list the work stops here: the clusters, the grids and the list headers are
  // not brought up to date.
  if (!PopulateGroupsComboWithSetsFilters(true)) {
    HideTabControls();  // made visible with the tab, they would lie over the other tabs' controls
    return;
  }
  ClearItems();
  if (!IsOnParameterTab()) {
    m_cboCluster->clear();
    for (const selector::TabCluster& cluster : selector::ReadTabClusters(Db(), Component()))
      m_cboCluster->addItem(QString::fromStdString(selector::ClusterEntryText(cluster)), cluster.number);
    if (m_cboCluster->count() == 0)
      throw dao::DbError(kInvalidPropertyValue, "Invalid property value: the component has no parameter clusters",
                         Component());
    // The flag marks the index change as made by the program, so that code testing it does not
    // treat the change as the user's choice.
    m_frmHome.SuppressControlEvents = true;
    m_cboCluster->setCurrentIndex(0);
    // Records entry 0 as the one applied, in step with the combo. The loop below gives the grids
    // its cluster number, so ApplyChosenCluster has nothing to do until another entry is chosen.
    m_cboClusterListIndex = 0;
    msItemRegion.clear();
    m_frmHome.SuppressControlEvents = false;
  }
  // The parameter tab has no cluster of its own here and passes 0; other tabs pass the number
  // stored with the first entry, not its index.
  const int cluster = IsOnParameterTab() ? 0 : m_cboCluster->currentData().toInt();
  for (const auto& table : m_colCTables) {
    // Each grid takes in the new database before it is given a cluster of it.
    table->ChangeDatabase();
    table->ChangeCluster(cluster);
  }
  SetupListHeaders(mlvItems);
  BeforeChangeTab();
}

bool CSelector::InitializeItemFilterOptionButtons() {
  m_frmHome.SuppressControlEvents = true;
  m_optSetsFilter->setChecked(true);
  m_optNamedFilter->setChecked(false);
  m_frmHome.SuppressControlEvents = false;
  return true;
}

// --- Leaving and showing the tab ---

void CSelector::HideTabControls() {
  for (QWidget* control : std::initializer_list<QWidget*>{m_cboFilterType, m_fraItemsFilter, m_optSetsFilter,
                                                          m_optNamedFilter, m_cboGroups, mlvItems, m_cboCluster})
    control->setVisible(false);
  // Kept out of the list above because the pointer is null on an ordinary tab.
  if (m_cboChangeGroup) m_cboChangeGroup->setVisible(false);
}

void CSelector::BeforeChangeTab() {
  HideTabControls();
  CTable* timeIndependent = FindCtable("vasTID");
  CTable* timeSeries = FindCtable("vasT");
  // At most one enlarged grid is put back in a call, and vasTID is looked at first; vasT is tried
  // only when vasTID is absent or not enlarged.
  if (timeIndependent && timeIndependent->Place().DroppedDown())
    timeIndependent->Place().SetDroppedDown(false);
  else if (timeSeries && timeSeries->Place().DroppedDown())
    timeSeries->Place().SetDroppedDown(false);
}

// The tab's controls are shown first, then the list is brought up to date by the cheapest route
// that will do, and last come the cluster menu, the item buttons and the focus. The list steps can
// change the current set, so the menus are updated after them.
void CSelector::ChangeTab(const std::optional<std::string>& vItem) {
  const database::OpenModel& openModel = m_frmHome.Model();
  for (QWidget* control : std::initializer_list<QWidget*>{m_fraItemsFilter, m_optSetsFilter, m_optNamedFilter})
    control->setVisible(true);
  m_optNamedFilter->setEnabled(openModel.Flags.RATRULEAware && IsOnTechnologyTab());
  SetEnablingForSetsAndNamedFilterButtons();
  m_cboGroups->setVisible(true);
  for (const char* button : {"cmdEnhanceSubsetItems", "cmdEditNamedFilter"})
    m_frmHome.Control(button)->setVisible(!IsOnGlobalTab());
  mlvItems->setVisible(true);
  mlvItems->raise();
  m_cboCluster->setVisible(true);
  if (m_cboChangeGroup) m_cboChangeGroup->setVisible(true);
  m_frmHome.Repaint();

  // A full rebuild is needed when the list is marked out of date or no items query exists. The
  // trade tab rebuilds on each showing, without vItem; other tabs keep their rows and only refresh
  // marks and selection.
  if (IsDirty() || !m_rsItems) {
    ChangeGroup(vItem);
  } else if (IsOnTradeTab()) {
    ChangeGroup();
  } else {
    if (!mcolRegionItemsModifiedDirty.Empty()) {
      // With a nonzero display option the edited items only get their marks refreshed; with 0 the
      // list is built again.
      if (m_frmHome.Selection().ItemsDisplayOption() != 0)
        DisplayModifiedItemIndicators();
      else
        ChangeGroup();
    }
    // The grids are shared by the tabs: an item the list does not hold leaves them with the last
    // tab's rows unless the tab's own selection is applied again.
    const int shownSet = m_cboGroups->currentIndex();
    // SelectSingleLVItem may switch the combo to its first entry and rebuild the list. If the
    // index moved from, say, 3 to 0, that rebuild has dealt with the selection and nothing more is
    // done; if the item is missing and the index is unchanged, the old selection is applied again.
    if (!vItem || (!SelectSingleLVItem(*vItem, true) && m_cboGroups->currentIndex() == shownSet))
      UpdateLVSelection(false);
  }

  for (QWidget* control : {static_cast<QWidget*>(m_cboCluster), m_cmdClusterInfo, m_frmHome.Control("lblSubset")})
    control->setVisible(!IsOnParameterTab());
  ShowClusterMenu();
  m_cboGroups->setVisible(true);
  mlvItems->setVisible(true);
  m_fraItem->setVisible(!IsOnGlobalTab());
  m_cmdItemInfo->setVisible(!IsOnGlobalTab());
  m_frmHome.UpdateMenus();
  if (!mlvItems->isHidden()) {
    // When a particular item was asked for, the focus stays where it is.
    if (!vItem) mlvItems->setFocus();
    mlvItems->raise();
  }
}

// The "&Subset Parameters" menu describes the tab's clusters: one entry per combo entry, the
// chosen one checked; entries kept from a tab with more clusters are hidden.
void CSelector::ShowClusterMenu() {
  const int clusters = m_cboCluster->count();
  for (int k = 0; k < clusters; ++k) {
    QAction* entry = m_frmHome.LinkedItem(k, true);
    entry->setText(m_cboCluster->itemText(k));
    entry->setChecked(k == m_cboCluster->currentIndex());
    entry->setVisible(true);
  }
  // With 3 clusters and 5 menu entries, entries 0 to 2 are filled above and entries 3 and 4 are
  // hidden here.
  for (int k = clusters; k < m_frmHome.LinkedItemCount(); ++k) m_frmHome.LinkedItem(k, false)->setVisible(false);
}

// --- The cluster ---

dao::Value CSelector::CurrentGroupFlags() const {
  // The flags can be read only from an open query standing on a row; before the first row, past
  // the last or without a query the answer is 0.
  if (m_rsItems && m_rsItems->IsOpen() && !m_rsItems->Bof() && !m_rsItems->Eof()) return m_rsItems->Get("GroupFlags");
  return dao::Value(0);
}

// Compares entry positions, not cluster numbers. The new position is stored before the grids are
// told, so a repeated call for the same entry returns false and changes nothing.
bool CSelector::ApplyChosenCluster() {
  const int chosen = m_cboCluster->currentIndex();
  if (chosen == m_cboClusterListIndex) return false;
  m_cboClusterListIndex = chosen;
  const int cluster = m_cboCluster->itemData(chosen).toInt();
  for (const auto& table : m_colCTables) table->ChangeCluster(cluster);
  // The menu may lack an entry for a combo position, so a null action is skipped.
  for (int k = 0; k < m_cboCluster->count(); ++k)
    if (QAction* entry = m_frmHome.LinkedItem(k, false)) entry->setChecked(k == chosen);
  return true;
}

void CSelector::ChooseClusterEntry(int k) {
  m_cboCluster->setCurrentIndex(k);
  ApplyChosenCluster();
}

void CSelector::ChangePage() {
  // Both halves of the change matter in this order: all grids have the new cluster before the
  // first one reloads, and an unchanged entry costs no reload.
  if (!ApplyChosenCluster()) return;
  ui::BusyCursor busy(Prompt());
  for (const auto& table : m_colCTables) {
    if (IsOnTradeTab())
      table->ChangeItem();
    else
      table->ChangeItem(CurrentGroupFlags());
  }
}

// --- The list ---

void CSelector::ClearItems(bool vAlreadyBuilt_m_rsItems) {
  const database::OpenModel& openModel = m_frmHome.Model();
  // A caller that has just built the query passes true, so only the rows and the selection state
  // are reset. Otherwise the query goes too, and ChangeTab will then rebuild the list because
  // m_rsItems is empty.
  if (!vAlreadyBuilt_m_rsItems) {
    try {
      if (m_rsItems) m_rsItems->Close();
    } catch (const std::exception&) {
      // An items query that cannot be closed is dropped all the same.
    }
    m_rsItems.reset();
  }
  mlvItems->clear();
  // Only the counts are compared: 4 of 6 regions selected gives the filter colour, 6 of 6 gives
  // white.
  const bool regionsFiltered = openModel.gcolSelectedRegions.Count() != openModel.gcolRegions.Count();
  QPalette palette = mlvItems->palette();
  palette.setColor(QPalette::Base,
                   ui::ColourOf(regionsFiltered ? static_cast<unsigned>(m_frmHome.ProgramSettings().Options.GridFilterColor) : kWhite));
  mlvItems->setPalette(palette);
  mlvItems->repaint();
  mcolRegionItemsModifiedDirty.Clear();
  // The tree has deleted its rows, so a click still waiting for its delay and the pointer to the
  // current row must both be dropped; the pointer would otherwise refer to a deleted item.
  mbItemClickPending = false;
  mliCurrentItem = nullptr;
}

// Only the tabs outside the global, trade and parameter cases need both a name and a region
// column, which makes four columns instead of three.
void CSelector::SetupListHeaders(QTreeWidget* lvList) {
  QStringList columns;
  if (IsOnGlobalTab())
    columns = {"Region", "Description", "Status"};
  else if (IsOnTradeTab() || IsOnParameterTab())
    columns = {"Name", "Description", "Status"};
  else
    columns = {"Name", "Region", "Description", "Status"};
  // Set before the labels because setHeaderLabels adds columns when there are too few but does not
  // remove surplus ones; a list going from four columns to three would keep the fourth.
  lvList->setColumnCount(static_cast<int>(columns.size()));
  lvList->setHeaderLabels(columns);
  ListUtils::ResizeListViewColumns(lvList, m_frmHome.Model().ItemNameWidth);
  lvList->repaint();
}

void CSelector::RefreshLV() { ChangeGroup(); }

void CSelector::ToggleSize() {
  SetDroppedDown(!mbDroppedDown);
  mlvItems->setFocus();
}

void CSelector::MouseDown(QMenu& popup, const QPoint& globalPosition) {
  const database::OpenModel& openModel = m_frmHome.Model();
  // The facts are gathered afresh for each popup, so the entries follow the current mode,
  // selection and edited scenario. An entry whose name the popup does not hold is skipped.
  selector::ItemPopupFacts facts;
  facts.component = Component();
  facts.hasItems = HasItems();
  facts.multipleSelected = mbMultipleItemsSelected;
  facts.editData = m_frmHome.DataMode() == selector::kEditData;
  facts.libraryTables = openModel.LibraryRegionDatabase;
  facts.baseEditable = m_frmHome.Selection().EditScenarioName() == "BASE";
  facts.regions = static_cast<int>(openModel.gcolRegions.Count());
  facts.timesFamily = TimesFamily();
  for (const selector::ItemPopupEntry& entry : selector::ItemPopupEntries(facts))
    if (QAction* action = popup.findChild<QAction*>(QString::fromStdString(entry.name))) {
      action->setVisible(entry.visible);
      action->setEnabled(entry.enabled);
    }
  if (QAction* regions = popup.findChild<QAction*>("mnuPopupCopyLocalItemsToRegions"))
    regions->setText("Copy Item(s) from Region to Region(s)...");
  popup.exec(globalPosition);
}

void CSelector::SetDroppedDown(bool droppedDown) {
  mbDroppedDown = droppedDown;
  if (droppedDown) {
    // A data frame 600 pixels high, a list starting at 100 and a margin of 2 pixels leave 498
    // pixels. With no room left the list keeps its size.
    const int room = m_frmHome.Control("fraData")->height() - mlvItems->y() - widgets::Pixels(kListMarginTwips);
    if (room <= 0) return;
    // Saved before the resize, since this is the height that a later call with false restores.
    mvItemsListHeight = mlvItems->height();
    mlvItems->resize(mlvItems->width(), room);
    mlvItems->raise();
  } else {
    mlvItems->resize(mlvItems->width(), mvItemsListHeight);
  }
}

void CSelector::CopyParameterToEditableScenario() {
  if (Component() != "P" || mbMultipleItemsSelected || m_frmHome.DataMode() != selector::kEditData || !mbHasItems)
    return;
  Prompt().Say(
      "The Copy Parameter to Editable Scenario feature is pending.\n\nWhen it is implemented, "
      "this feature will copy all instances of the selected Parameter " +
          msItemRegion + " to the Editable Scenario.",
      ui::Buttons::OK, ui::Icon::Information);
}

// --- The grids shown ---

void CSelector::SetSpreadSheetView(int view) { ShowSpreadsForDisplayMode(StoreSpreadSheetView(view)); }

void CSelector::ShowSpreadsForDisplayMode(int view) {
  // Both controllers must have been added before one of the three known views is shown, because
  // the pointers are used without a check. Each grid is hidden only by the view that names the
  // other one alone.
  CTable* timeSeries = FindCtable("vasT");
  CTable* timeIndependent = FindCtable("vasTID");
  if (view == selector::kTimeSeriesGridOnly || view == selector::kTimeIndependentGridOnly ||
      view == selector::kBothGrids) {
    timeSeries->Place().SetVisible(view != selector::kTimeIndependentGridOnly);
    timeIndependent->Place().SetVisible(view != selector::kTimeSeriesGridOnly);
  }
  m_frmHome.SuppressControlEvents = true;
  // The combo is matched by the view number stored with its entries, so their order does not
  // matter; a number it does not hold leaves no entry selected.
  m_cboTypeData->setCurrentIndex(m_cboTypeData->findData(view));
  m_frmHome.SuppressControlEvents = false;
}

ui::Prompt& CSelector::Prompt() const { return m_frmHome.Services().Prompt(); }

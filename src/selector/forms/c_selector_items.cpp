// The selector's item list: its build from the list query with the "S" and "M" marks, the item
// buttons, the list query positioned on an item, the marks pass after grid edits, and the sort by
// a column click.
#include <QAbstractButton>
#include <QComboBox>
#include <QRadioButton>
#include <QTreeWidget>

#include <exception>

#include "core/error_text.h"
#include "core/settings.h"
#include "database/model_family.h"
#include "database/open_model.h"
#include "filters/items_filter_evaluation.h"
#include "selector/paramgrid/grid_controller.h"
#include "platform/dao/db_error.h"
#include "platform/dao/nocase.h"
#include "platform/prompt/prompt.h"
#include "regions/item_region_key.h"
#include "scenarios/selection/selection.h"
#include "selector/forms/c_selector.h"
#include "selector/forms/data_page.h"
#include "selector/item_buttons.h"
#include "selector/item_list_rows.h"
#include "selector/tab_clusters.h"
#include "widgets/list_views.h"

namespace {

constexpr int kItemIcon = 16;

std::vector<std::string> Names(const dao::KeyedCollection<std::string>& collection) { return collection.Items(); }

}  // namespace

// --- The build ---

selector::ItemListInputs CSelector::ListInputs() const {
  // Gathers in one value the state that the list query and the row reader depend on, so that a
  // rebuild in ChangeGroup and a plain reopening in ReopenItemsRecordset ask for the list in the
  // same way.
  const database::OpenModel& openModel = m_frmHome.Model();
  const scenarios::Selection& selection = m_frmHome.Selection();
  selector::ItemListInputs inputs;
  inputs.component = Component();
  inputs.clusterItemPos = ClusterItemPos();
  inputs.dataMode = m_frmHome.DataMode();
  inputs.itemsDisplayOption = selection.ItemsDisplayOption();
  inputs.flags = m_cboGroups->currentData().toInt();
  inputs.sortByRegion = mbSortByRegion;
  inputs.regions = Names(openModel.gcolSelectedRegions);
  inputs.scenarios = selection.SelectedScenarioNames();
  inputs.cases = selection.SelectedCaseNames();
  inputs.biTradeTabAware = openModel.Flags.BiTradeTabAware;
  inputs.libraryRegionTables = openModel.LibraryRegionDatabase;
  return inputs;
}

// Rebuilds the list for the current combo entry: the entry is remembered, the rows are cleared and
// read again, and one selection is made. A key in vItem takes precedence over the request to
// select a new item in all regions, which in turn precedes the previously current item.
void CSelector::ChangeGroup(const std::optional<std::string>& vItem) {
  ui::BusyCursor busy(Prompt());
  try {
    const bool setsFilter = IsSetsFilterChosen();
    if (setsFilter) {
      mlSetsFilterFlags = m_cboGroups->currentData().toInt();
    } else {
      // Remembered so that ToggleToAlternateFilterType can return to this filter after a spell on
      // Sets.
      msNamedGroupsFilterName = GetFilterNameOfComboEntry(m_cboGroups, m_cboGroups->currentIndex());
      m_frmHome.Selection().SetCurrentNamedFilterName(msNamedGroupsFilterName);
      msNamedGroupsFilterNameAndDesc = m_cboGroups->currentText().toStdString();
    }
    const selector::ItemListInputs inputs = ListInputs();
    ClearItems();
    try {
      // A DbError from building the query or from opening it is caught just below and the build
      // goes on with an empty list. Other exceptions go to the outer handler.
      const std::optional<dao::BoundSql> query = ListQuery(inputs);
      if (query && !query->text.empty()) m_rsItems = Db().OpenDynaset(query->text, query->params);
    } catch (const dao::DbError&) {
      Prompt().Say("ZORVEL-TIMES Process Filter error for Process Filter " + msNamedGroupsFilterName +
                       ".\n\nTo resolve this error, click on the [Named Filter] button, Edit the Process "
                       "Filter and click on [OK], after which applying the Filter should be error-free.",
                   ui::Buttons::OK, ui::Icon::Information);
    }
    // A filter that cannot be applied leaves the list without a query: it ends as an empty list
    // does, with no item current.
    if (!m_rsItems || (m_rsItems->Bof() && m_rsItems->Eof())) {
      m_cmdItemInfo->setEnabled(false);
      m_cmdClusterInfo->setEnabled(false);
      // Must be cleared before UpdateLVSelection, which decides by it whether to position the
      // recordset and which buttons to enable.
      mbHasItems = false;
      UpdateLVSelection(false);
      // This early return bypasses the call at the end of the method, so the build has to be
      // finished here as well.
      FinishBuild();
      return;
    }
    FillItemList(inputs);
    // Reading the rows for the list has moved the recordset, so it is put back on its first row.
    m_rsItems->MoveFirst();
    // Set before any selecting, because PositionItemsRecordset refuses to search while it is
    // false.
    mbHasItems = mlvItems->topLevelItemCount() > 0;
    if (!mbHasItems) {
      UpdateLVSelection(false);
    } else if (vItem) {
      // With true, a key missing from the list makes SelectSingleLVItem switch to the first combo
      // entry and call this method again. That nests once at most, since the switch is made only
      // from an index above 0.
      SelectSingleLVItem(*vItem, true);
    } else if (mbSelectNewItemInAllRegions) {
      SelectCurrentItemInAllRegions();
      // The request holds for one build only; left set, it would spread the selection over all
      // regions at the next build too.
      mbSelectNewItemInAllRegions = false;
    } else if (!SelectSingleLVItem(msItemRegion, false)) {
      SelectListItemByIndex(1);
    }
    UpdateItemButtonsEnabling();
  } catch (const std::exception& error) {
    core::ShowWarning(Prompt(),
                      core::UnexpectedErrorText("CSelector::ChangeGroup", error) + " Please contact Veltrane!");
  }
  // Reached after a caught failure as well, so the list becomes visible again either way.
  FinishBuild();
}

// Yields no query when the combo has no current entry. For a named filter it also stores the
// matching key query in m_sqlItemKeys, so calling it has an effect beyond its result.
std::optional<dao::BoundSql> CSelector::ListQuery(const selector::ItemListInputs& inputs) {
  if (m_cboGroups->currentIndex() < 0) return std::nullopt;
  // The Parameter tab takes the flag-based query even while Named is chosen.
  if (IsSetsFilterChosen() || IsOnParameterTab()) return selector::ItemListQuery(inputs);
  namespace mif = modItemsFilterManagement;
  const int mode = inputs.dataMode == selector::kResults ? mif::kCaseList : mif::kScenarioList;
  const mif::ItemsFilterLists lists{inputs.regions, inputs.scenarios, inputs.cases};
  dao::Database& db = Db();
  const bool newGroup = m_frmHome.Model().Flags.NewGroup;
  bool ok = true;
  dao::BoundSql query = mif::BuildItemsFilterListSQL(Prompt(), db, newGroup, mode, msNamedGroupsFilterName, lists, ok);
  if (ok)
    m_sqlItemKeys =
        mif::BuildItemsFilterUnionSQL(Prompt(), db, newGroup, mode + 2, msNamedGroupsFilterName, true, lists, ok);
  // Thrown as a DbError so that ChangeGroup treats a filter that cannot be built just like one
  // whose query the database rejects.
  if (!ok) throw dao::DbError(dao::err::kSyntaxError, "Items filter " + msNamedGroupsFilterName + " cannot be applied");
  return query;
}

// Runs the list query again without touching the rows shown. The old recordset is released first,
// so an exception leaves none open, and the new one is not positioned on the item that was
// current.
void CSelector::ReopenItemsRecordset() {
  m_rsItems.reset();
  const std::optional<dao::BoundSql> query = ListQuery(ListInputs());
  if (query && !query->text.empty()) m_rsItems = Db().OpenDynaset(query->text, query->params);
}

void CSelector::FillItemList(const selector::ItemListInputs& inputs) {
  // Three states matter: no value means that marks are not computed for this list, an empty set
  // means that they are computed and no row has data, and a filled set names the rows that have
  // some.
  std::optional<selector::KeySet> dataKeys;
  if (selector::MarksComputed(inputs)) {
    if (const auto query = selector::ItemDataQuery(inputs))
      dataKeys = selector::ReadDataKeys(Db(), *query, selector::TabKindOf(Component()));
    else
      dataKeys.emplace();
  }
  QList<QTreeWidgetItem*> items;
  for (const selector::ItemListRow& row :
       selector::ReadItemListRows(*m_rsItems, inputs, dataKeys ? &*dataKeys : nullptr)) {
    QStringList texts;
    for (const std::string& text : row.texts) texts << QString::fromStdString(text);
    auto* item = new QTreeWidgetItem(texts);
    // The key is the row's identity from here on: selecting looks rows up by it, and collecting
    // and positioning split it into item and region.
    ListUtils::SetItemKey(item, row.key);
    ListUtils::SetItemIcon(item, kItemIcon);
    items << item;
  }
  // Added in one call, so the tree is updated once rather than per row; it owns the items from
  // then on.
  mlvItems->addTopLevelItems(items);
}

void CSelector::FinishBuild() {
  mlvItems->setVisible(true);
  SetIsDirty(false);
}

// --- The item buttons ---

void CSelector::UpdateItemButtonsEnabling() {
  // The states depend on the recordset's current row as well as on the selection, so
  // UpdateLVSelection positions the recordset before it calls this.
  selector::ItemButtonFacts facts;
  facts.hasRows = mbHasItems;
  facts.parameterTab = IsOnParameterTab();
  facts.globalTab = IsOnGlobalTab();
  facts.dataMode = m_frmHome.DataMode();
  if (m_cboGroups->currentIndex() >= 0) facts.entryFlags = m_cboGroups->currentData().toInt();
  facts.multipleSelected = mbMultipleItemsSelected;
  // The column is tested for before it is read, because a list query need not deliver
  // ScenarioName.
  if (m_rsItems && !m_rsItems->Bof() && !m_rsItems->Eof() && m_rsItems->FieldIndex("ScenarioName") >= 0)
    facts.currentRowInEditScenario =
        dao::EqualsNoCase(m_rsItems->Get("ScenarioName").TextOr(), m_frmHome.Selection().EditScenarioName());
  const selector::ItemButtonStates buttons = selector::ItemButtonsFor(facts);
  const std::pair<const char*, bool> enabled[] = {
      {"cmdItemInfo", buttons.itemInfo}, {"cmdCreate", buttons.create},      {"cmdEdit", buttons.edit},
      {"cmdBrowse", buttons.browse},     {"cmdDelete", buttons.deleteItems}, {"cmdCopy", buttons.copy},
      {"cmdMove", buttons.move}};
  for (const auto& [name, on] : enabled) m_frmHome.Control(name)->setEnabled(on);
  m_frmHome.Control("cmdEdit")->setVisible(buttons.editVisible);
  m_frmHome.Control("cmdBrowse")->setVisible(buttons.browseVisible);
}

bool CSelector::UpdateTablesForChangedGroupFlags(const std::string& item, const std::string& region,
                                                 std::int32_t newFlags, std::int32_t initialFlags,
                                                 const std::string& capUnit) {
  // Unchanged flags count as success and write nothing.
  if (newFlags == initialFlags) return true;
  const int cluster = Cluster();
  for (const auto& table : Tables()) {
    // The first table whose CreateItem fails ends the loop with false; the tables before it have
    // by then been given the new flags. For each table the item is written before the parameters
    // illegal under the new flags are deleted.
    if (!table->CreateItem(cluster, item, region, newFlags, capUnit)) return false;
    table->AddRow().DeleteIllegalParams(cluster, item, region, newFlags);
  }
  return true;
}

// --- The list query on an item ---

bool CSelector::PositionItemsRecordset(const std::string& item, const std::string& region, bool& found) {
  // The return value tells whether a search was made, and found tells whether it hit a row. An
  // empty item stands for the tree's current row, whose key is used instead.
  found = false;
  if (!mbHasItems || !m_rsItems) return false;
  std::string key = modMultiRegion::MakeItemRegionKey(item, region);
  if (item.empty()) {
    const QTreeWidgetItem* current = mlvItems->currentItem();
    if (!current) return false;
    key = ListUtils::ItemKey(current);
  }
  // On these two tabs the region takes no part in the search, so the item name alone decides.
  const bool itemAlone = IsOnParameterTab() || IsOnTradeTab();
  std::string criteria = "Item = ?";
  // The parameters are positional: each is appended in the same order as its question mark in the
  // criteria.
  dao::Params params{dao::Value(modMultiRegion::GetItemFromItemRegionKey(key))};
  if (!itemAlone) {
    criteria += " AND Region = ?";
    params.emplace_back(modMultiRegion::GetRegionFromItemRegionKey(key));
  }
  const std::string& edited = m_frmHome.Selection().EditScenarioName();
  // An item may have rows in several scenarios. While editing, the row of the edited scenario is
  // preferred, since UpdateItemButtonsEnabling compares the current row's scenario with it; the
  // search below takes the first row in any scenario when there is none.
  if (!IsOnParameterTab() && m_frmHome.DataMode() == selector::kEditData && !edited.empty()) {
    dao::Params withScenario = params;
    withScenario.emplace_back(edited);
    m_rsItems->FindFirst(criteria + " AND ScenarioName = ?", withScenario);
    found = !m_rsItems->NoMatch();
  }
  if (!found) {
    m_rsItems->FindFirst(criteria, params);
    found = !m_rsItems->NoMatch();
  }
  return true;
}

bool CSelector::IsCurrentItemLibraryTechnology() const {
  // The tab is tested first because IsLibraryTechnology is read without asking whether the query
  // delivers that column.
  if (!IsOnTechnologyTab() || !m_rsItems || m_rsItems->Bof() || m_rsItems->Eof()) return false;
  return m_rsItems->Get("IsLibraryTechnology").ToBool();
}

// --- The marks pass ---

int CSelector::MarkColumn() const { return IsOnParameterTab() || IsOnGlobalTab() || IsOnTradeTab() ? 2 : 3; }

// Corrects the marks in place for the edited items alone, which spares a rebuild and keeps the
// selection. The early return leaves the collected keys where they are, for a later pass.
void CSelector::DisplayModifiedItemIndicators() {
  const database::OpenModel& openModel = m_frmHome.Model();
  if (!m_rsItems || mcolRegionItemsModifiedDirty.Empty() || openModel.LibraryRegionDatabase) return;
  const selector::TabKind kind = selector::TabKindOf(Component());
  const std::vector<std::string> keys = mcolRegionItemsModifiedDirty.Items();
  const dao::BoundSql query =
      selector::MarksPassQuery(kind, ClusterItemPos(),
                               modMARKAL_TIMES::FamilyClusterCondition(
                                   m_frmHome.ProgramSettings().Family.ModelFamilyName == core::kTimesFamilyName,
                                   openModel.Flags.BiTradeTabAware, "", false),
                               keys, selector::NonBaseScenarios(m_frmHome.Selection().SelectedScenarioNames()));
  // One query finds which of the edited keys still have data, so the loop below needs no further
  // database access.
  selector::KeySet withData;
  for (dao::Reader rows = Db().OpenReader(query.text, query.params); rows.Next();)
    withData.insert(rows.Get(0).TextOr());
  for (const std::string& key : keys) {
    // Trade rows carry a "TRADE!" prefix that the collected keys lack, so key "X" is looked up as
    // "TRADE!X" in the tree but as plain "X" in withData.
    QTreeWidgetItem* row = ListUtils::FindItemByKey(mlvItems, IsOnTradeTab() ? "TRADE!" + key : key);
    // An edited item need not be in the list now shown, for instance after a change of filter.
    if (!row) continue;
    const std::string mark = row->text(MarkColumn()).toStdString();
    row->setText(MarkColumn(), QString::fromStdString(selector::MarkAfterPass(mark, withData.contains(key))));
  }
  mcolRegionItemsModifiedDirty.Clear();
}

// --- The sort ---

void CSelector::ColumnClick(int intColNumber) {
  const std::optional<bool> byRegion =
      selector::SortByRegionForColumn(selector::TabKindOf(Component()), m_frmHome.Model().Flags.BiTradeTabAware, intColNumber);
  // Columns without a sort meaning and clicks on the order already in force are ignored. The order
  // is an input of the list query, so a real change needs a full ChangeGroup.
  if (!byRegion || *byRegion == mbSortByRegion) return;
  mbSortByRegion = *byRegion;
  ChangeGroup();
}

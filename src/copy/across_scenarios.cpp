/*
 * Copies selected items with their memberships, data rows and trade attributes from one scenario
 * to another in the same database, or deletes them from a scenario. The selection travels as SQL
 * text with its parameters, and its item column is renamed to suit each table queried. A copy
 * writes the memberships in tblSETS first and a deletion removes them last, because the trade
 * attribute steps find their processes through them. Each step shows its own failure and returns
 * false, which stops the steps after it; what earlier steps wrote is not undone here.
 */
#include "copy/across_scenarios.h"

#include <exception>
#include <optional>

#include "copy/copy_failures.h"
#include "platform/dao/recordset.h"

namespace copyitems {

namespace {

// The true-commodity-group test of the commodity-group tab, on one table recordset of tblITEMS
// and one of tblSETS for the whole call.
class TrueCommodityGroups {
 public:
  // Both recordsets stay open for the object's life, so testing many rows costs two seeks at most
  // per row instead of a query each.
  explicit TrueCommodityGroups(dao::Database& db) : items_(db.OpenTable("tblITEMS")), sets_(db.OpenTable("tblSETS")) {}
  bool Is(const dao::Value& region, const dao::Value& item, const std::string& scenario) {
    items_.Seek("=", {region, item});
    // NoMatch is asked before Get because a failed seek leaves no record to read. An item missing
    // from tblITEMS is simply not a group.
    if (items_.NoMatch() || items_.Get("Component") != dao::Value("D")) return false;
    sets_.Seek("=", {scenario, region, item});
    // The flags must equal 3 exactly: 1 or 2 alone fails, and a null counts as 0 and fails too.
    // The scenario matters here, since the same item can carry other flags elsewhere.
    return !sets_.NoMatch() && sets_.Get("GroupFlags").LongOr(0) == 3;
  }

 private:
  dao::Recordset items_;
  dao::Recordset sets_;
};

// An empty result means that no test applies: the copy loops then take every selected row, and the
// two tables are not opened for it.
std::optional<TrueCommodityGroups> GroupTestOf(dao::Database& db, const ScenarioCopyTab& tab) {
  if (!tab.commGroupTab) return std::nullopt;
  return std::make_optional<TrueCommodityGroups>(db);
}

const char* DataTable(bool timeIndependent) { return timeIndependent ? "tblTIDDATA" : "tblTDATA"; }

// The condition that a data row names a selected item-region at any index position that its
// parameter ties to a region: a commodity as a trade link's import side (Region2) or as the
// aggregate of another commodity is one of its rows as much as its own parameters are.
dao::BoundSql NamesSelectedItem(const ScenarioCopyTab& tab, const dao::BoundSql& selection) {
  // The selection's unqualified Region and Item bind to the innermost table, tblITEMS AS Selected,
  // and not to the data row outside the EXISTS.
  const dao::BoundSql selected = SetFilterOf(selection, tab.itemPos);
  // The selection stands once in the text, so its parameters are added once; the six positions
  // below add no placeholders.
  dao::BoundSql sql{"EXISTS (SELECT 1 FROM tblITEMS AS Selected WHERE " + selected.text + " AND (", selected.params};
  for (int n = 1; n <= 6; ++n) {
    const std::string position = std::to_string(n);
    // Component<n>RegionNum says which region column the item at position n belongs to. With
    // Component3RegionNum = 2, Item3 matches only an item selected in the row's Region2. Any other
    // number makes the CASE null, so that position matches nothing.
    sql.text += std::string(n > 1 ? " OR " : "") + "(Selected.Item = TIDorT.Item" + position +
                " AND Selected.Region = (CASE tblPARAMDATA.Component" + position +
                "RegionNum WHEN 1 THEN TIDorT.Region WHEN 2 THEN TIDorT.Region2 END))";
  }
  sql.text += "))";
  return sql;
}

// The source and condition of the scenario's data rows of the selection in the tab's first cluster
// and, for whole items, in its further ones, each cluster's rows found by the items in its own
// index column, and every other row that names them.
dao::BoundSql DataRowsOf(const ScenarioCopyTab& tab, bool timeIndependent, const std::string& scenario,
                         const dao::BoundSql& selection) {
  // The text starts at FROM so that callers can put their own column list or the rowid before it.
  // The bracket opened here keeps all the OR terms within the one scenario. Parameters must be
  // appended in the order of their question marks: scenario, then each cluster's selection and
  // cluster value, then the naming condition.
  dao::BoundSql sql{std::string("FROM ") + DataTable(timeIndependent) +
                        " AS TIDorT INNER JOIN tblPARAMDATA ON TIDorT.Parameter = tblPARAMDATA.Parameter "
                        "WHERE (TIDorT.ScenarioName = ?) AND (",
                    {dao::Value(scenario)}};
  std::vector<ClusterColumn> clusters = {{tab.itemPos, tab.cluster}};
  if (tab.wholeItems) clusters.insert(clusters.end(), tab.furtherClusters.begin(), tab.furtherClusters.end());
  for (const ClusterColumn& cluster : clusters) {
    const dao::BoundSql items = WithItemColumn(selection, tab.itemPos, ItemColumn(cluster.itemPos));
    // The address comparison recognises the first cluster only because the loop variable is a
    // reference into the vector; a copy would put OR before the first term as well.
    if (&cluster != &clusters.front()) sql.text += " OR ";
    sql.text += "(" + items.text + " AND (tblPARAMDATA.Cluster" + cluster.itemPos + " = ?))";
    sql.params.insert(sql.params.end(), items.params.begin(), items.params.end());
    sql.params.emplace_back(cluster.cluster);
  }
  if (tab.wholeItems) {
    const dao::BoundSql naming = NamesSelectedItem(tab, selection);
    sql.text += " OR " + naming.text;
    sql.params.insert(sql.params.end(), naming.params.begin(), naming.params.end());
  }
  sql.text += ")";
  return sql;
}

// The selected items that the scenario declares: a condition on the process of a trade attribute row.
dao::BoundSql SelectedTradeProcesses(const ScenarioCopyTab& tab, const std::string& scenario,
                                     const dao::BoundSql& selection) {
  // Processes are matched by item name alone, so a process selected in one region brings the
  // attribute row that its other regions share.
  const dao::BoundSql filter = SetFilterOf(selection, tab.itemPos);
  dao::BoundSql sql{"TradeProcessItem IN (SELECT Item FROM tblSETS WHERE ScenarioName = ? AND " + filter.text + ")",
                    {dao::Value(scenario)}};
  sql.params.insert(sql.params.end(), filter.params.begin(), filter.params.end());
  return sql;
}

bool CopyTradeAttributes(ui::Prompt& prompt, dao::Database& db, const ScenarioCopyTab& tab, const std::string& origin,
                         const std::string& destination, const dao::BoundSql& selection) {
  try {
    const dao::BoundSql processes = SelectedTradeProcesses(tab, origin, selection);
    // The destination fills the SELECT's first column and the origin picks the attribute rows. The
    // origin comes once more inside the process condition, where it limits tblSETS.
    dao::Params params = {dao::Value(destination), dao::Value(origin)};
    params.insert(params.end(), processes.params.begin(), processes.params.end());
    // OR REPLACE lets the origin's attributes take the place of a destination row with the same
    // key instead of failing on it.
    db.Execute("INSERT OR REPLACE INTO tblTradeProcessAttributes (ScenarioName, TradeProcessItem, TypeOfTrade, "
               "MarketRegion, CommodityType, SameCommodityNameInAllRegions, MasterCommodity) SELECT ?, TradeProcessItem, "
               "TypeOfTrade, MarketRegion, CommodityType, SameCommodityNameInAllRegions, MasterCommodity FROM "
               "tblTradeProcessAttributes WHERE ScenarioName = ? AND " + processes.text,
               params);
    return true;
  } catch (const std::exception& e) {
    ShowCopyFailure(prompt, "CSelector::QuickCopyItemAcrossScenarios", e);
    return false;
  }
}

// Before the memberships go: the attribute rows of the selected trade processes that no membership
// outside the selection keeps declared in the scenario.
bool DeleteTradeAttributes(ui::Prompt& prompt, dao::Database& db, const ScenarioCopyTab& tab,
                           const std::string& scenario, const dao::BoundSql& selection) {
  try {
    const dao::BoundSql processes = SelectedTradeProcesses(tab, scenario, selection);
    const dao::BoundSql filter = SetFilterOf(selection, tab.itemPos);
    dao::Params params = {dao::Value(scenario)};
    params.insert(params.end(), processes.params.begin(), processes.params.end());
    params.emplace_back(scenario);
    params.insert(params.end(), filter.params.begin(), filter.params.end());
    // A process P selected in R1 but also declared in R2 keeps its attributes, because the R2
    // membership lies outside the selection. NOT binds tighter than AND, so the selection text
    // must come as one bracketed condition.
    db.Execute("DELETE FROM tblTradeProcessAttributes WHERE ScenarioName = ? AND " + processes.text +
                   " AND NOT EXISTS (SELECT 1 FROM tblSETS WHERE ScenarioName = ? AND "
                   "Item = tblTradeProcessAttributes.TradeProcessItem AND NOT " + filter.text + ")",
               params);
    return true;
  } catch (const std::exception& e) {
    ShowCopyFailure(prompt, "CSelector::QuickDeleteItemFromScenario", e);
    return false;
  }
}

// The order is relied on three times below: as the first eight columns of the query, as the
// columns set on a new row, and as the start of the Seek key.
constexpr const char* kKeyColumns[] = {"Region", "Region2", "Item1", "Item2", "Item3", "Item4", "Item5", "Item6"};

}  // namespace

// Only text written exactly as "Item<n> IN" is renamed: with position "1" and column "Item",
// "Item1 IN (?, ?)" becomes "Item IN (?, ?)". The placeholders do not move, so the parameters stay
// valid as they are.
dao::BoundSql WithItemColumn(const dao::BoundSql& selection, const std::string& itemPos, const std::string& column) {
  const std::string from = "Item" + itemPos + " IN";
  const std::string to = column + " IN";
  dao::BoundSql filter = selection;
  // The search resumes behind the inserted text. A new name that itself ends in the old one, such
  // as "TIDorT.Item1" for "Item1", would otherwise be found again without end.
  for (size_t at = filter.text.find(from); at != std::string::npos; at = filter.text.find(from, at + to.size()))
    filter.text.replace(at, from.size(), to);
  return filter;
}

// tblSETS and tblITEMS have a single Item column without a number, unlike the data tables with
// Item1 to Item6.
dao::BoundSql SetFilterOf(const dao::BoundSql& selection, const std::string& itemPos) {
  return WithItemColumn(selection, itemPos, "Item");
}

bool QuickCopyItemAcrossScenarios(ui::Prompt& prompt, dao::Database& db, const CopyTables& tables,
                                  const ScenarioCopyTab& tab, const std::string& origin, const std::string& destination,
                                  const dao::BoundSql& selection, bool declarationOnly) {
  // With declarationOnly the work ends after the memberships, and the destination's data rows stay
  // as they were.
  if (!UpdateOrAddNewTblSetsQuick(prompt, db, tab, origin, destination, selection)) return false;
  if (declarationOnly) return true;
  return UpdateOrAddNewTblTIDorTDataQuick(prompt, db, tables, tab, false, origin, destination, selection) &&
         UpdateOrAddNewTblTIDorTDataQuick(prompt, db, tables, tab, true, origin, destination, selection) &&
         (!tab.wholeItems || CopyTradeAttributes(prompt, db, tab, origin, destination, selection));
}

bool UpdateOrAddNewTblSetsQuick(ui::Prompt& prompt, dao::Database& db, const ScenarioCopyTab& tab,
                                const std::string& origin, const std::string& destination,
                                const dao::BoundSql& selection) {
  try {
    const dao::BoundSql filter = SetFilterOf(selection, tab.itemPos);
    dao::Params params = {dao::Value(origin)};
    params.insert(params.end(), filter.params.begin(), filter.params.end());
    dao::Reader rows =
        db.OpenReader("SELECT Region, Item, GroupFlags FROM tblSETS WHERE ScenarioName = ? AND " + filter.text, params);
    dao::Recordset sets = db.OpenTable("tblSETS");
    std::optional<TrueCommodityGroups> groups = GroupTestOf(db, tab);
    while (rows.Next()) {
      const dao::Value region = rows.Get(0), item = rows.Get(1);
      // The group test looks at the origin, since the destination may not hold the membership yet.
      if (groups && !groups->Is(region, item, origin)) continue;
      sets.Seek("=", {destination, region, item});
      if (sets.NoMatch()) {
        sets.AddNew();
        sets.Set("ScenarioName", destination);
        sets.Set("Region", region);
        sets.Set("Item", item);
      } else {
        sets.Edit();
      }
      // The origin's flags overwrite those of an existing membership; the two are not combined.
      sets.Set("GroupFlags", rows.Get(2));
      UpdateOrPassOver(sets);
    }
    return true;
  } catch (const std::exception& e) {
    ShowCopyFailure(prompt, "CSelector::UpdateOrAddNewTblSetsQuick", e);
    return false;
  }
}

bool UpdateOrAddNewTblTIDorTDataQuick(ui::Prompt& prompt, dao::Database& db, const CopyTables& tables,
                                      const ScenarioCopyTab& tab, bool timeIndependent, const std::string& origin,
                                      const std::string& destination, const dao::BoundSql& selection) {
  try {
    const std::vector<std::string> values = ValueColumns(tables, timeIndependent);
    std::string columns;
    for (const char* key : kKeyColumns) columns += std::string(columns.empty() ? "" : ", ") + "TIDorT." + key;
    columns += ", TIDorT.Parameter, TIDorT.LibraryOperator";
    // Value column names come from the table lists at run time, hence the quoting; their order
    // must match the one setValues reads back.
    for (const std::string& value : values) columns += ", TIDorT." + dao::QuoteIdent(value);
    const dao::BoundSql rowsSql = DataRowsOf(tab, timeIndependent, origin, selection);
    dao::Reader rows = db.OpenReader("SELECT " + columns + " " + rowsSql.text, rowsSql.params);
    dao::Recordset table = db.OpenTable(DataTable(timeIndependent));
    std::optional<TrueCommodityGroups> groups = GroupTestOf(db, tab);
    // Region and Region2 take columns 0 and 1, so Item1 is column 2 and position "3" gives column
    // 4. A position that is not a number throws here and ends as a shown failure.
    const int itemColumn = 1 + std::stoi(tab.itemPos);
    constexpr int kParameter = 8, kTag = 9, kFirstValue = 10;
    // Shared by the new row and the overwritten one. An existing destination row gets only these
    // values and keeps its own LibraryOperator and HasComment.
    const auto setValues = [&] {
      for (size_t i = 0; i < values.size(); ++i) table.Set(values[i], rows.Get(kFirstValue + static_cast<int>(i)));
    };
    while (rows.Next()) {
      if (groups && !groups->Is(rows.Get(0), rows.Get(itemColumn), origin)) continue;
      std::vector<dao::Value> key;
      for (int i = 0; i < 8; ++i) key.push_back(rows.Get(i));
      table.AddNew();
      for (int i = 0; i < 8; ++i) table.Set(kKeyColumns[i], key[static_cast<size_t>(i)]);
      table.Set("ScenarioName", destination);
      table.Set("Parameter", rows.Get(kParameter));
      table.Set("LibraryOperator", rows.Get(kTag));
      table.Set("HasComment", false);
      setValues();
      // Adding is tried first, so a row new to the destination needs no seek. Only a duplicate key
      // leads to overwriting; other errors go on to the outer handler and end the copy.
      try {
        table.Update();
      } catch (const dao::DbError& e) {
        if (e.Number() != dao::err::kDuplicateKey) throw;
        // The refused new row is still pending and has to be dropped before the recordset can move
        // to the existing one.
        table.CancelUpdate();
        // The scenario and the parameter complete the eight index columns to the ten key values,
        // in the order that Seek compares them.
        key.insert(key.end(), {dao::Value(destination), rows.Get(kParameter)});
        table.Seek("=", key);
        table.Edit();
        setValues();
        table.Update();
      }
    }
    return true;
  } catch (const std::exception& e) {
    ShowCopyFailure(prompt, "CSelector::UpdateOrAddNewTblTIDorTDataQuick", e);
    return false;
  }
}

bool QuickDeleteItemFromScenario(ui::Prompt& prompt, dao::Database& db, const ScenarioCopyTab& tab,
                                 const std::string& scenario, const dao::BoundSql& selection) {
  // Memberships go last also for the sake of a failure: if an earlier step stops the chain, the
  // items are still declared and the deletion can be repeated.
  return QuickDeleteTblTIDorTData(prompt, db, tab, false, scenario, selection) &&
         QuickDeleteTblTIDorTData(prompt, db, tab, true, scenario, selection) &&
         (!tab.wholeItems || DeleteTradeAttributes(prompt, db, tab, scenario, selection)) &&
         QuickDeleteTblSets(prompt, db, tab, scenario, selection);
}

bool QuickDeleteTblTIDorTData(ui::Prompt& prompt, dao::Database& db, const ScenarioCopyTab& tab, bool timeIndependent,
                              const std::string& scenario, const dao::BoundSql& selection) {
  try {
    const dao::BoundSql rows = DataRowsOf(tab, timeIndependent, scenario, selection);
    // The rows are found through a join with tblPARAMDATA, which DELETE cannot take directly, so
    // the join yields rowids and the deletion goes by those.
    db.Execute(std::string("DELETE FROM ") + DataTable(timeIndependent) + " WHERE rowid IN (SELECT TIDorT.rowid " +
                   rows.text + ")",
               rows.params);
    return true;
  } catch (const std::exception& e) {
    ShowCopyFailure(prompt, "CSelector::QuickDeleteTblTIDorTData", e);
    return false;
  }
}

bool QuickDeleteTblSets(ui::Prompt& prompt, dao::Database& db, const ScenarioCopyTab& tab, const std::string& scenario,
                        const dao::BoundSql& selection) {
  try {
    const dao::BoundSql filter = SetFilterOf(selection, tab.itemPos);
    dao::Params params = {dao::Value(scenario)};
    params.insert(params.end(), filter.params.begin(), filter.params.end());
    // A selection that matches no membership deletes nothing and still counts as success.
    db.Execute("DELETE FROM tblSETS WHERE ScenarioName = ? AND " + filter.text, params);
    return true;
  } catch (const std::exception& e) {
    ShowCopyFailure(prompt, "CSelector::QuickDeleteTblSets", e);
    return false;
  }
}

}  // namespace copyitems

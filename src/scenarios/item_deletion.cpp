/*
 * Deletes an item-region from scenarios, or moves it into _DELETED, by building SQL over the set,
 * comment, data and library map tables. Conditions carry their text and their values side by side,
 * and each ? takes the next value, so whoever joins two pieces must join both parts in the same
 * order. RemoveItem does the work of both public deletions, and the move calls one of them to
 * clear its target first. MoveCaseItemsOfScenarioToDeleted picks the items only cases need and
 * moves each one, with transaction guards nested so that a failure undoes the whole batch.
 */
#include "scenarios/item_deletion.h"

#include <vector>

#include "database/item_data_move.h"
#include "platform/dao/recordset.h"

namespace ListUtils {

namespace {

void Run(dao::Database& db, const std::string& sql, const dao::Params& params) {
  db.Execute(sql, params, dao::ExecOption::NoFail);
}

// "(ScenarioName = ?) AND (Region = ?) AND (<itemField> = ?)", the scenario left out when empty.
BoundCondition ItemCondition(std::string_view scenario, std::string_view item, std::string_view region,
                             std::string_view itemField = "Item") {
  BoundCondition condition;
  if (!scenario.empty()) {
    condition.text = "(ScenarioName = ?) AND ";
    condition.params.push_back(dao::Value(scenario));
  }
  condition.text += "(Region = ?) AND (" + std::string(itemField) + " = ?)";
  // Region goes before item, as in the text above; swapping the two would compare each with the
  // other's column.
  condition.params.push_back(dao::Value(region));
  condition.params.push_back(dao::Value(item));
  return condition;
}

// For region number 2 and field Region2 the text reads "(Region2 = ? AND ((Item1 = ? AND
// Component1RegionNum = 2) OR ...))", up to Item6. It takes seven values: the region once, then
// the item six times. The Component columns come from tblParamData, so the text works only in a
// query that joins it.
std::string PositionsOfRegion(int regionNumber, const std::string& regionField, dao::Params& params,
                              std::string_view item, std::string_view region) {
  const std::string number = std::to_string(regionNumber);
  std::string text = "(" + regionField + " = ? AND (";
  params.push_back(dao::Value(region));
  for (int n = 1; n <= 6; ++n) {
    const std::string position = std::to_string(n);
    text += std::string(n > 1 ? " OR " : "") + "(Item" + position + " = ? AND Component" + position +
            "RegionNum = " + number + ")";
    params.push_back(dao::Value(item));
  }
  return text + "))";
}

// The condition may test columns of tblParamData, so the join sits in a subquery that yields the
// rowids, and the delete itself touches the data table alone.
void DeleteData(dao::Database& db, const char* table, const BoundCondition& condition) {
  const std::string t(table);
  Run(db,
      "DELETE FROM " + t + " WHERE rowid IN (SELECT " + t + ".rowid FROM " + t + " INNER JOIN tblParamData ON " + t +
          ".Parameter = tblParamData.Parameter WHERE " + condition.text + ")",
      condition.params);
}

}  // namespace

BoundCondition BuildItemPositionWhereClause(std::string_view item, std::string_view region) {
  BoundCondition clause;
  // Each half appends the same seven values, fourteen in all, so the binding is right whichever
  // half is evaluated first.
  clause.text = "(" + PositionsOfRegion(1, "Region", clause.params, item, region) + " OR " +
                PositionsOfRegion(2, "Region2", clause.params, item, region) + ")";
  return clause;
}

bool IsGlobalStochasticItem(dao::Database& db, std::string_view region, std::string_view item) {
  if (region != "_GLOBAL") return false;
  const dao::Value component =
      db.Scalar("SELECT Component FROM tblITEMS WHERE Region = ? AND Item = ?", {dao::Value(region), dao::Value(item)});
  // An item without a tblITEMS row, or with an empty component, counts as not stochastic.
  return !component.IsNullOrEmpty() && component.ToText() == "S";
}

BoundCondition RowsNamingItemCondition(dao::Database& db, std::string_view item, std::string_view region) {
  if (!IsGlobalStochasticItem(db, region, item)) return BuildItemPositionWhereClause(item, region);
  // No region is tested here, so one stochastic item matches rows of every region.
  return {"((Component6 = 'S') AND (Item6 = ?))", {dao::Value(item)}};
}

namespace {

// The condition that a row of the data table standing in "t" holds an item-region that the
// scenario declares at one of its item positions.
std::string NamesItemDeclaredIn(const std::string& t, dao::Params& params, std::string_view scenario) {
  std::string text = "(";
  for (int n = 1; n <= 6; ++n) {
    const std::string position = std::to_string(n);
    // The CASE picks the region column that the position belongs to. For a region number other
    // than 1 or 2 it yields NULL, which equals nothing, so that position never counts as declared.
    text += std::string(n > 1 ? " OR " : "") + "EXISTS (SELECT 1 FROM tblSETS AS Declared WHERE Declared.ScenarioName = ? "
            "AND Declared.Item = " + t + ".Item" + position + " AND Declared.Region = (CASE Component" + position +
            "RegionNum WHEN 1 THEN " + t + ".Region WHEN 2 THEN " + t + ".Region2 END))";
    params.push_back(dao::Value(scenario));
  }
  return text + ")";
}

void RemoveItem(dao::Database& db, std::string_view scenario, std::string_view item, std::string_view region,
                bool libraryTechnology, bool allScenarios, bool keepRowsOfDeclaredItems) {
  // An empty owner drops the ScenarioName test from every condition below, so the deletes reach
  // all scenarios. With allScenarios false the scenario name must therefore not be empty.
  const std::string_view owner = allScenarios ? std::string_view() : scenario;
  const BoundCondition itemCondition = ItemCondition(owner, item, region);
  BoundCondition dataCondition;
  if (!owner.empty()) {
    dataCondition.text = "(ScenarioName = ?) AND ";
    dataCondition.params.push_back(dao::Value(owner));
  }
  const BoundCondition naming = RowsNamingItemCondition(db, item, region);
  dataCondition.text += naming.text;
  dataCondition.params.insert(dataCondition.params.end(), naming.params.begin(), naming.params.end());

  dao::TransactionGuard savepoint(db);
  // Must come before the data rows: NamesItemDeclaredIn looks in tblSETS, and if this item were
  // still declared there, it would protect the very rows that are to go.
  Run(db, "DELETE FROM tblSETS WHERE " + itemCondition.text, itemCondition.params);
  Run(db, "DELETE FROM tblItemsComments WHERE " + itemCondition.text, itemCondition.params);
  for (const char* table : {"tblTDATA", "tblTIDDATA"}) {
    // A fresh copy for each table, since the test for declared items adds text naming that table
    // and six more values.
    BoundCondition condition = dataCondition;
    if (keepRowsOfDeclaredItems)
      condition.text += " AND NOT " + NamesItemDeclaredIn(table, condition.params, scenario);
    DeleteData(db, table, condition);
  }
  if (libraryTechnology) {
    // The map tables hold the item under other column names, Technology and Item1, but are
    // otherwise matched by the same scenario and region.
    const BoundCondition technology = ItemCondition(owner, item, region, "Technology");
    Run(db, "DELETE FROM tblMapLibraryTechnologyToDatabase WHERE " + technology.text, technology.params);
    const BoundCondition parameters = ItemCondition(owner, item, region, "Item1");
    Run(db, "DELETE FROM tblMapLibraryTechnologyParametersToDatabase WHERE " + parameters.text, parameters.params);
  }
  savepoint.Commit();
}

}  // namespace

void DeleteItemFromScenario(dao::Database& db, std::string_view scenario, std::string_view item,
                            std::string_view region, bool libraryTechnology, bool allScenarios) {
  RemoveItem(db, scenario, item, region, libraryTechnology, allScenarios, false);
}

void DeleteItemKeepingRowsOfDeclaredItems(dao::Database& db, std::string_view scenario, std::string_view item,
                                          std::string_view region, bool libraryTechnology) {
  RemoveItem(db, scenario, item, region, libraryTechnology, false, true);
}

void DeleteItemIfUnused(dao::Database& db, std::string_view item, std::string_view region) {
  std::string sql =
      "DELETE FROM tblITEMS WHERE (Item = ?) AND (Region = ?) "
      "AND NOT EXISTS (SELECT 1 FROM tblSETS WHERE tblSETS.Item = tblITEMS.Item AND tblSETS.Region = tblITEMS.Region) "
      "AND NOT EXISTS (SELECT 1 FROM tblCasesItems WHERE tblCasesItems.Item = tblITEMS.Item "
      "AND tblCasesItems.Region = tblITEMS.Region)";
  dao::Params params = {dao::Value(item), dao::Value(region)};
  // A scenario that extends another may hold rows of an item it does not declare: they keep it.
  const BoundCondition naming = RowsNamingItemCondition(db, item, region);
  for (const char* table : {"tblTDATA", "tblTIDDATA"}) {
    const std::string t(table);
    sql += " AND NOT EXISTS (SELECT 1 FROM " + t + " INNER JOIN tblParamData ON " + t +
           ".Parameter = tblParamData.Parameter WHERE " + naming.text + ")";
    // The naming values are repeated for each table: an ordinary item binds 2 + 14 + 14 = 30
    // values, a stochastic one of _GLOBAL 2 + 1 + 1 = 4.
    params.insert(params.end(), naming.params.begin(), naming.params.end());
  }
  Run(db, sql, params);
}

bool IsItemUsedOnlyByCases(dao::Database& db, std::string_view scenario, std::string_view item,
                           std::string_view region) {
  if (db.Scalar("SELECT 1 FROM tblCasesItems WHERE (Region = ?) AND (Item = ?)", {dao::Value(region), dao::Value(item)})
          .IsNullOrEmpty())
    return false;
  // A copy in _DELETED does not count as use, since a move replaces it. An item declared in BASE
  // and in the given scenario gives false; one declared only in the given scenario and _DELETED
  // gives true.
  return db.Scalar("SELECT 1 FROM tblSETS WHERE (Region = ?) AND (Item = ?) AND (ScenarioName NOT IN (?, ?))",
                   {dao::Value(region), dao::Value(item), dao::Value(kDeletedScenario), dao::Value(scenario)})
      .IsNullOrEmpty();
}

void MoveItemToDeletedScenario(dao::Database& db, const std::vector<selector::TabCluster>& tabClusters,
                               std::string_view scenario, std::string_view item, std::string_view region,
                               bool libraryTechnology) {
  dao::TransactionGuard savepoint(db);
  // Clears the older copy first, so that its rows do not mix with those moved in below.
  DeleteItemFromScenario(db, kDeletedScenario, item, region, libraryTechnology, false);
  const auto move = [&](const char* table, std::string_view itemField) {
    BoundCondition condition = ItemCondition(scenario, item, region, itemField);
    // The SET clause's ? stands before those of the WHERE clause, so its value goes to the front:
    // _DELETED, scenario, region, item.
    condition.params.insert(condition.params.begin(), dao::Value(kDeletedScenario));
    Run(db, "UPDATE " + std::string(table) + " SET ScenarioName = ? WHERE " + condition.text, condition.params);
  };
  move("tblSETS", "Item");
  move("tblItemsComments", "Item");
  // Data rows move cluster by cluster, each at its own item position; with an empty list the set
  // row and comment move, but no data rows do.
  for (const selector::TabCluster& cluster : tabClusters) {
    const std::string position = std::to_string(cluster.itemPosition);
    const std::int16_t parameters = cluster.parameterCluster;
    basGlob::MoveItemTSDataToScenario(db, position, parameters, scenario, kDeletedScenario, item, item, region);
    basGlob::MoveItemTIDDataToScenario(db, position, parameters, scenario, kDeletedScenario, item, item, region);
  }
  if (libraryTechnology) {
    move("tblMapLibraryTechnologyToDatabase", "Technology");
    move("tblMapLibraryTechnologyParametersToDatabase", "Item1");
  }
  savepoint.Commit();
}

void MoveCaseItemsOfScenarioToDeleted(dao::Database& db, std::string_view scenario, const TabItemPositions& tabs) {
  struct CaseItem {
    std::string component, item, region;
    bool libraryTechnology;
  };
  std::vector<CaseItem> caseItems;
  // All rows are read before anything moves, because the moves update tblSETS, which this query
  // reads. DISTINCT gives an item listed by three cases once instead of three times.
  for (auto rows = db.OpenReader(
           "SELECT DISTINCT Component, tblITEMS.Item AS Item, tblITEMS.Region AS Region, IsLibraryTechnology "
           "FROM (tblITEMS INNER JOIN tblSETS ON tblITEMS.Item = tblSETS.Item AND tblITEMS.Region = tblSETS.Region) "
           "INNER JOIN tblCasesItems ON tblITEMS.Item = tblCasesItems.Item AND tblITEMS.Region = tblCasesItems.Region "
           "WHERE (tblSETS.ScenarioName = ?) AND (tblITEMS.Item <> '-none-') AND (tblITEMS.Region <> '-')",
           {dao::Value(scenario)});
       rows.Next();)
    caseItems.push_back({rows.Get(0).ToText(), rows.Get(1).ToText(), rows.Get(2).ToText(),
                         !rows.Get(3).IsNullOrEmpty() && rows.Get(3).ToBool()});

  // Encloses the savepoints of the single moves: if the third item fails, the first two return to
  // the scenario as well.
  dao::TransactionGuard savepoint(db);
  for (const CaseItem& row : caseItems) {
    const std::vector<selector::TabCluster>* tabClusters = tabs.Find(row.component);
    // The query found items that some case lists, but not whether another scenario declares them
    // too; those are left out here.
    if (!tabClusters || !IsItemUsedOnlyByCases(db, scenario, row.item, row.region)) continue;
    MoveItemToDeletedScenario(db, *tabClusters, scenario, row.item, row.region, row.libraryTechnology);
  }
  savepoint.Commit();
}

}  // namespace ListUtils

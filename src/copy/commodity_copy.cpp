/*
 * Both entry points hand CopyRegionByRegion a function that does the work of one region and chains
 * its writers with &&, so the first writer that fails keeps the later ones from running for that
 * region. Item rows come first, then memberships, then data rows, because the later steps look up
 * what the earlier ones wrote. In the associated mode the membership writer fills a
 * DeclarationLists and the data writer reads it, so they must run in that order on the same lists.
 */
#include "copy/commodity_copy.h"

#include <exception>

#include "copy/copy_failures.h"
#include "copy/data_row_writers.h"
#include "copy/declaration_writers.h"
#include "copy/region_by_region.h"
#include "database/component_lookups.h"
#include "platform/dao/recordset.h"
#include "platform/dao/sql_text.h"

namespace copyitems {

namespace {

constexpr const char* kBaseScenario = "BASE";

// The region line is a function because its text needs the region. It captures indent and plural
// by value, since it is called after this function has returned. With the indent a region line
// starts with four blanks, otherwise with two.
RegionLines LinesOf(const database::OpenModel& model, const CommodityCopyMode& mode) {
  const std::string indent = mode.indent ? "  " : "";
  const std::string plural = basGlob::GetComponentTruePlural(model, mode.component);
  return {.region =
              [=](const std::string& region) {
                return indent + "  Copy/Update " + plural + " to/in region " + region + " = ";
              },
          .total = indent + "Total time for Copy/Update " + plural + " to/in all selected regions = "};
}

// Steps of one destination region in the ordinary mode.
bool CopyOrdinary(ui::Prompt& prompt, dao::Database& db, const CopyTables& tables, const CopyToRegions& copy,
                  const std::string& region) {
  // Memberships go first: the data row writer joins the origin rows with tblSETS of the
  // destination scenario and region, so an item without a membership there brings no rows.
  if (!UpdateOrAddNewTblSets(prompt, db, copy.updateOnly, copy.originScenario, copy.originRegion, copy.items,
                             copy.destinationScenario, region))
    return false;
  for (const bool timeIndependent : {true, false})
    if (!UpdateOrAddNewTblTorTIDCommodityData(prompt, db, tables, DataRowsInto(copy, region, timeIndependent)))
      return false;
  return true;
}

// The update-only flag, the overwrite flag and the destination scenario of the copy are not used
// here: both writers only add rows, and only to BASE.
bool CopyAssociated(ui::Prompt& prompt, dao::Database& db, const CopyTables& tables, const CopyToRegions& copy,
                    const std::string& region) {
  // The lists are new for each region, since what gets declared depends on what that destination
  // already holds. Both data passes read the same lists.
  DeclarationLists lists;
  if (!UpdateOrAddNewTblSetsAssocIOCommodity(prompt, db, copy.originScenario, copy.originRegion, copy.items, region,
                                             lists))
    return false;
  for (const bool timeIndependent : {true, false})
    if (!UpdateOrAddNewTblTorTIDCommodityDataAssocIOCommodity(prompt, db, tables, timeIndependent, copy.originScenario,
                                                              copy.originRegion, region, copy.itemPos, copy.cluster,
                                                              lists))
      return false;
  return true;
}

// The condition on the scenario and item of an origin row for one declaration list.
std::string DeclaredCondition(const std::string& scenario, const std::string& itemColumn,
                              const std::vector<std::string>& items, dao::Params& params) {
  // Parameters are bound by position, so the scenario is pushed before the items. The caller must
  // place the conditions in the SQL in the order in which it built them.
  params.push_back(dao::Value(scenario));
  return "((TorTID.ScenarioName = ?) AND (TorTID." + itemColumn + " IN (" + dao::BindInList(items, params) + ")))";
}

}  // namespace

bool QuickCopyCommodityItemsToRegions(ui::Prompt& prompt, const database::OpenModel& model, const CopyTables& tables,
                                      const CopyToRegions& copy, const CommodityCopyMode& mode, CopyLog& log,
                                      const CopyClock& clock) {
  dao::Database& db = database::DatabaseOf(model);
  return CopyRegionByRegion(
      prompt, copy, "CSelector::QuickCopyCommodityItemsToRegions", LinesOf(model, mode), log, clock,
      [&](const std::string& region) {
        return UpdateOrAddNewTblItems(prompt, db, copy.updateOnly, copy.originRegion, copy.items, region) &&
               UpdateOrAddNewTblItemsUnits(prompt, db, copy.updateOnly, copy.originRegion, copy.items, region) &&
               (mode.associated ? CopyAssociated(prompt, db, tables, copy, region)
                                : CopyOrdinary(prompt, db, tables, copy, region));
      });
}

bool QuickCopyTimeSliceItemsToRegions(ui::Prompt& prompt, const database::OpenModel& model, const CopyToRegions& copy,
                                      const CommodityCopyMode& mode, CopyLog& log, const CopyClock& clock) {
  dao::Database& db = database::DatabaseOf(model);
  return CopyRegionByRegion(
      prompt, copy, "CSelector::QuickCopyTimeSliceItemsToRegions", LinesOf(model, mode), log, clock,
      [&](const std::string& region) {
        return UpdateOrAddNewTblItems(prompt, db, copy.updateOnly, copy.originRegion, copy.items, region) &&
               UpdateOrAddNewTblSets(prompt, db, copy.updateOnly, copy.originScenario, copy.originRegion, copy.items,
                                     copy.destinationScenario, region);
      });
}

bool UpdateOrAddNewTblSetsAssocIOCommodity(ui::Prompt& prompt, dao::Database& db, const std::string& originScenario,
                                           const std::string& originRegion, const std::vector<std::string>& items,
                                           const std::string& destinationRegion, DeclarationLists& lists) {
  // Emptied before the early return, so that the data writer then finds nothing to do.
  lists = {};
  // Both halves are needed: BASE can be copied into another region, and another scenario of the
  // same region can declare items that its BASE lacks.
  if (originScenario == kBaseScenario && destinationRegion == originRegion) return true;
  try {
    dao::Params params = {dao::Value(originScenario), dao::Value(originRegion)};
    // An item's BASE row comes before its origin-scenario row: the first row of each item counts.
    const std::string sql =
        "SELECT Item, ScenarioName, GroupFlags FROM tblSETS "
        "WHERE ((ScenarioName = ?) OR (ScenarioName = 'BASE')) AND Region = ? AND Item IN (" +
        dao::BindInList(items, params) + ") ORDER BY Item, CASE WHEN ScenarioName = 'BASE' THEN 0 ELSE 1 END";
    dao::Reader origin = db.OpenReader(sql, params);
    dao::Recordset destination = db.OpenTable("tblSETS", "PrimaryKey");
    std::string previous;
    // Tells the start apart from an item with empty text, which would equal the initial value of
    // previous.
    bool first = true;
    while (origin.Next()) {
      const std::string item = origin.Get(0).TextOr();
      // The sort keeps an item's rows together, so comparing with the last item is enough. With
      // origin scenario S and the rows A/BASE, A/S, B/S, the first and third are used and A/S is
      // skipped.
      if (!first && item == previous) continue;
      first = false;
      previous = item;
      destination.Seek("=", {dao::Value(kBaseScenario), dao::Value(destinationRegion), dao::Value(item)});
      // An item already declared here enters neither list, which is what keeps its data rows from
      // being copied later.
      if (!destination.NoMatch()) continue;
      destination.AddNew();
      destination.Set("ScenarioName", dao::Value(kBaseScenario));
      destination.Set("Region", dao::Value(destinationRegion));
      destination.Set("Item", dao::Value(item));
      destination.Set("GroupFlags", origin.Get(2));
      // A refused row does not end the loop. The item is listed by the scenario its flags came
      // from, so that its data rows are read from the same scenario: above, A is BASE-declared and
      // B scenario-declared.
      UpdateOrPassOver(destination);
      (origin.Get(1).TextOr() == kBaseScenario ? lists.baseDeclared : lists.scenarioDeclared).push_back(item);
    }
    return true;
  } catch (const std::exception& e) {
    ShowCopyFailure(prompt, "CSelector::UpdateOrAddNewTblSetsAssocIOCommodity", e);
    return false;
  }
}

bool UpdateOrAddNewTblTorTIDCommodityDataAssocIOCommodity(
    ui::Prompt& prompt, dao::Database& db, const CopyTables& tables, bool timeIndependent,
    const std::string& originScenario, const std::string& originRegion, const std::string& destinationRegion,
    const std::string& itemPos, std::int16_t cluster, const DeclarationLists& lists) {
  // More than a shortcut: with both lists empty there would be no condition, and the code below
  // would index into an empty vector.
  if (lists.baseDeclared.empty() && lists.scenarioDeclared.empty()) return true;
  try {
    const std::vector<std::string> valueColumns = ValueColumns(tables, timeIndependent);
    const std::string itemColumn = ItemColumn(itemPos);
    // The result is read by index: 0 to 3 are the items, 4 the tag, 5 the parameter, and the value
    // columns start at 6.
    std::string sql =
        "SELECT TorTID.Item1, TorTID.Item2, TorTID.Item3, TorTID.Item4, TorTID.LibraryOperator, TorTID.Parameter";
    for (const std::string& column : valueColumns) sql += ", TorTID." + dao::QuoteIdent(column);
    sql += std::string(" FROM ") + (timeIndependent ? "tblTIDDATA" : "tblTDATA") +
           " AS TorTID INNER JOIN tblPARAMDATA ON TorTID.Parameter = tblPARAMDATA.Parameter WHERE (TorTID.Region = ?) "
           "AND ";
    // From here on the values are pushed in the order of the question marks: origin region,
    // scenario and items of each condition, cluster, then the destination region four times.
    dao::Params params = {dao::Value(originRegion)};
    std::vector<std::string> conditions;
    if (!lists.baseDeclared.empty())
      conditions.push_back(DeclaredCondition(kBaseScenario, itemColumn, lists.baseDeclared, params));
    if (!lists.scenarioDeclared.empty())
      conditions.push_back(DeclaredCondition(originScenario, itemColumn, lists.scenarioDeclared, params));
    // AND binds tighter than OR, so without the outer parentheses the region and cluster
    // conditions would not cover both halves.
    sql += conditions.size() == 1 ? conditions[0] : "(" + conditions[0] + " OR " + conditions[1] + ")";
    sql += " AND (tblPARAMDATA.Cluster" + itemPos + " = ?) AND (tblPARAMDATA.Parameter NOT LIKE 'BI_TRD(*)') ";
    params.push_back(dao::Value(cluster));
    // A row naming an item that the destination region does not hold (a time slice of the origin
    // alone) would name a missing item there: it is not written.
    for (int n = 1; n <= 4; ++n) {
      const std::string position = std::to_string(n);
      sql += "AND ((tblPARAMDATA.Component" + position + "RegionNum <> 1) OR (TorTID.Item" + position +
             " = '-') OR EXISTS (SELECT 1 FROM tblITEMS WHERE tblITEMS.Region = ? AND tblITEMS.Item = TorTID.Item" +
             position + ")) ";
      params.push_back(dao::Value(destinationRegion));
    }
    // Of origin rows that differ only in Region2, Item5 or Item6 the first stored is written.
    sql += "ORDER BY TorTID.rowid";
    dao::Reader origin = db.OpenReader(sql, params);
    dao::Recordset destination = db.OpenTable(timeIndependent ? "tblTIDDATA" : "tblTDATA", "PrimaryKey");
    while (origin.Next()) {
      // The ten key values are region, second region, six items, scenario and parameter. With
      // Region2, Item5 and Item6 fixed to "-", several origin rows can lead to the same key.
      std::vector<dao::Value> key = {dao::Value(destinationRegion), dao::Value("-")};
      for (int i = 0; i < 4; ++i) key.push_back(origin.Get(i));
      key.insert(key.end(), {dao::Value("-"), dao::Value("-"), dao::Value(kBaseScenario), origin.Get(5)});
      destination.Seek("=", key);
      // This also catches a row added earlier in this loop.
      if (!destination.NoMatch()) continue;
      destination.AddNew();
      destination.Set("Region", dao::Value(destinationRegion));
      destination.Set("Region2", dao::Value("-"));
      for (int i = 0; i < 4; ++i) destination.Set("Item" + std::to_string(i + 1), origin.Get(i));
      destination.Set("Item5", dao::Value("-"));
      destination.Set("Item6", dao::Value("-"));
      destination.Set("ScenarioName", dao::Value(kBaseScenario));
      destination.Set("Parameter", origin.Get(5));
      // A copy into _LIBRARY is tagged "N" and one out of it "L"; between two other regions the
      // origin's tag stays.
      destination.Set("LibraryOperator", LibraryOperatorForCopiedRow(originRegion, destinationRegion, origin.Get(4)));
      destination.Set("HasComment", dao::Value(false));
      // The offset matches the select list: in a time-series row with IEOptCode, index 6 is that
      // code and index 7 the first period.
      for (size_t i = 0; i < valueColumns.size(); ++i)
        destination.Set(valueColumns[i], origin.Get(6 + static_cast<int>(i)));
      UpdateOrPassOver(destination);
    }
    return true;
  } catch (const std::exception& e) {
    ShowCopyFailure(prompt, "CSelector::UpdateOrAddNewTblTorTIDCommodityDataAssocIOCommodity", e);
    return false;
  }
}

}  // namespace copyitems

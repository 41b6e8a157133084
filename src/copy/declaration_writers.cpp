/*
 * Merges rows of items, units and set memberships through one shared loop. Each public writer
 * fills a Merge with a table, a query, its bound values and three callbacks. RunMerge then looks
 * up each origin row's key in the destination and calls the callback for a found or a missing row.
 * Some callbacks capture the writer's arguments by reference, which holds because RunMerge
 * finishes before the writer returns.
 */
#include "copy/declaration_writers.h"

#include <exception>
#include <functional>

#include "copy/copy_failures.h"
#include "library/child_items.h"
#include "platform/dao/recordset.h"
#include "platform/dao/sql_text.h"

namespace copyitems {

namespace {

// One writer's merge: the origin query, the destination table, the Seek keys of an origin row,
// the fields a found row takes and the fields of a new row.
struct Merge {
  const char* procedure;
  const char* table;
  std::string originSql;
  // The values must stand in the order of the ? marks in `originSql`.
  dao::Params originParams;
  // Seek compares these values with the fields of the table's primary key, so they must come in
  // the order of that key.
  std::function<std::vector<dao::Value>(const dao::Reader&)> keys;
  // Sets value fields only; the key fields already match, since the row was found through them.
  std::function<void(const dao::Reader&, dao::Recordset&)> found;
  std::function<void(const dao::Reader&, dao::Recordset&)> missing;
};

// Walks the origin rows once, whatever the number of destination rows. With no origin rows nothing
// is written and the result is still true.
bool RunMerge(ui::Prompt& prompt, dao::Database& db, bool updateOnly, const Merge& merge) {
  try {
    dao::Reader origin = db.OpenReader(merge.originSql, merge.originParams);
    dao::Recordset destination = db.OpenTable(merge.table, "PrimaryKey");
    while (origin.Next()) {
      destination.Seek("=", merge.keys(origin));
      if (!destination.NoMatch()) {
        // A DAO recordset takes field values only between Edit or AddNew and the save, so the
        // callback must come after this call.
        destination.Edit();
        merge.found(origin, destination);
      } else if (!updateOnly) {
        destination.AddNew();
        merge.missing(origin, destination);
      } else {
        // Neither Edit nor AddNew has been called here, so there is no pending row and the save
        // below must be skipped.
        continue;
      }
      UpdateOrPassOver(destination);
    }
    return true;
  } catch (const std::exception& e) {
    ShowCopyFailure(prompt, merge.procedure, e);
    return false;
  }
}

}  // namespace

bool UpdateOrAddNewTblItems(ui::Prompt& prompt, dao::Database& db, bool updateOnly, const std::string& originRegion,
                            const std::vector<std::string>& items, const std::string& destinationRegion) {
  // With equal regions each key would find the very row it was read from, so this counts as done.
  if (destinationRegion == originRegion) return true;
  Merge merge{.procedure = "CSelector::UpdateOrAddNewTblItems", .table = "tblITEMS"};
  // The region goes in first because its ? stands before the item list in the query.
  merge.originParams = {dao::Value(originRegion)};
  merge.originSql = "SELECT Component, Item, Description FROM tblITEMS WHERE Region = ? AND Item IN (" +
                    dao::BindInList(items, merge.originParams) + ")";
  // Columns count from 0 in SELECT order, so 1 is the item. The component is not part of the key,
  // so an item declared under another component is still found.
  merge.keys = [&](const dao::Reader& row) { return std::vector<dao::Value>{destinationRegion, row.Get(1)}; };
  merge.found = [](const dao::Reader& row, dao::Recordset& to) { to.Set("Description", row.Get(2)); };
  merge.missing = [&](const dao::Reader& row, dao::Recordset& to) {
    to.Set("Component", row.Get(0));
    to.Set("Region", destinationRegion);
    to.Set("Item", row.Get(1));
    to.Set("Description", row.Get(2));
    to.Set("IsLibraryTechnology", false);
  };
  if (!RunMerge(prompt, db, updateOnly, merge)) return false;
  try {
    // Reached only after the whole merge succeeded, in update-only runs too, and given the full
    // item list. It runs outside RunMerge and so needs its own catch.
    library::NoteCopiesFromLibraryRegion(db, originRegion, items, destinationRegion);
    return true;
  } catch (const std::exception& e) {
    ShowCopyFailure(prompt, merge.procedure, e);
    return false;
  }
}

bool UpdateOrAddNewTblItemsUnits(ui::Prompt& prompt, dao::Database& db, bool updateOnly,
                                 const std::string& originRegion, const std::vector<std::string>& items,
                                 const std::string& destinationRegion) {
  if (destinationRegion == originRegion) return true;
  Merge merge{.procedure = "CSelector::UpdateOrAddNewTblItemsUnits", .table = "tblITEMSUNITS"};
  merge.originParams = {dao::Value(originRegion)};
  merge.originSql = "SELECT Item, UnitComponent, UnitID FROM tblITEMSUNITS WHERE Region = ? AND Item IN (" +
                    dao::BindInList(items, merge.originParams) + ")";
  // The unit component is part of the key: an item with two unit components gives two origin rows,
  // each sought and written separately.
  merge.keys = [&](const dao::Reader& row) {
    return std::vector<dao::Value>{destinationRegion, row.Get(0), row.Get(1)};
  };
  merge.found = [](const dao::Reader& row, dao::Recordset& to) { to.Set("UnitID", row.Get(2)); };
  merge.missing = [&](const dao::Reader& row, dao::Recordset& to) {
    to.Set("Region", destinationRegion);
    to.Set("Item", row.Get(0));
    to.Set("UnitComponent", row.Get(1));
    to.Set("UnitID", row.Get(2));
  };
  return RunMerge(prompt, db, updateOnly, merge);
}

bool UpdateOrAddNewTblSets(ui::Prompt& prompt, dao::Database& db, bool updateOnly, const std::string& originScenario,
                           const std::string& originRegion, const std::vector<std::string>& items,
                           const std::string& destinationScenario, const std::string& destinationRegion) {
  // There is no early return for equal regions here, because the scenarios can still differ and
  // the rows then have different keys.
  Merge merge{.procedure = "CSelector::UpdateOrAddNewTblSets", .table = "tblSETS"};
  merge.originParams = {dao::Value(originScenario), dao::Value(originRegion)};
  merge.originSql = "SELECT Item, GroupFlags FROM tblSETS WHERE ScenarioName = ? AND Region = ? AND Item IN (" +
                    dao::BindInList(items, merge.originParams) + ")";
  merge.keys = [&](const dao::Reader& row) {
    return std::vector<dao::Value>{destinationScenario, destinationRegion, row.Get(0)};
  };
  merge.found = [](const dao::Reader& row, dao::Recordset& to) { to.Set("GroupFlags", row.Get(1)); };
  merge.missing = [&](const dao::Reader& row, dao::Recordset& to) {
    to.Set("ScenarioName", destinationScenario);
    to.Set("Region", destinationRegion);
    to.Set("Item", row.Get(0));
    to.Set("GroupFlags", row.Get(1));
  };
  return RunMerge(prompt, db, updateOnly, merge);
}

}  // namespace copyitems

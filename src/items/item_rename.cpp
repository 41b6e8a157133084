/*
 * Carries an item's new name into the rows that refer to it. RenameRegionItemInAllTables opens a
 * savepoint, then goes through the data and results tables, the case rows and the filters, and
 * commits only when all have succeeded; an earlier return leaves the guard to roll back. The
 * per-position function builds the SQL and raises on failure, while the per-table function around
 * it turns that into a warning and false.
 */
#include "items/item_rename.h"

#include <exception>
#include <string>
#include <vector>

#include "core/error_text.h"
#include "filters/item_rename_in_filters.h"

namespace modDatabase {

namespace {

// The definitions table is joined to learn which region each item position belongs to. The
// dataTable flag chooses the owner column: ScenarioName when true, CaseName when false.
struct RenamedTable {
  const char* table;
  const char* definitions;
  bool dataTable;
};

constexpr RenamedTable kRenamedTables[] = {
    {"tblTData", "tblParamData", true},
    {"tblTIDData", "tblParamData", true},
    {"tblTResults", "tblParamResults", false},
    {"tblTIDResults", "tblParamResults", false},
};

}  // namespace

void RenameRegionItemPositions(dao::Database& db, std::string_view owner, bool dataTable, std::string_view table,
                               std::string_view definitionsTable, std::string_view component, std::string_view region,
                               std::string_view oldItem, std::string_view newItem) {
  const std::string d(table);
  const std::string p(definitionsTable);
  // Each position has its own statement, so a row that names the item in both Item1 and Item3 is
  // changed in two passes.
  for (int n = 1; n <= 6; ++n) {
    const std::string position = std::to_string(n);
    // OR IGNORE: a row whose renamed key exists already keeps the old name, as the rows the old
    // engine could not change were skipped.
    std::string sql = "UPDATE OR IGNORE " + d + " SET Item" + position + " = ? FROM " + p + " WHERE (" + d +
                      ".Parameter = " + p + ".Parameter) AND (" + d + ".Item" + position + " = ?)";
    // Parameters bind by position, so they must be pushed in the order in which their question
    // marks are appended: new name, old name, owner if given, then the region twice.
    dao::Params params = {dao::Value(newItem), dao::Value(oldItem)};
    if (!owner.empty()) {
      sql += std::string(" AND (") + d + "." + (dataTable ? "ScenarioName" : "CaseName") + " = ?)";
      params.push_back(dao::Value(owner));
    }
    // A row with Region "R1" and Region2 "R2" whose definition has Component2RegionNum 2 gets its
    // Item2 renamed only when the region is "R2". A region number other than 1 or 2 matches
    // neither branch, so that position keeps its name. Position 6 of component S goes without this
    // condition and without its two parameters.
    if (!(component == "S" && n == 6)) {
      sql += " AND (((" + d + ".Region = ?) AND (" + p + ".Component" + position + "RegionNum = 1)) OR ((" + d +
             ".Region2 = ?) AND (" + p + ".Component" + position + "RegionNum = 2)))";
      params.push_back(dao::Value(region));
      params.push_back(dao::Value(region));
    }
    db.Execute(sql, params);
  }
}

bool RenameRegionItemInTable(ui::Prompt& prompt, dao::Database& db, std::string_view owner, bool dataTable,
                             std::string_view table, std::string_view definitionsTable, std::string_view component,
                             std::string_view region, std::string_view oldItem, std::string_view newItem) {
  try {
    RenameRegionItemPositions(db, owner, dataTable, table, definitionsTable, component, region, oldItem, newItem);
    return true;
  } catch (const std::exception& error) {
    core::ShowWarning(
        prompt,
        core::UnexpectedErrorText(
            "modDatabase::RenameRegionItemInTable when attempting rename for table " + std::string(table), error));
    return false;
  }
}

void RenameCaseItemRows(dao::Database& db, std::string_view region, std::string_view oldItem,
                        std::string_view newItem) {
  db.Execute("UPDATE OR IGNORE tblCasesItems SET Item = ? WHERE (Region = ?) AND (Item = ?)",
             {dao::Value(newItem), dao::Value(region), dao::Value(oldItem)});
}

bool RenameRegionItemInAllTables(ui::Prompt& prompt, dao::Database& db, std::string_view component,
                                 std::string_view region, std::string_view oldItem, std::string_view newItem) {
  dao::TransactionGuard savepoint(db);
  // The empty owner leaves out the scenario or case condition, so the rename reaches all of them.
  for (const RenamedTable& t : kRenamedTables)
    if (!RenameRegionItemInTable(prompt, db, "", t.dataTable, t.table, t.definitions, component, region, oldItem,
                                 newItem))
      return false;  // the savepoint rolls every table back
  try {
    RenameCaseItemRows(db, region, oldItem, newItem);
  } catch (const std::exception& error) {
    core::ShowWarning(
        prompt, core::UnexpectedErrorText(
                    "modDatabase::RenameRegionItemInAllTables when attempting rename for table tblCasesItems", error));
    return false;
  }
  std::vector<std::string> patterns;
  try {
    patterns = filters::FollowItemRenameIntoFilters(db, component, oldItem, newItem).patterns;
  } catch (const std::exception& error) {
    core::ShowWarning(prompt, core::UnexpectedErrorText("modDatabase::RenameRegionItemInAllTables when attempting "
                                                        "rename for table tblItemsFiltersCells",
                                                        error));
    return false;
  }
  savepoint.Commit();
  // Shown only after the commit, so the user never hears of filters whose change was rolled back
  // and the savepoint is not held open while the message waits.
  if (!patterns.empty())
    prompt.Say(filters::PatternFiltersText(patterns, oldItem, newItem), ui::Buttons::OK, ui::Icon::Information);
  return true;
}

}  // namespace modDatabase

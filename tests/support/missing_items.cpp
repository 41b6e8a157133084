/*
 * Lists, as sorted lines of text, the rows that name an item or region the database does not hold.
 * Most of it is one large UNION query put together from DataRowsSql, OtherTablesSql and
 * MapTablesSql. The cells of the items filters hold criteria rather than plain names, so they are
 * parsed and looked up one by one, and their lines are added afterwards.
 */
#include "support/missing_items.h"

#include <algorithm>

#include "database/filter_criterion.h"
#include "database/item_presence.h"
#include "support/query_rows.h"

namespace testsupport {

namespace {

// A table of parameter rows: the column that says whose row it is, and the table that defines its
// parameters.
struct Table {
  const char* name;
  const char* owner;  // ScenarioName or CaseName
  const char* definitions;
};
constexpr Table kDataTables[] = {{"tblTDATA", "ScenarioName", "tblPARAMDATA"},
                                 {"tblTIDDATA", "ScenarioName", "tblPARAMDATA"},
                                 {"tblTRESULTS", "CaseName", "tblPARAMRESULTS"},
                                 {"tblTIDRESULTS", "CaseName", "tblPARAMRESULTS"}};

// Builds one SELECT for each table and item position, 4 times 6 in all. A line reads like
// "tblTDATA BASE NCAP_COST LIBREG Item1 LIBTECH".
std::string DataRowsSql() {
  std::string sql;
  for (const Table& t : kDataTables)
    for (int n = 1; n <= 6; ++n) {
      const std::string item = "d.Item" + std::to_string(n);
      const std::string component = "p.Component" + std::to_string(n);
      // The definition says which region an item position belongs to: 2 means the row's Region2,
      // anything else its Region.
      const std::string regionNum = "p.Component" + std::to_string(n) + "RegionNum";
      if (!sql.empty()) sql += " UNION ";
      // Positions holding "-" or defined with component 'X' are passed over. The inner join also
      // leaves out rows whose parameter has no definition.
      sql += std::string("SELECT '") + t.name + " ' || d." + t.owner + " || ' ' || d.Parameter || ' ' || d.Region || " +
             "' Item" + std::to_string(n) + " ' || " + item + " FROM " + t.name + " AS d INNER JOIN " + t.definitions +
             " AS p ON p.Parameter = d.Parameter WHERE " + item + " <> '-' AND " + component +
             " <> 'X' AND NOT " +
             database::ItemPresentInRegionSql(item, "(CASE " + regionNum + " WHEN 2 THEN d.Region2 ELSE d.Region END)");
    }
  return sql;
}

// A value that names nothing: "-", empty or Null.
std::string Named(const std::string& column) { return "(COALESCE(" + column + ", '') NOT IN ('', '-'))"; }

// The library map tables: the scenario's own item of a row (the technology or item mapped to)
// that the scenario does not declare in the row's region, and the other items of a parameter
// row, at the positions its definition gives an item, that the region does not hold.
struct MapTable {
  const char* name;
  // Empty when the table has no such column; the check against tblSETS is then left out.
  const char* ownItem;  // the column of the item mapped to
  bool parameters;      // Item1 .. Item4 of a parameter row
};
constexpr MapTable kMapTables[] = {{"tblMapLibraryTechnologyToDatabase", "Technology", false},
                                   {"tblMapLibraryTechnologyParametersToDatabase", "Item1", true},
                                   {"tblMapLibraryItemsToDatabase", "Item", false},
                                   {"tblMapLibraryItemsParametersToDatabase", "", true}};

// Every SELECT here starts with UNION, so this text can only follow another query.
std::string MapTablesSql() {
  std::string sql;
  for (const MapTable& t : kMapTables) {
    // Ends inside an open SQL string, which the column's name and a quote then close: for
    // Technology it becomes ' Technology ' || m.Technology.
    const std::string line = std::string(" UNION SELECT '") + t.name + " ' || m.ScenarioName || ' ' || m.Region || ' ";
    if (*t.ownItem)
      sql += line + t.ownItem + " ' || m." + t.ownItem + " FROM " + t.name +
             " AS m WHERE NOT EXISTS (SELECT 1 FROM tblSETS AS s WHERE s.ScenarioName = m.ScenarioName AND "
             "s.Region = m.Region AND s.Item = m." + t.ownItem + ")";
    if (!t.parameters) continue;
    // Where Item1 is the scenario's own item it was checked above, so the loop starts at 2. The
    // table without an own item starts at 1.
    for (int n = *t.ownItem ? 2 : 1; n <= 4; ++n) {
      const std::string item = "m.Item" + std::to_string(n);
      sql += line + "Item" + std::to_string(n) + " ' || " + item + " FROM " + t.name +
             " AS m INNER JOIN tblPARAMDATA AS p ON p.Parameter = m.Parameter WHERE " + Named(item) +
             " AND p.Component" + std::to_string(n) + " <> 'X' AND NOT " +
             database::ItemPresentInRegionSql(item, "m.Region");
    }
  }
  return sql;
}

// What counts as present differs by table. A commented item must be declared by the same scenario
// in the same region, a case's item only has to be in that region's tblITEMS, and a trade process
// may be declared in any region of its scenario. MarketRegion and MasterCommodity may be left
// blank, so they are checked only when they name something.
std::string OtherTablesSql() {
  return " UNION SELECT 'tblItemsComments ' || c.ScenarioName || ' ' || c.Region || ' Item ' || c.Item "
         "FROM tblItemsComments AS c WHERE NOT EXISTS (SELECT 1 FROM tblSETS AS s WHERE s.ScenarioName = "
         "c.ScenarioName AND s.Region = c.Region AND s.Item = c.Item)"
         " UNION SELECT 'tblCasesItems ' || c.CaseName || ' ' || c.Region || ' Item ' || c.Item "
         "FROM tblCasesItems AS c WHERE NOT EXISTS (SELECT 1 FROM tblITEMS AS i WHERE i.Region = c.Region AND "
         "i.Item = c.Item)"
         " UNION SELECT 'tblTradeProcessAttributes ' || a.ScenarioName || ' ' || a.TradeProcessItem || "
         "' TradeProcessItem ' || a.TradeProcessItem FROM tblTradeProcessAttributes AS a WHERE NOT EXISTS "
         "(SELECT 1 FROM tblSETS AS s WHERE s.ScenarioName = a.ScenarioName AND s.Item = a.TradeProcessItem)"
         " UNION SELECT 'tblTradeProcessAttributes ' || a.ScenarioName || ' ' || a.TradeProcessItem || "
         "' MarketRegion ' || a.MarketRegion FROM tblTradeProcessAttributes AS a WHERE " +
         Named("a.MarketRegion") +
         " AND NOT EXISTS (SELECT 1 FROM tblRegions AS r WHERE r.Region = a.MarketRegion)"
         " UNION SELECT 'tblTradeProcessAttributes ' || a.ScenarioName || ' ' || a.TradeProcessItem || "
         "' MasterCommodity ' || a.MasterCommodity FROM tblTradeProcessAttributes AS a WHERE " +
         Named("a.MasterCommodity") + " AND NOT EXISTS (SELECT 1 FROM tblITEMS AS i WHERE i.Item = a.MasterCommodity)";
}

// The names that the name criteria of the items filters list (=, <>, In, Not In) and that no
// region holds as a process (process name column) or a commodity (commodity name columns).
std::vector<std::string> FilterCellsNamingMissingItems(dao::Database& db) {
  std::vector<std::string> lines;
  // A database without the filter tables simply adds no lines.
  if (!db.TableExists("tblItemsFiltersCells")) return lines;
  dao::Reader cells = db.OpenReader("SELECT Item, Col, Text FROM tblItemsFiltersCells WHERE Col IN (1, 4, 7)");
  while (cells.Next()) {
    const std::string filter(cells.GetText(0));
    const long long col = cells.GetLong(1);
    const modUtilities::CriterionSql criterion =
        modUtilities::CriterionToSqlCondition(cells.IsNull(2) ? std::string() : std::string(cells.GetText(2)));
    const std::string& sql = criterion.sql;
    // Only these forms list whole names; any other criterion is skipped. The test compares the SQL
    // text itself, so if CriterionToSqlCondition came to write them differently, cells would drop
    // out of the check unnoticed.
    if (sql != "= ?" && sql != "<> ?" && !sql.starts_with("IN (") && !sql.starts_with("NOT IN (")) continue;
    // Each listed name is a parameter of its own, so an In list with two missing names gives two
    // lines. Column 1 is looked up as component "T", columns 4 and 7 as "E", in any region.
    for (const dao::Value& name : criterion.params)
      if (db.Scalar("SELECT 1 FROM tblITEMS WHERE Component = ? AND Item = ? LIMIT 1",
                    {dao::Value(col == 1 ? "T" : "E"), name})
              .IsNullOrEmpty())
        lines.push_back("tblItemsFiltersCells " + filter + " Col" + std::to_string(col) + " " + name.TextOr());
  }
  return lines;
}

}  // namespace

std::vector<std::string> RowsNamingMissingItems(dao::Database& db) {
  // DataRowsSql must come first, as the only part that does not open with UNION. UNION also merges
  // equal lines, and ORDER BY 1 sorts the combined result.
  std::vector<std::string> lines = QueryColumn(db, DataRowsSql() + OtherTablesSql() + MapTablesSql() + " ORDER BY 1");
  const std::vector<std::string> cells = FilterCellsNamingMissingItems(db);
  lines.insert(lines.end(), cells.begin(), cells.end());
  // Sorted again because the filter lines were appended after the query's own order, which gives
  // the caller one fixed order to compare with.
  std::sort(lines.begin(), lines.end());
  return lines;
}

}  // namespace testsupport

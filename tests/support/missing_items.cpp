#include "support/missing_items.h"

#include "database/item_presence.h"
#include "support/query_rows.h"

namespace testsupport {

namespace {

struct Table {
  const char* name;
  const char* owner;  // ScenarioName or CaseName
  const char* definitions;
};
constexpr Table kDataTables[] = {{"tblTDATA", "ScenarioName", "tblPARAMDATA"},
                                 {"tblTIDDATA", "ScenarioName", "tblPARAMDATA"},
                                 {"tblTRESULTS", "CaseName", "tblPARAMRESULTS"},
                                 {"tblTIDRESULTS", "CaseName", "tblPARAMRESULTS"}};

std::string DataRowsSql() {
  std::string sql;
  for (const Table& t : kDataTables)
    for (int n = 1; n <= 6; ++n) {
      const std::string item = "d.Item" + std::to_string(n);
      const std::string component = "p.Component" + std::to_string(n);
      const std::string regionNum = "p.Component" + std::to_string(n) + "RegionNum";
      if (!sql.empty()) sql += " UNION ";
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

}  // namespace

std::vector<std::string> RowsNamingMissingItems(dao::Database& db) {
  return QueryColumn(db, DataRowsSql() + OtherTablesSql() + " ORDER BY 1");
}

}  // namespace testsupport

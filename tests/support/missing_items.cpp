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
constexpr Table kTables[] = {{"tblTDATA", "ScenarioName", "tblPARAMDATA"},
                             {"tblTIDDATA", "ScenarioName", "tblPARAMDATA"},
                             {"tblTRESULTS", "CaseName", "tblPARAMRESULTS"},
                             {"tblTIDRESULTS", "CaseName", "tblPARAMRESULTS"}};

}  // namespace

std::vector<std::string> RowsNamingMissingItems(dao::Database& db) {
  std::string sql;
  for (const Table& t : kTables)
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
  return QueryColumn(db, sql + " ORDER BY 1");
}

}  // namespace testsupport

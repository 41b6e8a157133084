#pragma once
// The rows that name a region, read from every table of the database that has a Region or Region2
// field (the tables found from the database's own definitions, as a table added later would be).

#include <map>
#include <string>
#include <vector>

#include "platform/dao/database.h"

namespace regionstest {

struct RegionTable {
  std::string table;
  std::vector<std::string> fields;  // Region and/or Region2
};
std::vector<RegionTable> TablesWithRegionFields(dao::Database& db);

// Each row of the table, its fields joined by "|" in table order, Null as "<null>", sorted.
std::vector<std::string> RowTexts(dao::Database& db, const std::string& table, const std::string& where = "1 = 1",
                                  const dao::Params& params = {});

// The rows whose Region is the region, with every field that names it (letter case ignored)
// written "<R>", per table: two regions with the same rows compare equal.
std::map<std::string, std::vector<std::string>> RegionRowsNamesAside(dao::Database& db, const std::string& region);

// The rows of each table that name none of the regions in a Region or Region2 field.
std::map<std::string, std::vector<std::string>> RowsNamingNone(dao::Database& db, const std::vector<std::string>& regions);

// Rows per table and region field whose value is exactly `spelling` (letter case counts).
std::map<std::string, long long> CountsSpelled(dao::Database& db, const std::string& spelling);

}  // namespace regionstest

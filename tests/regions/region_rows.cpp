/*
 * Turns the region data of a database into texts and counts that tests can compare before and
 * after a change. One function finds the tables that have region fields, and the others run a
 * query on each of these and key the results by table. Rows become one text each and are sorted,
 * so the order in which the database returns them does not matter.
 */
#include "region_rows.h"

#include <algorithm>

#include "platform/dao/nocase.h"
#include "platform/dao/recordset.h"
#include "platform/dao/sql_text.h"

namespace regionstest {

namespace {

std::string ConditionOnFields(const std::vector<std::string>& fields, const std::string& op, const std::string& join) {
  std::string condition;
  for (const std::string& field : fields)
    condition += (condition.empty() ? "" : join) + dao::QuoteIdent(field) + op;
  return condition;
}

}  // namespace

// Each entry lists which of the two region fields the table has, so callers can build conditions
// without naming a missing column. Tables with neither are left out, as are linked views and
// tblRegions itself.
std::vector<RegionTable> TablesWithRegionFields(dao::Database& db) {
  std::vector<RegionTable> tables;
  for (const std::string& table : db.TableNames()) {
    if (db.IsLinkedView(table) || dao::EqualsNoCase(table, "tblRegions")) continue;
    RegionTable entry{table, {}};
    for (const char* field : {"Region", "Region2"})
      if (db.FieldExists(table, field)) entry.fields.emplace_back(field);
    if (!entry.fields.empty()) tables.push_back(entry);
  }
  return tables;
}

// The condition goes into the statement as it stands, so it must not be empty, and the parameters
// must follow the order of its placeholders.
std::vector<std::string> RowTexts(dao::Database& db, const std::string& table, const std::string& where,
                                  const dao::Params& params) {
  std::vector<std::string> rows;
  dao::Recordset set = db.OpenSnapshot("SELECT * FROM " + dao::QuoteIdent(table) + " WHERE " + where, params);
  for (; !set.Eof(); set.MoveNext()) {
    std::string text;
    for (int i = 0; i < set.FieldCount(); ++i) {
      const dao::Value value = set.Get(i);
      // Null gets a mark of its own, so it differs from an empty text in the comparison.
      text += (i ? "|" : "") + (value.IsNull() ? std::string("<null>") : value.ToText());
    }
    rows.push_back(text);
  }
  std::sort(rows.begin(), rows.end());
  return rows;
}

// Replaces the region's own name by a mark, so that the rows of two regions, or of one region
// before and after renaming, can be compared directly.
std::map<std::string, std::vector<std::string>> RegionRowsNamesAside(dao::Database& db, const std::string& region) {
  std::map<std::string, std::vector<std::string>> tables;
  for (const RegionTable& entry : TablesWithRegionFields(db)) {
    dao::Recordset set = db.OpenSnapshot("SELECT * FROM " + dao::QuoteIdent(entry.table) + " WHERE Region = ?", {region});
    std::vector<std::string> rows;
    for (; !set.Eof(); set.MoveNext()) {
      std::string text;
      for (int i = 0; i < set.FieldCount(); ++i) {
        const dao::Value value = set.Get(i);
        const std::string field = set.FieldName(i);
        // Only a region field that holds this region is masked, in any letter case. For REGION1 a
        // trade row to REGION2 begins, if those fields come first, "<R>|REGION2", so a changed
        // partner still shows.
        const bool naming = (dao::EqualsNoCase(field, "Region") || dao::EqualsNoCase(field, "Region2")) &&
                            dao::EqualsNoCase(value.TextOr(""), region);
        text += (i ? "|" : "") + (naming ? std::string("<R>") : value.IsNull() ? "<null>" : value.ToText());
      }
      rows.push_back(text);
    }
    std::sort(rows.begin(), rows.end());
    tables[entry.table] = rows;
  }
  return tables;
}

// A row is listed only if none of its region fields holds one of the given regions. The list is
// bound again for each field, into the same parameters and in the order of the text: two regions
// and two fields give four values.
std::map<std::string, std::vector<std::string>> RowsNamingNone(dao::Database& db,
                                                               const std::vector<std::string>& regions) {
  std::map<std::string, std::vector<std::string>> tables;
  for (const RegionTable& entry : TablesWithRegionFields(db)) {
    dao::Params params;
    std::string where;
    for (const std::string& field : entry.fields) {
      where += (where.empty() ? "" : " AND ") + dao::QuoteIdent(field) + " NOT IN (" + dao::BindInList(regions, params) + ")";
    }
    tables[entry.table] = RowTexts(db, entry.table, where, params);
  }
  return tables;
}

// The binary collation counts only the exact spelling, so "Region1" and "REGION1" are told apart
// even where the column ignores case. Fields without a match stay in the result with 0.
std::map<std::string, long long> CountsSpelled(dao::Database& db, const std::string& spelling) {
  std::map<std::string, long long> counts;
  for (const RegionTable& entry : TablesWithRegionFields(db))
    for (const std::string& field : entry.fields)
      counts[entry.table + "." + field] =
          db.Scalar("SELECT count(*) FROM " + dao::QuoteIdent(entry.table) + " WHERE " + dao::QuoteIdent(field) +
                        " = ? COLLATE BINARY",
                    {spelling})
              .ToLong();
  return counts;
}

}  // namespace regionstest

/*
 * Copies the data rows that name an item from one scenario to another, giving the item its new
 * name and region on the way. It makes one pass over the time-series table and one over the
 * time-independent table, each joined to the parameter table, which tells what region column each
 * item position belongs to. Each pass reads and rewrites its rows in memory, then hands them over
 * for writing.
 */
#include "scenarios/moved_item_rows.h"

#include <string>

#include "platform/dao/nocase.h"
#include "regions/scenario_copy.h"
#include "scenarios/item_deletion.h"

namespace ListUtils {

namespace {

// A row begins with two region columns and six item positions, 2 + 6 = 8 key columns. Position n
// is therefore column kFirstItem + n - 1, so position 6 is column 7.
constexpr size_t kRegion = 0, kRegion2 = 1, kFirstItem = 2, kKeyColumns = 8;

// The region columns that the parameter ties the positions to, after the copied columns.
std::string PositionRegionColumns() {
  std::string columns;
  for (int n = 1; n <= 6; ++n) columns += ", p.Component" + std::to_string(n) + "RegionNum";
  return columns;
}

}  // namespace

void CopyRowsNamingItem(const database::OpenModel& model, std::string_view source, std::string_view destination,
                        std::string_view item, std::string_view newItem, std::string_view region,
                        std::string_view newRegion) {
  dao::Database& db = database::DatabaseOf(model);
  const bool stochastic = IsGlobalStochasticItem(db, region, item);
  const BoundCondition naming = RowsNamingItemCondition(db, item, region);
  for (const bool timeSeries : {true, false}) {
    // The values must follow the order of the question marks: the scenario first, then those of
    // the naming condition.
    dao::Params params = {dao::Value(source)};
    params.insert(params.end(), naming.params.begin(), naming.params.end());
    // Every row is read before any is written: an item moved within its scenario is not met again.
    basGlob::CopiedDataRows rows;
    for (dao::Reader reader = db.OpenReader(
             "SELECT " + basGlob::CopiedRowColumns(model, timeSeries) + PositionRegionColumns() + " FROM " +
                 (timeSeries ? "tblTDATA" : "tblTIDDATA") +
                 " AS d INNER JOIN tblPARAMDATA AS p ON d.Parameter = p.Parameter WHERE (d.ScenarioName = ?) AND " +
                 naming.text,
             params);
         reader.Next();) {
      // The last six fields are the region ties from PositionRegionColumns. They steer the
      // renaming and are not part of the copied row.
      const int copied = reader.FieldCount() - 6;
      std::vector<dao::Value> row;
      for (int i = 0; i < copied; ++i) row.push_back(reader.Get(i));
      // Tests use this unchanged key, not the row being rewritten. If positions 1 and 2 both name
      // the item and both tie to the first region, renaming position 1 already replaces that
      // region, yet position 2 must still match the old one.
      const std::vector<dao::Value> key(row.begin(), row.begin() + kKeyColumns);
      for (size_t n = 1; n <= 6; ++n) {
        const dao::Value& named = key[kFirstItem + n - 1];
        if (named.IsNull() || !dao::EqualsNoCase(named.ToText(), item)) continue;
        if (stochastic) {
          if (n == 6) row[kFirstItem + n - 1] = dao::Value(newItem);
          continue;
        }
        const std::int64_t tie = reader.Get(copied + static_cast<int>(n) - 1).LongOr(0);  // Component<n>RegionNum
        // A tie of 1 means the first region column and 2 the second. With another value, or null
        // read as 0, the position keeps its old name.
        if (tie != 1 && tie != 2) continue;
        const size_t regionColumn = tie == 1 ? kRegion : kRegion2;
        if (!dao::EqualsNoCase(key[regionColumn].ToText(), region)) continue;
        row[kFirstItem + n - 1] = dao::Value(newItem);
        row[regionColumn] = dao::Value(newRegion);
      }
      rows.push_back(std::move(row));
    }
    basGlob::WriteCopiedRows(model, timeSeries, destination, rows);
  }
}

}  // namespace ListUtils

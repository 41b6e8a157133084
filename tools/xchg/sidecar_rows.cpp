#include "xchg/sidecar_rows.h"

#include <cmath>

#include "platform/dao/sql_text.h"

namespace xchg {

namespace {

// The parameter's rows in either data table past the rows given, with the sums of the year
// columns (time-series) or of Value.
scengen::ParameterTotals TotalsOf(dao::Database& db, const std::vector<std::string>& periodColumns,
                                  const std::string& parameter, long lastTData, long lastTIDData) {
  scengen::ParameterTotals totals;
  const dao::Params series{dao::Value(parameter), dao::Value(static_cast<double>(lastTData))};
  const dao::Params single{dao::Value(parameter), dao::Value(static_cast<double>(lastTIDData))};
  const std::string added = " WHERE Parameter = ? AND rowid > ?";
  const long seriesRows = db.Scalar("SELECT count(*) FROM tblTDATA" + added, series).ToLong();
  totals.count = seriesRows + db.Scalar("SELECT count(*) FROM tblTIDDATA" + added, single).ToLong();
  std::string sums;
  for (const std::string& column : periodColumns)
    sums += std::string(sums.empty() ? "" : ", ") + "total(" + dao::QuoteIdent(column) + ")";
  auto row = seriesRows > 0 ? db.OpenReader("SELECT " + sums + " FROM tblTDATA" + added, series)
                            : db.OpenReader("SELECT total(Value) FROM tblTIDDATA" + added, single);
  if (row.Next())
    for (int k = 0; k < row.FieldCount(); ++k) totals.sums.push_back(row.GetDouble(k));
  return totals;
}

long LastRow(dao::Database& db, const std::string& table) {
  return db.Scalar("SELECT coalesce(max(rowid), 0) FROM " + table).ToLong();
}

bool Near(double a, double b) { return std::fabs(a - b) <= 1e-6 * std::max(1.0, std::fabs(b)); }

}  // namespace

RowSnapshot SnapshotRows(dao::Database& db, const scengen::Sidecar& expected) {
  RowSnapshot snapshot;
  for (const auto& [table, count] : expected.tables)
    snapshot.tables[table] = db.Scalar("SELECT count(*) FROM " + dao::QuoteIdent(table)).ToLong();
  snapshot.lastTDataRow = LastRow(db, "tblTDATA");
  snapshot.lastTIDDataRow = LastRow(db, "tblTIDDATA");
  return snapshot;
}

RowSnapshot SnapshotRowsAfter(database::OpenModel& model, const scengen::Sidecar& expected, const RowSnapshot& before) {
  dao::Database& db = database::DatabaseOf(model);
  RowSnapshot snapshot = SnapshotRows(db, expected);
  for (const auto& [parameter, totals] : expected.parameters)
    snapshot.parameters[parameter] = TotalsOf(db, model.Periods.PeriodColumnNames, parameter, before.lastTDataRow,
                                              before.lastTIDDataRow);
  return snapshot;
}

std::vector<std::string> RowDifferences(const scengen::Sidecar& expected, const RowSnapshot& before,
                                        const RowSnapshot& after) {
  std::vector<std::string> differences;
  for (const auto& [table, count] : expected.tables) {
    const long added = after.tables.at(table) - before.tables.at(table);
    if (added != count)
      differences.push_back("rows: " + table + " expected " + std::to_string(count) + " more, got " +
                            std::to_string(added));
  }
  for (const auto& [parameter, totals] : expected.parameters) {
    const scengen::ParameterTotals& added = after.parameters.at(parameter);
    if (added.count != totals.count)
      differences.push_back("rows: " + parameter + " expected " + std::to_string(totals.count) + " more, got " +
                            std::to_string(added.count));
    for (size_t k = 0; k < totals.sums.size() && k < added.sums.size(); ++k)
      if (!Near(added.sums[k], totals.sums[k]))
        differences.push_back("rows: " + parameter + " value column " + std::to_string(k + 1) + " expected to add " +
                              std::to_string(totals.sums[k]) + ", added " + std::to_string(added.sums[k]));
  }
  return differences;
}

}  // namespace xchg

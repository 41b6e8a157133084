#pragma once
// The rows a sidecar expects an import to add: rows per table, and per parameter the count and the
// sum of each value column of the rows added (those past the last row the data tables held before
// the command), compared as differences.

#include <map>
#include <string>
#include <vector>

#include "database/open_model.h"
#include "platform/dao/database.h"
#include "scengen/sidecar.h"

namespace xchg {

struct RowSnapshot {
  std::map<std::string, long> tables;
  long lastTDataRow = 0;
  long lastTIDDataRow = 0;
  std::map<std::string, scengen::ParameterTotals> parameters;
};

// The tables and parameters that the sidecar names, as the database holds them now.
RowSnapshot SnapshotRows(dao::Database& db, const scengen::Sidecar& expected);
// The same after the command; the parameters' rows are those added since `before`, summed over
// the model's period columns.
RowSnapshot SnapshotRowsAfter(database::OpenModel& model, const scengen::Sidecar& expected, const RowSnapshot& before);

// One line per table or parameter whose rows the command did not add as expected.
std::vector<std::string> RowDifferences(const scengen::Sidecar& expected, const RowSnapshot& before,
                                        const RowSnapshot& after);

}  // namespace xchg

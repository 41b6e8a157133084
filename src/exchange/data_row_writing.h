#pragma once
// What the time-series and time-independent writers share: the start of a record (region
// selection, count, layout and checks), the failure of a record, the reading of a value field, and
// the adding or changing of a data row.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/data_record_checks.h"
#include "exchange/data_record_writers.h"

namespace exchange {

// A record that passed its checks.
struct CheckedDataRecord {
  const ParameterDefinition* Definition = nullptr;
  DataRecordLayout Layout;
  std::array<std::string, 6> Items;
};

// Selects, counts and checks the record (isTID: the writer's kind). Nothing when the record was
// skipped or rejected, the hand-over then marked failed.
std::optional<CheckedDataRecord> BeginDataRecord(ImportRun& run, ImportRecord& record,
                                                 const DataRecordRegions& regions, bool isTID,
                                                 DataRowHandOver& handOver);

// "Record <n> has error: <message>" with the record; the record moves from good to bad.
void FailDataRecord(ImportRun& run, const ImportRecord& record, std::string_view message, DataRowHandOver& handOver);

// The `count` value fields from `firstField` on: Null for "", "null" and "+INF"; otherwise the
// leading number (0 when there is none). Each text that is not wholly a number is logged as a
// warning; the record is still written and counts as good only. A number beyond the range of a
// double refuses the record: it raises the failure that names the value.
std::vector<dao::Value> ReadDataValues(ImportRun& run, const ImportRecord& record, int firstField, int count);

// The key of a data row; the items are written in upper case.
struct DataRowKey {
  std::string Region;
  std::string Region2;
  std::array<std::string, 6> Items;
  std::string Scenario;
  std::string Parameter;
};

// Adds the row, or changes the row of the same key when the table refuses the new one as a
// duplicate: the library operator becomes the record's when the records carry one (else a value
// other than "N" becomes "U"), and `setValues` sets the value fields either way. Gives the row's
// bookmark; raises on any failure, leaving no edit pending and no row changed.
dao::Recordset::Bookmark AddOrChangeDataRow(dao::Recordset& table, const DataRowFields& fields, const DataRowKey& key,
                                            bool libraryOperatorInfo,
                                            std::string_view libraryOperator,
                                            const std::function<void(dao::Recordset&)>& setValues);

}  // namespace exchange

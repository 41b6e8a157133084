// The time-independent data record writer.

#include <exception>

#include "core/error_text.h"
#include "exchange/data_record_writers.h"
#include "exchange/data_row_writing.h"

namespace ListUtils {

// Checks the record, reads its one value and adds or changes the row in the time-independent
// table. The hand-over receives the parameter and items before the write, but the bookmark only
// once the write has succeeded.
void ProcessScenarioThisTIDDataRecord(exchange::ImportRun& run, exchange::ImportRecord& record,
                                      const exchange::DataRecordRegions& regions,
                                      exchange::DataRowHandOver& handOver) {
  const auto checked = exchange::BeginDataRecord(run, record, regions, true, handOver);
  if (!checked) return;
  const exchange::ParameterDefinition& definition = *checked->Definition;
  try {
    handOver.Parameter = definition.Parameter;
    handOver.Items = checked->Items;
    // The value stands directly after the sixth item: with that item in field 9, field 10 is read.
    const dao::Value value = exchange::ReadDataValues(run, record, checked->Layout.ItemField(6) + 1, 1).front();
    // Field 0 means that the layout has no library operator column; "N" is then passed as the
    // operator.
    const int operatorField = checked->Layout.LibraryOperatorField;
    const exchange::DataRowKey key{regions.Region, regions.Region2, checked->Items, run.TargetScenario,
                                   definition.Parameter};
    const exchange::DataRowFields& fields = run.TIDDataFields();
    const auto bookmark = exchange::AddOrChangeDataRow(
        run.TIDData(), fields, key, run.LibraryOperatorInfo, operatorField ? record.Field(operatorField) : "N",
        [&](dao::Recordset& table) { table.Set(fields.Values[0], value); });
    handOver.RowBookmark = bookmark;
  } catch (const std::exception& error) {
    exchange::FailDataRecord(run, record, core::ErrorOf(error).description, handOver);
  }
}

}  // namespace ListUtils

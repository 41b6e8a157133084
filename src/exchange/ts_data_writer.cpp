// The time-series data record writer.

#include <algorithm>
#include <exception>

#include "core/error_text.h"
#include "core/import_fields.h"
#include "database/ie_option_codes.h"
#include "exchange/data_record_writers.h"
#include "exchange/data_row_writing.h"

namespace ListUtils {

namespace {

using exchange::DataRowHandOver;
using exchange::DataRowKey;
using exchange::ImportRecord;
using exchange::ImportRun;

// Writes the row with its I/E code (in a database that keeps codes) and its first values; the
// hand-over's bookmark names it. False after a logged failure.
bool WriteTSDataRow(ImportRun& run, const ImportRecord& record, const DataRowKey& key, bool libraryOperatorInfo,
                    std::string_view libraryOperator, const std::string& ieOptCode,
                    const std::vector<dao::Value>& values, DataRowHandOver& handOver) {
  const exchange::DataRowFields& fields = run.TDataFields();
  try {
    const auto bookmark = exchange::AddOrChangeDataRow(
        run.TData(), fields, key, libraryOperatorInfo, libraryOperator, [&](dao::Recordset& table) {
          // The code arrives as text; one that does not read as a whole number is stored as 0.
          if (run.HasIEColumn()) table.Set("IEOptCode", dao::Value(ListUtils::ReadWholeNumber(ieOptCode).value_or(0)));
          for (size_t k = 0; k < values.size(); ++k) table.Set(fields.Values[k], values[k]);
        });
    // A record already marked as failed keeps the bookmark it had, even though this row was
    // written.
    if (!handOver.RecordFailed) handOver.RowBookmark = bookmark;
    return true;
  } catch (const std::exception& error) {
    exchange::FailDataRecord(run, record, core::ErrorOf(error).description, handOver);
    return false;
  }
}

// A RESID of one value with a LIFE: past the last period the last period takes the value, else the
// first period the LIFE does not reach gets 0.
void SetResidFromLife(ImportRun& run, std::string_view region, std::string_view process,
                      std::vector<dao::Value>& values) {
  // With period years 2000, 2005, 2010 and 2015, a LIFE of 12 ends in 2012, so 2015 gets 0 and the
  // periods between stay Null. A LIFE of 20 ends in 2020, past the last period, so 2015 takes the
  // first value. Values must not be empty, which the caller's OnlyFirstValueGiven test ensures.
  double life = 0;
  if (!LookupProcessLife(run, region, process, life)) return;
  const auto& years = run.Periods().PeriodYears;
  const double end = years[0] + life;
  if (end > years[values.size() - 1]) {
    values.back() = values.front();
    return;
  }
  // Starting at 1 protects the given first value: even a LIFE of 0 puts its 0 in the second
  // period.
  for (size_t k = 1; k < values.size(); ++k)
    if (end <= years[k]) {
      values[k] = dao::Value(0.0);
      return;
    }
}

}  // namespace

// Validates the record and its I/E code, reads the period values, adjusts them for RESID and
// writes the row. A RESID record can also produce a second row, for IBOND(BD).
void ProcessScenarioThisTSDataRecord(exchange::ImportRun& run, exchange::ImportRecord& record,
                                     const exchange::DataRecordRegions& regions, exchange::DataRowHandOver& handOver,
                                     const exchange::ResidOptions& resid) {
  const auto checked = exchange::BeginDataRecord(run, record, regions, false, handOver);
  if (!checked) return;
  const exchange::ParameterDefinition& definition = *checked->Definition;
  try {
    const int item6 = checked->Layout.ItemField(6);
    // A file without an I/E column uses "0"; in a file with one, a blank field takes the
    // parameter's default instead.
    std::string code = "0";
    if (run.FileHasIEOptCodes) {
      code = record.Field(item6 + 1);
      if (code.empty()) code = definition.IEOptCodeDefault;
    }
    if (const std::string message = modInterExtrapolateOptions::ValidateIEOptCode(run.Model, code); !message.empty()) {
      exchange::FailDataRecord(run, record, message, handOver);
      return;
    }
    handOver.Parameter = definition.Parameter;
    handOver.Items = checked->Items;

    // The count is held between 0 and the number of period columns, so a request for 12 periods
    // with 9 columns reads 9.
    const int periods = std::clamp(run.PeriodsToRead, 0, static_cast<int>(run.Periods().PeriodColumnNames.size()));
    // With the sixth item in field 9, values start in field 10, or in field 11 when the I/E code
    // stands between.
    const int firstValue = item6 + (run.FileHasIEOptCodes ? 1 : 0) + 1;
    std::vector<dao::Value> values = exchange::ReadDataValues(run, record, firstValue, periods);

    const bool isResid = definition.Parameter == "RESID";
    if (isResid && !values.empty()) {
      const std::string& process = record.Field(checked->Layout.ItemField(1));
      if (resid.IgnoreTechnologyWhereFPRESID0 && !values[0].IsNull() && values[0].ToDouble() == 0)
        run.AddFPRESID0(regions.Region, process);
      else if (resid.UseLifeToSetResid && OnlyFirstValueGiven(values))
        SetResidFromLife(run, regions.Region, checked->Items[0], values);
    }

    const int operatorField = checked->Layout.LibraryOperatorField;
    exchange::DataRowKey key{regions.Region, regions.Region2, checked->Items, run.TargetScenario, definition.Parameter};
    if (!WriteTSDataRow(run, record, key, run.LibraryOperatorInfo, operatorField ? record.Field(operatorField) : "N",
                        code, values, handOver))
      return;
    // Reached only when the RESID row was written. The bound reuses its key with another parameter
    // and "UP" as third item, and holds a 0 for each period read.
    if (isResid && resid.SetIBONDUPwhereRESID) {
      key.Parameter = "IBOND(BD)";
      key.Items[2] = "UP";
      WriteTSDataRow(run, record, key, false, "", code, std::vector<dao::Value>(values.size(), dao::Value(0.0)),
                     handOver);
    }
  } catch (const std::exception& error) {
    exchange::FailDataRecord(run, record, core::ErrorOf(error).description, handOver);
  }
}

bool OnlyFirstValueGiven(const std::vector<dao::Value>& values) {
  // The early return also protects begin() + 1 below, which needs at least one element. A vector
  // holding just one non-Null value gives True.
  if (values.empty() || values[0].IsNull()) return false;
  return std::all_of(values.begin() + 1, values.end(), [](const dao::Value& value) { return value.IsNull(); });
}

bool LookupProcessLife(exchange::ImportRun& run, std::string_view region, std::string_view process, double& life) {
  dao::Recordset& table = run.TIDData();
  // The key parts follow the order of DataRowKey: region, second region, six items, scenario,
  // parameter. Only the first item is filled, with the process. The search sees what the table
  // holds now, so a LIFE stored later in the run has no effect on a RESID already processed.
  table.Seek("=", {dao::Value(region), dao::Value("-"), dao::Value(process), dao::Value("-"), dao::Value("-"),
                   dao::Value("-"), dao::Value("-"), dao::Value("-"), dao::Value(run.TargetScenario),
                   dao::Value("LIFE")});
  // On False the caller's life is left untouched, whether the row is absent or its value is Null.
  if (table.NoMatch()) return false;
  const dao::Value value = table.Get("Value");
  if (value.IsNull()) return false;
  life = value.ToDouble();
  return true;
}

}  // namespace ListUtils

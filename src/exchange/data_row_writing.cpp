/*
 * Carries a data record from its checks to its stored row. BeginDataRecord counts and checks it,
 * ReadDataValues turns its fields into values, and AddOrChangeDataRow adds the row or changes the
 * existing one. FailDataRecord takes a record back out of the good count, so it may be called only
 * after BeginDataRecord has counted that record, and once at most.
 */
#include "exchange/data_row_writing.h"

#include <exception>
#include <stdexcept>

#include "core/error_text.h"
#include "core/import_fields.h"
#include "core/number_text.h"
#include "core/text_helpers.h"
#include "platform/dao/db_error.h"

namespace exchange {

std::optional<CheckedDataRecord> BeginDataRecord(ImportRun& run, ImportRecord& record,
                                                 const DataRecordRegions& regions, bool isTID,
                                                 DataRowHandOver& handOver) {
  // Comes before the count, so a skipped record leaves both counters alone.
  if (!TradeRegionsSelected(run, record, regions)) {
    handOver.RecordFailed = true;
    return std::nullopt;
  }
  // Counted as good in advance; FailDataRecord takes the one off again, whether a check or a later
  // step fails.
  ++run.GoodRecordCount;
  handOver.RecordFailed = false;
  try {
    CheckedDataRecord checked;
    checked.Layout = DataRecordLayoutFor(run.Format, run.LibraryOperatorInfo, regions.Trade);
    if (run.Format == kWorkbookLayoutV2) run.FileHasIEOptCodes = true;
    std::string message = ListUtils::CheckDataParameter(run, record.Field(checked.Layout.ParameterField), isTID,
                                                        checked.Definition);
    // Each check runs only while the message is empty. This order matters, because
    // CheckDataParameter fills in Definition and the next two checks dereference it.
    if (message.empty()) message = ListUtils::CheckGlobalParameterRegion(run, regions.Region, *checked.Definition);
    if (message.empty())
      message = ListUtils::CheckItemPositions(run, regions, record, *checked.Definition, checked.Layout.FieldBase,
                                              checked.Items);
    if (message.empty()) return checked;
    FailDataRecord(run, record, message, handOver);
  } catch (const std::exception& error) {
    FailDataRecord(run, record, core::ErrorOf(error).description, handOver);
  }
  return std::nullopt;
}

void FailDataRecord(ImportRun& run, const ImportRecord& record, std::string_view message, DataRowHandOver& handOver) {
  run.RejectRecord(record, message);
  --run.GoodRecordCount;
  handOver.RecordFailed = true;
}

std::vector<dao::Value> ReadDataValues(ImportRun& run, const ImportRecord& record, int firstField, int count) {
  std::vector<dao::Value> values;
  // The result has count elements in field order: from field 9 with a count of 3, fields 9, 10 and
  // 11 become elements 0, 1 and 2.
  for (int field = firstField; field < firstField + count; ++field) {
    const std::string& text = record.Field(field);
    // Matched exactly, letter case included, and stored as Null before any attempt to read a
    // number.
    if (text == "null" || text == "+INF") {
      values.push_back(dao::Value::Null());
      continue;
    }
    const ListUtils::FieldNumber number = ListUtils::ReadFieldNumber(text);
    switch (number.reading) {
      case ListUtils::FieldNumber::Reading::Blank:
        values.push_back(dao::Value::Null());
        // Goes on to the next field of the loop, whereas the break in the cases below leads to the
        // line that stores the number.
        continue;
      case ListUtils::FieldNumber::Reading::OutOfRange:
        // Leaves the function without any values, so the caller has to catch this and fail the
        // record.
        throw std::runtime_error("value '" + text + "' is out of range");
      case ListUtils::FieldNumber::Reading::Partial:
        run.Log.WriteRecordEntry("Warning: record " + std::to_string(run.RecordNumber) + ": value '" + text +
                                     "' read as " + core::GeneralNumberText(number.value),
                                 record.Text);
        break;
      case ListUtils::FieldNumber::Reading::Number:
        break;
    }
    values.emplace_back(number.value);
  }
  return values;
}

dao::Recordset::Bookmark AddOrChangeDataRow(dao::Recordset& table, const DataRowFields& fields, const DataRowKey& key,
                                            bool libraryOperatorInfo, std::string_view libraryOperator,
                                            const std::function<void(dao::Recordset&)>& setValues) {
  try {
    // The row is added without a search first; a duplicate key error is what shows that it exists.
    table.AddNew();
    table.Set(fields.Parameter, dao::Value(key.Parameter));
    table.Set(fields.Region, dao::Value(key.Region));
    table.Set(fields.Region2, dao::Value(key.Region2));
    for (size_t n = 0; n < fields.Items.size(); ++n)
      table.Set(fields.Items[n], dao::Value(modUtilities::UpperCase(key.Items[n])));
    table.Set(fields.Scenario, dao::Value(key.Scenario));
    table.Set(fields.LibraryOperator, dao::Value(libraryOperatorInfo ? libraryOperator : "N"));
    // Runs between AddNew or Edit and Update, so the callback should set fields and neither move
    // the recordset nor finish the edit.
    setValues(table);
    table.Update();
    return table.LastModified();
  } catch (const dao::DbError& error) {
    exchange::CancelPendingEdit(table);
    // A duplicate key alone leads on to the change below; other errors go to the caller, with the
    // pending row already dropped.
    if (error.Number() != dao::err::kDuplicateKey) throw;
  } catch (...) {
    exchange::CancelPendingEdit(table);
    throw;
  }
  dao::Params seekKey{dao::Value(key.Region), dao::Value(key.Region2)};
  for (const std::string& item : key.Items) seekKey.emplace_back(item);
  seekKey.emplace_back(key.Scenario);
  seekKey.emplace_back(key.Parameter);
  table.Seek("=", seekKey);
  if (table.NoMatch()) throw std::runtime_error("LOGIC ERROR: the existing row was not found");
  try {
    const dao::Value current = table.Get(fields.LibraryOperator);
    table.Edit();
    // Given operator information replaces the stored operator. Without it, Null and "N" stay as
    // they are and anything else becomes "U", so a row holding "A" ends with "U".
    if (libraryOperatorInfo)
      table.Set(fields.LibraryOperator, dao::Value(libraryOperator));
    else if (!current.IsNull() && current.TextOr() != "N")
      table.Set(fields.LibraryOperator, dao::Value("U"));
    setValues(table);
    table.Update();
  } catch (...) {
    exchange::CancelPendingEdit(table);
    throw;
  }
  return table.LastModified();
}

}  // namespace exchange

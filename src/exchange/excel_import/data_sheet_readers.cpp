#include "exchange/excel_import/data_sheet_readers.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/collections.h"
#include "core/text_helpers.h"
#include "exchange/data_record_checks.h"
#include "exchange/data_record_writers.h"
#include "exchange/data_row_comments.h"
#include "exchange/excel_import/import_log_header.h"
#include "exchange/excel_import/row_fields.h"
#include "exchange/excel_import/worksheet_conventions.h"
#include "platform/dao/db_error.h"

namespace DataImport {

namespace {

enum class RowKind { TimeSeries, TimeIndependent, ByParameter };

// The columns of a data row of one kind: how many the record reads and which holds its comment.
struct RowColumns {
  int Width = 0;
  int CommentField = 0;
};

// A time-series row: region list, parameter, six items, the I/E code when the workbook has one,
// a value per period, the comment. The other family has neither the region list's column nor
// the I/E code in its widths.
RowColumns TimeSeriesColumns(const exchange::ImportRun& run) {
  const int periods = run.PeriodsToRead;
  if (IsMarkalFamily()) return {periods + 6, periods + 6};
  const int width = periods + 9 + (run.FileHasIEOptCodes ? 1 : 0);
  return {width, width};
}

// A time-independent row: region list, parameter, six items, the value, the comment.
RowColumns TimeIndependentColumns() {
  if (IsMarkalFamily()) return {10, 7};
  return {10, 10};
}

// The first field with a double quote out of place, the comment's excepted; 0 when none.
int MisplacedQuoteField(const exchange::ImportRecord& record, int commentField) {
  for (int field : record.MisplacedQuotes)
    if (field != commentField) return field;
  return 0;
}

class DataSheetReader {
 public:
  DataSheetReader(WorkbookRun& shared, SheetVisit& visit, RowKind kind)
      : shared_(shared), run_(shared.Run), visit_(visit), array_(visit.Sheet.UsedRange()), kind_(kind) {}

  void ReadRows() {
    const bool timeSeries = kind_ != RowKind::TimeIndependent;
    if (timeSeries && !IsMarkalFamily()) run_.FileHasIEOptCodes = shared_.Options.IEOptCodeSpecified;
    width_ = timeSeries ? TimeSeriesColumns(run_).Width : TimeIndependentColumns().Width;
    regions_ = modNewImportExcel::SelectedRegionsInList(modNewImportExcel::ArrayCellB1(array_), &run_.SelectedRegions);
    const int firstRow = modNewImportExcel::FirstDataRow(shared_.HomeSheetPresent);
    run_.RecordNumber = firstRow - 1;
    for (int row = firstRow; row <= array_.Rows(); ++row) {
      ++run_.RecordNumber;
      if (run_.ShowProgress(visit_.ProgressText)) return;
      ReadRow(row);
    }
  }

 private:
  void ReadRow(int row) {
    const int lastColumn = array_.Columns();
    std::vector<std::string> failures;
    bool hasData = true;
    try {
      hasData = modNewImportExcel::RowHasData(array_, row, lastColumn);
    } catch (const dao::DbError& failure) {
      failures.push_back(failure.Description());
    }
    if (!hasData) return;

    bool columnAFailed = false;
    try {
      const std::string columnA = modUtilities::TrimBlanks(workbook::CellTextAt(array_, row, 1));
      if (!columnA.empty()) regions_ = modNewImportExcel::SelectedRegionsInList(columnA, &run_.SelectedRegions);
    } catch (const dao::DbError& failure) {
      failures.push_back(failure.Description());
      columnAFailed = true;
    }

    // Column A's error value is logged above already; any other is logged once, its cell "null".
    bool skipColumnA = columnAFailed;
    modNewImportExcel::ReadRowFields(array_, row, std::min(width_, lastColumn), modNewImportExcel::EmptyCell::Null,
                                     record_, [&](const dao::DbError& failure) {
                                       if (std::exchange(skipColumnA, false)) return;
                                       failures.push_back(failure.Description());
                                     });
    for (const std::string& failure : failures) run_.RejectRecord(record_, failure);

    RowKind kind = kind_;
    if (kind == RowKind::ByParameter && !RowKindFromParameter(row, kind)) return;
    const RowColumns columns = kind == RowKind::TimeSeries ? TimeSeriesColumns(run_) : TimeIndependentColumns();
    if (const int field = MisplacedQuoteField(record_, columns.CommentField)) {
      run_.RejectRecord(record_, "misplaced quote in field " + std::to_string(field));
      return;
    }
    WriteForEachRegion(kind, columns, lastColumn);
  }

  // The row's parameter makes it a time-series or a time-independent row; an unknown one refuses
  // the row once, whatever its regions.
  bool RowKindFromParameter(int row, RowKind& kind) {
    std::string parameter;
    if (auto text = modNewImportExcel::TrimmedCellText(array_, row, 2)) parameter = *text;
    std::string storedName, message;
    bool isTID = false;
    if (!ListUtils::LookupDataParameter(run_, parameter, storedName, isTID, message)) {
      run_.RejectRecord(record_, message);
      return false;
    }
    kind = isTID ? RowKind::TimeIndependent : RowKind::TimeSeries;
    return true;
  }

  void WriteForEachRegion(RowKind kind, const RowColumns& columns, int lastColumn) {
    const bool hasCommentColumn = lastColumn >= columns.CommentField;
    std::string comment;
    if (hasCommentColumn) {
      comment = record_.CommentField(columns.CommentField);
      if (comment == "null") comment.clear();
    }
    for (const std::string& region : ListUtils::CommaListToCollection(regions_)) {
      const exchange::DataRecordRegions regions{region};
      if (kind == RowKind::TimeSeries) {
        ListUtils::ProcessScenarioThisTSDataRecord(run_, record_, regions, handOver_, Resid());
        if (hasCommentColumn)
          ListUtils::ProcessScenarioThisTSDataComment(run_, handOver_, comment, 0, region, regions.Region2);
      } else {
        ListUtils::ProcessScenarioThisTIDDataRecord(run_, record_, regions, handOver_);
        if (hasCommentColumn)
          ListUtils::ProcessScenarioThisTIDDataComment(run_, handOver_, comment, 0, region, regions.Region2);
      }
    }
  }

  exchange::ResidOptions Resid() const {
    return {shared_.Options.UseLifeToSetResid, shared_.Options.SetIBONDUPwhereRESID,
            shared_.Options.IgnoreTechnologyWhereFPRESID0};
  }

  WorkbookRun& shared_;
  exchange::ImportRun& run_;
  SheetVisit& visit_;
  const workbook::Sheet& array_;
  const RowKind kind_;
  int width_ = 0;
  std::string regions_;  // the current region list
  exchange::ImportRecord record_;
  exchange::DataRowHandOver handOver_;
};

}  // namespace

void ProcessExcelTSDataNew(WorkbookRun& shared, SheetVisit& visit) {
  DataSheetReader(shared, visit, RowKind::TimeSeries).ReadRows();
}

void ProcessExcelTIDDataNew(WorkbookRun& shared, SheetVisit& visit) {
  DataSheetReader(shared, visit, RowKind::TimeIndependent).ReadRows();
}

void ProcessExcelTSAndTIDDataNew(WorkbookRun& shared, SheetVisit& visit) {
  DataSheetReader(shared, visit, RowKind::ByParameter).ReadRows();
}

}  // namespace DataImport

#include "exchange/excel_import/data_sheet_readers.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/collections.h"
#include "core/text_helpers.h"
#include "exchange/comment_blocks.h"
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

// A new-layout time-series row: region list, parameter, six items, the I/E code when the workbook
// has one, a value per period, the comment. An old-layout one has no region list and no comment
// but reads one column beyond its last value. The other family has no I/E code in its widths.
RowColumns TimeSeriesColumns(const exchange::ImportRun& run, bool oldLayout) {
  const int periods = run.PeriodsToRead;
  if (IsMarkalFamily()) return {periods + 6, oldLayout ? 0 : periods + 6};
  const int width = periods + (oldLayout ? 8 : 9) + (run.FileHasIEOptCodes ? 1 : 0);
  return {width, oldLayout ? 0 : width};
}

// A new-layout time-independent row: region list, parameter, six items, the value, the comment.
// An old-layout one has no region list and no comment but reads two columns beyond its value.
RowColumns TimeIndependentColumns(bool oldLayout) {
  if (oldLayout) return {10, 0};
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
  DataSheetReader(WorkbookRun& shared, SheetVisit& visit, RowKind kind, bool oldLayout)
      : shared_(shared), run_(shared.Run), visit_(visit), array_(visit.Sheet.UsedRange()), kind_(kind),
        oldLayout_(oldLayout) {}

  void ReadRows() {
    const bool timeSeries = kind_ != RowKind::TimeIndependent;
    if (timeSeries && !IsMarkalFamily()) run_.FileHasIEOptCodes = shared_.Options.IEOptCodeSpecified;
    width_ = Columns(kind_).Width;
    if (oldLayout_) {
      // The run's record number (1) stands for row 1; a comment block before any record has no
      // record to belong to.
      regions_ = visit_.SheetRegion;
      handOver_.RecordFailed = true;
      for (long row = 2; row <= array_.Rows(); ++row) {
        ++run_.RecordNumber;
        if (run_.ShowProgress(visit_.ProgressText)) return;
        ReadOldRow(row);
      }
      return;
    }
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
  RowColumns Columns(RowKind kind) const {
    return kind == RowKind::TimeIndependent ? TimeIndependentColumns(oldLayout_) : TimeSeriesColumns(run_, oldLayout_);
  }

  // An old-layout row: passed over when it is a heading ("Parameter"), a comment row or empty;
  // "Comment:" opens a comment block for the record read last; else a record of the sheet's region.
  void ReadOldRow(long& row) {
    std::vector<std::string> failures;
    bool hasData = true;
    try {
      hasData = modNewImportExcel::RowHasData(array_, static_cast<int>(row), array_.Columns()) &&
                workbook::CellTextAt(array_, static_cast<int>(row), 1) != "Parameter";
    } catch (const dao::DbError& failure) {
      failures.push_back(failure.Description());
    }
    if (!hasData) return;
    ReadFields(static_cast<int>(row), false, failures);
    if (record_.Field(1) == "Comment:") {
      long lineCount = 0;
      const std::string comment = ListUtils::ReadCommentLinesFromSheet(run_, array_, row, lineCount);
      if (kind_ == RowKind::TimeSeries)
        ListUtils::ProcessScenarioThisTSDataComment(run_, handOver_, comment, lineCount, regions_, "-");
      else
        ListUtils::ProcessScenarioThisTIDDataComment(run_, handOver_, comment, lineCount, regions_, "-");
      return;
    }
    if (const int field = MisplacedQuoteField(record_, 0)) {
      run_.RejectRecord(record_, "misplaced quote in field " + std::to_string(field));
      handOver_.RecordFailed = true;
      return;
    }
    const exchange::DataRecordRegions regions{regions_};
    if (kind_ == RowKind::TimeSeries)
      ListUtils::ProcessScenarioThisTSDataRecord(run_, record_, regions, handOver_, Resid());
    else
      ListUtils::ProcessScenarioThisTIDDataRecord(run_, record_, regions, handOver_);
  }

  // The row's fields up to the record width; every cell holding an error value is one logged
  // error and an empty cell, column A's excepted when `columnALogged`.
  void ReadFields(int row, bool columnALogged, std::vector<std::string>& failures) {
    bool skipColumnA = columnALogged;
    modNewImportExcel::ReadRowFields(array_, row, std::min(width_, array_.Columns()),
                                     modNewImportExcel::EmptyCell::Null, record_, [&](const dao::DbError& failure) {
                                       if (std::exchange(skipColumnA, false)) return;
                                       failures.push_back(failure.Description());
                                     });
    for (const std::string& failure : failures) run_.RejectRecord(record_, failure);
  }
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

    ReadFields(row, columnAFailed, failures);

    RowKind kind = kind_;
    if (kind == RowKind::ByParameter && !RowKindFromParameter(row, kind)) return;
    const RowColumns columns = Columns(kind);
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
  const bool oldLayout_;
  int width_ = 0;
  std::string regions_;  // the current region list
  exchange::ImportRecord record_;
  exchange::DataRowHandOver handOver_;
};

}  // namespace

void ProcessExcelTSDataNew(WorkbookRun& shared, SheetVisit& visit) {
  DataSheetReader(shared, visit, RowKind::TimeSeries, false).ReadRows();
}

void ProcessExcelTIDDataNew(WorkbookRun& shared, SheetVisit& visit) {
  DataSheetReader(shared, visit, RowKind::TimeIndependent, false).ReadRows();
}

void ProcessExcelTSAndTIDDataNew(WorkbookRun& shared, SheetVisit& visit) {
  DataSheetReader(shared, visit, RowKind::ByParameter, false).ReadRows();
}

void ProcessExcelTSData(WorkbookRun& shared, SheetVisit& visit) {
  DataSheetReader(shared, visit, RowKind::TimeSeries, true).ReadRows();
}

void ProcessExcelTIDData(WorkbookRun& shared, SheetVisit& visit) {
  DataSheetReader(shared, visit, RowKind::TimeIndependent, true).ReadRows();
}

}  // namespace DataImport

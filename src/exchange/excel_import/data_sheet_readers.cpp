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
#include "exchange/excel_import/year_headings.h"
#include "platform/dao/db_error.h"
#include "regions/region_collections.h"

namespace DataImport {

namespace {

enum class RowKind { TimeSeries, TimeIndependent, ByParameter };

// What sets the readers' sheets apart.
struct SheetKind {
  RowKind Rows;
  bool Trade;
  bool OldLayout;
  bool CommentBlocks;  // rows whose first field is "Comment:" open a comment block
};

constexpr SheetKind kTSDataNew{RowKind::TimeSeries, false, false, false};
constexpr SheetKind kTIDDataNew{RowKind::TimeIndependent, false, false, false};
constexpr SheetKind kTSAndTIDDataNew{RowKind::ByParameter, false, false, false};
constexpr SheetKind kTSData{RowKind::TimeSeries, false, true, true};
constexpr SheetKind kTIDData{RowKind::TimeIndependent, false, true, true};

// The columns of a row of one kind: how many the record reads and which holds its comment (0:
// none). Data rows: the region list (new layout only), the parameter, six items, then the I/E code
// when the workbook has one and a value per period, or the one value. Trade rows: Region, Region2
// and the parameter (old layout: the parameter first), then the same. A new-layout row ends with
// its comment; an old-layout one reads a column beyond its values instead (two beyond an old
// time-independent data row's). The other family has no I/E code in its widths.
struct RowColumns {
  int Width = 0;
  int CommentField = 0;
};

RowColumns ColumnsOf(const exchange::ImportRun& run, const SheetKind& sheet, bool timeSeries) {
  const int periods = run.PeriodsToRead;
  const bool markal = IsMarkalFamily(run.Family);
  const int ie = run.FileHasIEOptCodes && !markal ? 1 : 0;
  int width = 0;
  int comment = 0;
  if (sheet.Trade) {
    width = timeSeries ? periods + 10 + ie : 11;
    comment = width;
  } else if (timeSeries) {
    width = markal ? periods + 6 : periods + (sheet.OldLayout ? 8 : 9) + ie;
    comment = width;
  } else {
    width = 10;
    comment = markal ? 7 : 10;
  }
  if (sheet.OldLayout || run.Format == exchange::kWorkbookLayoutV2) comment = 0;
  return {width, comment};
}

class DataSheetReader {
 public:
  DataSheetReader(WorkbookRun& shared, SheetVisit& visit, const SheetKind& sheet)
      : shared_(shared), run_(shared.Run), visit_(visit), array_(visit.Sheet.UsedRange()), sheet_(sheet) {}

  void ReadRows() {
    if (sheet_.Rows != RowKind::TimeIndependent && !IsMarkalFamily(run_.Family))
      run_.FileHasIEOptCodes = shared_.Options.IEOptCodeSpecified || run_.Format == exchange::kWorkbookLayoutV2;
    width_ = ColumnsOf(run_, sheet_, sheet_.Rows != RowKind::TimeIndependent).Width;
    if (!sheet_.Trade) {
      regions_ = sheet_.OldLayout ? visit_.SheetRegion
                                  : modNewImportExcel::SelectedRegionsInList(modNewImportExcel::ArrayCellB1(array_),
                                                                             &run_.SelectedRegions);
      lastRegion_ = regions_;
    }
    // A comment block before any record has no record to belong to.
    handOver_.RecordFailed = true;
    // Old-layout data sheets begin on row 2 whatever the workbook holds.
    const int firstRow =
        sheet_.OldLayout && !sheet_.Trade ? 2 : modNewImportExcel::FirstDataRow(shared_.HomeSheetPresent);
    if (sheet_.Rows != RowKind::TimeIndependent && !IsMarkalFamily(run_.Family)) TakeValuesByYear(firstRow);
    run_.RecordNumber = firstRow - 1;
    for (long row = firstRow; row <= array_.Rows(); ++row) {
      ++run_.RecordNumber;
      if (run_.ShowProgress(visit_.ProgressText)) return;
      if (row != headingRow_) ReadRow(row);
    }
  }

 private:
  // Where the sheet's heading row names years, a time-series record takes each value from the
  // column of its year. The heading row itself is never read as a record.
  void TakeValuesByYear(int firstRow) {
    const modNewImportExcel::TimeSeriesLayout layout = modNewImportExcel::TimeSeriesLayoutOf(visit_.Sheet.Keyword());
    const modNewImportExcel::YearHeadings headings =
        modNewImportExcel::ReadYearHeadings(array_, firstRow, layout, run_.Periods().PeriodYears);
    headingRow_ = headings.Row;
    if (headings.NamesYears)
      yearColumns_ = modNewImportExcel::RecordColumnsByYear(headings, layout, run_.FileHasIEOptCodes,
                                                            ColumnsOf(run_, sheet_, true).Width);
  }

  // The sheet column of a field of a row of that kind.
  int SheetColumn(int field, bool timeSeries) const {
    if (!timeSeries || yearColumns_.empty()) return field;
    return field <= static_cast<int>(yearColumns_.size()) ? yearColumns_[field - 1] : 0;
  }

  // Row steps under the error trap: a cell holding an error value is one logged error and is read
  // as an empty cell ("null"); column A's costs two on a new-layout data sheet (the row test and the
  // region list, which stays as it was).
  void ReadRow(long& rowNumber) {
    const int row = static_cast<int>(rowNumber);
    std::vector<std::string> failures;
    bool hasData = true;
    try {
      hasData = modNewImportExcel::RowHasData(array_, row, array_.Columns());
      if (sheet_.OldLayout && !sheet_.Trade) hasData = hasData && workbook::CellTextAt(array_, row, 1) != "Parameter";
    } catch (const dao::DbError& failure) {
      failures.push_back(failure.Description());
    }
    if (!hasData) return;

    bool columnAFailed = false;
    if (!sheet_.Trade && !sheet_.OldLayout) {
      try {
        const std::string columnA = modUtilities::TrimBlanks(workbook::CellTextAt(array_, row, 1));
        if (!columnA.empty()) regions_ = modNewImportExcel::SelectedRegionsInList(columnA, &run_.SelectedRegions);
      } catch (const dao::DbError& failure) {
        failures.push_back(failure.Description());
        columnAFailed = true;
      }
    }
    bool timeSeries = sheet_.Rows == RowKind::TimeSeries;
    std::optional<std::string> unknownParameter;
    if (sheet_.Rows == RowKind::ByParameter) timeSeries = RowKindFromParameter(row, unknownParameter);
    ReadFields(row, columnAFailed, failures, timeSeries);

    if (sheet_.CommentBlocks && record_.Field(1) == "Comment:") {
      long lineCount = 0;
      const std::string comment = ListUtils::ReadCommentLinesFromSheet(run_, array_, rowNumber, lineCount);
      WriteComment(timeSeriesRow_, comment, lineCount, lastRegion_, lastRegion2_);
      return;
    }
    if (unknownParameter) {
      run_.RejectRecord(record_, *unknownParameter);
      return;
    }
    const RowColumns columns = ColumnsOf(run_, sheet_, timeSeries);
    if (const int field = modNewImportExcel::MisplacedQuoteField(record_, columns.CommentField)) {
      run_.RejectRecord(record_, "misplaced quote in field " + std::to_string(field));
      handOver_.RecordFailed = true;
      return;
    }
    timeSeriesRow_ = timeSeries;
    if (sheet_.Trade) {
      WriteTradeRecord(timeSeries, columns);
      return;
    }
    for (const std::string& region : ListUtils::CommaListToCollection(regions_))
      WriteRecord(timeSeries, columns, {region});
  }

  // The row's fields up to the record width, each error value in `failures` (column A's left out
  // when `columnALogged`), which are then logged.
  void ReadFields(int row, bool columnALogged, std::vector<std::string>& failures, bool timeSeries) {
    bool skipColumnA = columnALogged;
    const auto onErrorValue = [&](const dao::DbError& failure) {
      if (std::exchange(skipColumnA, false)) return;
      failures.push_back(failure.Description());
    };
    if (timeSeries && !yearColumns_.empty())
      modNewImportExcel::ReadRowFields(array_, row, yearColumns_, modNewImportExcel::EmptyCell::Null, record_,
                                       onErrorValue);
    else
      modNewImportExcel::ReadRowFields(array_, row, std::min(width_, array_.Columns()),
                                       modNewImportExcel::EmptyCell::Null, record_, onErrorValue);
    for (const std::string& failure : failures) run_.RejectRecord(record_, failure);
  }

  // The row's parameter (column B of a data row, C of a trade row) makes it a time-series row
  // (True) or a time-independent one; an unknown one gives the message that refuses the row once,
  // whatever its regions.
  bool RowKindFromParameter(int row, std::optional<std::string>& unknownParameter) {
    std::string parameter;
    if (auto text = modNewImportExcel::TrimmedCellText(array_, row, sheet_.Trade ? 3 : 2)) parameter = *text;
    std::string storedName, message;
    bool isTID = false;
    if (!ListUtils::LookupDataParameter(run_, parameter, storedName, isTID, message)) {
      unknownParameter = message;
      return false;
    }
    return !isTID;
  }

  // A trade row names its regions, which must exist (Region2 may be "-"); they are stored in
  // upper case, as region names are.
  void WriteTradeRecord(bool timeSeries, const RowColumns& columns) {
    const int regionField = sheet_.OldLayout ? 2 : 1;
    const exchange::DataRecordRegions regions{modUtilities::UpperCase(record_.Field(regionField)),
                                              modUtilities::UpperCase(record_.Field(regionField + 1)), true};
    lastRegion_ = regions.Region;
    lastRegion2_ = regions.Region2;
    if (!modMultiRegion::RegionExists(run_.Model, regions.Region) ||
        (regions.Region2 != "-" && !modMultiRegion::RegionExists(run_.Model, regions.Region2))) {
      run_.Log.WriteRecordEntry(
          "Record " + std::to_string(run_.RecordNumber) + " contains an invalid Region or Region2", record_.Text);
      ++run_.BadRecordCount;
      handOver_.RecordFailed = true;
      return;
    }
    WriteRecord(timeSeries, columns, regions);
  }

  // The record for the regions, then its comment when the sheet's used range reaches the comment
  // column: an empty cell there removes the row's stored comment.
  void WriteRecord(bool timeSeries, const RowColumns& columns, const exchange::DataRecordRegions& regions) {
    if (timeSeries)
      ListUtils::ProcessScenarioThisTSDataRecord(run_, record_, regions, handOver_, ResidOptionsOf(shared_.Options));
    else
      ListUtils::ProcessScenarioThisTIDDataRecord(run_, record_, regions, handOver_);
    if (columns.CommentField == 0) return;
    const int commentColumn = SheetColumn(columns.CommentField, timeSeries);
    if (commentColumn == 0 || array_.Columns() < commentColumn) return;
    std::string comment = record_.CommentField(columns.CommentField);
    if (comment == "null") comment.clear();
    WriteComment(timeSeries, comment, 0, regions.Region, regions.Region2);
  }

  void WriteComment(bool timeSeries, const std::string& comment, long lineCount, const std::string& region,
                    const std::string& region2) {
    if (timeSeries)
      ListUtils::ProcessScenarioThisTSDataComment(run_, handOver_, comment, lineCount, region, region2);
    else
      ListUtils::ProcessScenarioThisTIDDataComment(run_, handOver_, comment, lineCount, region, region2);
  }

  WorkbookRun& shared_;
  exchange::ImportRun& run_;
  SheetVisit& visit_;
  const workbook::Sheet& array_;
  const SheetKind sheet_;
  int width_ = 0;
  int headingRow_ = 0;
  std::vector<int> yearColumns_;  // the sheet column of each field of a time-series record, when read by year
  std::string regions_;  // data sheets: the current region list
  // What a comment block after the row read last goes with.
  std::string lastRegion_, lastRegion2_ = "-";
  bool timeSeriesRow_ = sheet_.Rows != RowKind::TimeIndependent;
  exchange::ImportRecord record_;
  exchange::DataRowHandOver handOver_;
};

}  // namespace

void ProcessExcelTSDataNew(WorkbookRun& shared, SheetVisit& visit) {
  DataSheetReader(shared, visit, kTSDataNew).ReadRows();
}
void ProcessExcelTIDDataNew(WorkbookRun& shared, SheetVisit& visit) {
  DataSheetReader(shared, visit, kTIDDataNew).ReadRows();
}
void ProcessExcelTSAndTIDDataNew(WorkbookRun& shared, SheetVisit& visit) {
  DataSheetReader(shared, visit, kTSAndTIDDataNew).ReadRows();
}
void ProcessExcelTSData(WorkbookRun& shared, SheetVisit& visit) {
  DataSheetReader(shared, visit, kTSData).ReadRows();
}
void ProcessExcelTIDData(WorkbookRun& shared, SheetVisit& visit) {
  DataSheetReader(shared, visit, kTIDData).ReadRows();
}

// Old-layout trade sheets take their rows from the first data row as the new layout does.
void ProcessExcelTSTrade(WorkbookRun& shared, SheetVisit& visit) {
  const bool oldLayout = shared.Run.Format == exchange::kOldLayout;
  DataSheetReader(shared, visit, {RowKind::TimeSeries, true, oldLayout, true}).ReadRows();
}
void ProcessExcelTIDTrade(WorkbookRun& shared, SheetVisit& visit) {
  const bool oldLayout = shared.Run.Format == exchange::kOldLayout;
  DataSheetReader(shared, visit, {RowKind::TimeIndependent, true, oldLayout, true}).ReadRows();
}
void ProcessExcelTSAndTIDTrade(WorkbookRun& shared, SheetVisit& visit) {
  DataSheetReader(shared, visit, {RowKind::ByParameter, true, false, false}).ReadRows();
}

exchange::ResidOptions ResidOptionsOf(const ExcelImportOptions& options) {
  return {options.UseLifeToSetResid, options.SetIBONDUPwhereRESID, options.IgnoreTechnologyWhereFPRESID0};
}

}  // namespace DataImport

#include "exchange/excel_import/region_sheet_readers.h"

#include <algorithm>
#include <string>

#include "core/collections.h"
#include "core/text_helpers.h"
#include "exchange/comment_blocks.h"
#include "exchange/item_record_checks.h"
#include "exchange/excel_import/import_log_header.h"
#include "exchange/excel_import/row_fields.h"
#include "exchange/excel_import/worksheet_conventions.h"
#include "exchange/region_records.h"
#include "platform/dao/db_error.h"

namespace DataImport {

namespace {

constexpr int kRegionColumns = 4;
constexpr int kNewCommentField = 4;
constexpr const char* kGlobal = "_GLOBAL";
constexpr const char* kRegionSheetKeywords[] = {"Region:", "Sets:", "Comment:"};
enum RegionSheetKeyword { kRegionLine, kRegionSetsLine, kRegionCommentLine };

// The row's record (cells A to D, up to the first empty one after A); False for a comment row or
// a row without fields. Each cell holding an error value is logged and counted as the record's error.
bool ReadRecord(exchange::ImportRun& run, const workbook::Sheet& array, int row, exchange::ImportRecord& record,
                bool& errorValue) {
  errorValue = false;
  modNewImportExcel::ReadRowFields(array, row, std::min(kRegionColumns, array.Columns()),
                                   modNewImportExcel::EmptyCell::Stop, record, [&](const dao::DbError& failure) {
                                     errorValue = true;
                                     run.RejectRecord(record, failure.Description());
                                   });
  return record.Count > 0 && !record.Field(1).starts_with("*");
}

class OldRegionSheetReader {
 public:
  OldRegionSheetReader(WorkbookRun& shared, SheetVisit& visit)
      : shared_(shared), run_(shared.Run), visit_(visit), array_(visit.Sheet.UsedRange()) {}

  void ReadRows() {
    run_.RecordNumber = 1;
    for (long row = 2; row <= array_.Rows() && !shared_.Fatal; ++row) {
      ++run_.RecordNumber;
      if (run_.ShowProgress(visit_.ProgressText)) return;
      ReadRow(row);
    }
    if (!shared_.Fatal && pending_) ListUtils::ProcessRegionGroup(run_, group_, selected_);
  }

 private:
  void ReadRow(long& row) {
    bool errorValue = false;
    const bool hasFields = ReadRecord(run_, array_, static_cast<int>(row), record_, errorValue);
    // A keyword cell holding an error value: the record, logged and counted above, cannot be read.
    if (array_.At(static_cast<int>(row), 1).kind == workbook::CellKind::Error) {
      LoseGroup();
      return;
    }
    if (!hasFields) return;
    if (expected_ > kRegionCommentLine || (expected_ == kRegionCommentLine && record_.Field(1) != kRegionSheetKeywords[kRegionCommentLine]))
      expected_ = kRegionLine;
    if (skipping_) {
      if (record_.Field(1) != kRegionSheetKeywords[kRegionLine]) return;
      skipping_ = false;
    }
    if (const std::string problem = record_.Problem(); !problem.empty()) {
      run_.RejectRecord(record_, problem);
      errorValue = true;
    }
    if (record_.Field(1) != kRegionSheetKeywords[expected_]) {
      // A refused record that is not the one expected costs the group under way.
      if (errorValue) LoseGroup();
      else Fatal(expected_);
      return;
    }
    switch (expected_) {
      case kRegionLine:
        if (pending_) ListUtils::ProcessRegionGroup(run_, group_, selected_);
        group_ = {};
        pending_ = false;
        if (errorValue) group_.Region = modUtilities::TrimBlanks(record_.Field(2));  // for the skip entry
        else ListUtils::ParseRegionRecord(run_, group_, record_);
        selected_ = ListUtils::IsInCollection(group_.Region, run_.SelectedRegions);
        break;
      case kRegionSetsLine:
        if (group_.Region == kGlobal) {
          group_.GroupFlags = 1;
          group_.SetsError = false;
        } else if (selected_ && !group_.RegionError && !errorValue) {
          ListUtils::CheckSetsRecord(run_, group_.SetsError, group_.GroupFlags, "@", group_.Region, group_.Region,
                                     record_, true);
        }
        pending_ = true;
        break;
      case kRegionCommentLine:
        group_.Comment = ListUtils::ReadCommentLinesFromSheet(run_, array_, row, group_.CommentLineCount,
                                                                {kRegionSheetKeywords[kRegionLine]});
        break;
    }
    if (errorValue) group_.RegionError = true;
    ++expected_;
  }

  // The group of a record whose keyword could not be read, or of a refused record that is not the
  // one expected, is lost: a region still waiting for its "Sets:" record is refused with it, a
  // pending one is written as it stands, and the rows up to the next "Region:" record are passed
  // over.
  void LoseGroup() {
    if (expected_ == kRegionSetsLine) {
      group_.RegionError = true;
      ListUtils::ProcessRegionGroup(run_, group_, selected_);
    } else if (pending_) {
      ListUtils::ProcessRegionGroup(run_, group_, selected_);
    }
    pending_ = false;
    expected_ = kRegionLine;
    skipping_ = true;
  }

  void Fatal(int expected) {
    RecordOutOfSequence(shared_, record_, kRegionSheetKeywords[expected], "Import Scenario will be cancelled.");
  }

  WorkbookRun& shared_;
  exchange::ImportRun& run_;
  SheetVisit& visit_;
  const workbook::Sheet& array_;
  exchange::ImportRecord record_;
  exchange::RegionGroup group_;
  int expected_ = kRegionLine;
  bool pending_ = false;   // the group's "Sets:" record was read
  bool selected_ = false;  // the group's region is selected for the import
  bool skipping_ = false;  // the rows of a lost group, up to the next "Region:" record
};

}  // namespace

void ProcessExcelRegionData(WorkbookRun& shared, SheetVisit& visit) {
  if (IsMarkalFamily(shared.Run.Family)) return;
  OldRegionSheetReader(shared, visit).ReadRows();
}

void ProcessExcelRegionDataNew(WorkbookRun& shared, SheetVisit& visit) {
  if (IsMarkalFamily(shared.Run.Family)) return;
  exchange::ImportRun& run = shared.Run;
  const workbook::Sheet& array = visit.Sheet.UsedRange();
  const int firstRow = modNewImportExcel::FirstDataRow(shared.HomeSheetPresent);
  run.RecordNumber = firstRow - 1;
  exchange::ImportRecord record;
  for (int row = firstRow; row <= array.Rows() && !shared.Fatal; ++row) {
    ++run.RecordNumber;
    if (run.ShowProgress(visit.ProgressText)) return;
    bool errorValue = false;
    if (!ReadRecord(run, array, row, record, errorValue) || errorValue) continue;
    if (const std::string problem = record.Problem(kNewCommentField); !problem.empty()) {
      run.RejectRecord(record, problem);
      continue;
    }
    ListUtils::ProcessRegionLine(run, record);
  }
}

}  // namespace DataImport

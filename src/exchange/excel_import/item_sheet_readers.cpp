#include "exchange/excel_import/item_sheet_readers.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/collections.h"
#include "core/text_helpers.h"
#include "exchange/comment_blocks.h"
#include "exchange/excel_import/compulsory_parameters.h"
#include "exchange/item_record_checks.h"
#include "exchange/item_records.h"
#include "exchange/item_writer.h"
#include "exchange/excel_import/row_fields.h"
#include "exchange/excel_import/worksheet_conventions.h"
#include "platform/dao/db_error.h"

namespace DataImport {

namespace {

constexpr int kItemColumns = 7;  // region list (or keyword), component, item, description, units, sets, comment
constexpr const char* kItemSheetKeywords[] = {"Item:", "Sets:", "Units:", "Comment:"};
enum ItemSheetKeyword { kItemLine, kItemSetsLine, kItemUnitsLine, kItemCommentLine };

class OldItemSheetReader {
 public:
  OldItemSheetReader(WorkbookRun& shared, SheetVisit& visit)
      : shared_(shared),
        run_(shared.Run),
        visit_(visit),
        array_(visit.Sheet.UsedRange()),
        timeSlices_(TimeSliceListsOf(shared.Lookups)) {
    group_.Region = visit.SheetRegion;
  }

  void ReadRows() {
    // Old-layout item sheets begin on row 2 whatever the workbook holds.
    run_.RecordNumber = 1;
    for (long row = 2; row <= array_.Rows() && !shared_.Fatal; ++row) {
      ++run_.RecordNumber;
      if (run_.ShowProgress(visit_.ProgressText)) return;
      ReadRow(row);
    }
    if (shared_.Fatal) return;
    if (complete_) {
      WriteGroup();
    } else if (inHand_) {
      run_.Log.WriteRecordEntry("Group of records (for Item " + group_.Item + " in Region " + group_.Region +
                                    ") incomplete at end of sheet",
                                lastGroupRecord_);
      ++run_.BadRecordCount;
    }
    if (shared_.Options.CreateCompulsoryParams)
      run_.Log.Write("Created Compulsory Parameters for " + std::to_string(compulsoryCount_) + " Items.");
  }

 private:
  void ReadRow(long& row) {
    const int r = static_cast<int>(row);
    bool recordError = false;
    modNewImportExcel::ReadRowFields(array_, r, std::min(kItemColumns, array_.Columns()),
                                     modNewImportExcel::EmptyCell::Stop, record_, [&](const dao::DbError& failure) {
                                       recordError = true;
                                       run_.RejectRecord(record_, failure.Description());
                                     });
    // A keyword cell holding an error value: the record, logged and counted above, cannot be read.
    if (array_.At(r, 1).kind == workbook::CellKind::Error) {
      LoseGroup();
      return;
    }
    if (record_.Field(1).starts_with("*") || record_.Count == 0) return;
    if (expected_ > kItemCommentLine || (expected_ == kItemCommentLine && record_.Field(1) != kItemSheetKeywords[kItemCommentLine]))
      expected_ = kItemLine;
    if (skipping_) {
      if (record_.Field(1) != kItemSheetKeywords[kItemLine]) return;
      skipping_ = false;
    }
    if (const int field = modNewImportExcel::MisplacedQuoteField(record_, 0)) {
      run_.RejectRecord(record_, "misplaced quote in field " + std::to_string(field));
      recordError = true;
    }
    if (record_.Field(1) != kItemSheetKeywords[expected_]) {
      // A refused record that is not the one expected costs the group under way.
      if (recordError) LoseGroup();
      else Fatal(expected_);
      return;
    }
    lastGroupRecord_ = record_.Text;
    switch (expected_) {
      case kItemLine:
        if (complete_) WriteGroup();
        group_ = {};
        group_.Region = visit_.SheetRegion;
        complete_ = false;
        inHand_ = true;
        if (recordError) group_.Item = record_.Field(run_.LibraryOperatorInfo ? 4 : 3);  // for the skip entry
        else ListUtils::ParseItemRecord(run_, group_, record_, true, run_.LibraryOperatorInfo);
        break;
      // Without the "Item:" record's component the sets and units cannot be checked; the group is
      // refused already.
      case kItemSetsLine:
        if (!recordError && !group_.Component.empty())
          ListUtils::CheckSetsRecord(run_, group_.SetsError, group_.GroupFlags, group_.Component, group_.Region,
                                     group_.Item, record_, false);
        break;
      case kItemUnitsLine:
        group_.Units = {};
        if (!recordError && !group_.Component.empty())
          ListUtils::CheckUnitsRecord(run_, group_.UnitsError, group_.Units, group_.Component, record_);
        complete_ = true;
        break;
      case kItemCommentLine:
        group_.Comment = ListUtils::ReadCommentLinesFromSheet(run_, array_, row, group_.CommentLineCount,
                                                                {kItemSheetKeywords[0]});
        break;
    }
    // A record not read whole is not looked at further: it refuses its own group, which an "Item:"
    // record has just begun.
    if (recordError) group_.ItemError = true;
    ++expected_;
  }

  // The group of a record whose keyword could not be read, or of a refused record that is not the
  // one expected, is lost: a group in hand that still waits for its "Sets:" or "Units:" record is
  // refused with it, a complete one is written as it stands, and the rows up to the next "Item:"
  // record are passed over.
  void LoseGroup() {
    if (inHand_) {
      if (!complete_) group_.ItemError = true;
      WriteGroup();
    }
    inHand_ = complete_ = false;
    expected_ = kItemLine;
    skipping_ = true;
  }

  void Fatal(int expected) {
    RecordOutOfSequence(shared_, record_, kItemSheetKeywords[expected], "Import Model Data will be cancelled.");
  }

  // The group to the writer; with the option on, an item it wrote or updated that has set
  // memberships gets its compulsory parameters.
  void WriteGroup() {
    const bool refused = group_.ItemError || group_.SetsError || group_.UnitsError;
    modNewImportExcel::ProcessScenarioThisItemsInfoNew(run_, false, group_);
    if (!shared_.Options.CreateCompulsoryParams || refused || group_.ItemError || group_.GroupFlags <= 0) return;
    AddCompulsoryParameters(run_, timeSlices_, group_.Component, group_.Region, group_.Item, group_.GroupFlags);
    ++compulsoryCount_;
  }

  WorkbookRun& shared_;
  exchange::ImportRun& run_;
  SheetVisit& visit_;
  const workbook::Sheet& array_;
  exchange::ImportRecord record_;
  exchange::ItemDeclaration group_;
  int expected_ = kItemLine;
  bool inHand_ = false;    // an "Item:" record was read
  bool complete_ = false;  // and its "Units:" record
  bool skipping_ = false;  // the rows of a lost group, up to the next "Item:" record
  std::string lastGroupRecord_;
  TimeSliceLists timeSlices_;
  long compulsoryCount_ = 0;
};

}  // namespace

void ProcessExcelItemData(WorkbookRun& shared, SheetVisit& visit) { OldItemSheetReader(shared, visit).ReadRows(); }

void ProcessExcelItemDataRegionLists(WorkbookRun& shared, SheetVisit& visit) {
  exchange::ImportRun& run = shared.Run;
  const workbook::Sheet& array = visit.Sheet.UsedRange();
  std::string regions =
      modNewImportExcel::SelectedRegionsInList(modNewImportExcel::ArrayCellB1(array), &run.SelectedRegions);
  const int firstRow = modNewImportExcel::FirstDataRow(shared.HomeSheetPresent);
  run.RecordNumber = firstRow - 1;
  exchange::ImportRecord record;
  for (int row = firstRow; row <= array.Rows(); ++row) {
    ++run.RecordNumber;
    if (run.ShowProgress(visit.ProgressText)) return;
    // A cell holding an error value is logged and its row passed over, its column A included.
    bool errorValue = false;
    try {
      if (!modNewImportExcel::RowHasData(array, row, array.Columns())) continue;
      const std::string columnA = modUtilities::TrimBlanks(workbook::CellTextAt(array, row, 1));
      modNewImportExcel::ReadRowFields(array, row, std::min(kItemColumns, array.Columns()),
                                       modNewImportExcel::EmptyCell::EmptyField, record,
                                       [&](const dao::DbError& failure) {
                                         errorValue = true;
                                         run.RejectRecord(record, failure.Description());
                                       });
      if (errorValue) continue;
      if (!columnA.empty()) regions = modNewImportExcel::SelectedRegionsInList(columnA, &run.SelectedRegions);
    } catch (const dao::DbError& failure) {
      run.RejectRecord(record, failure.Description());
      continue;
    }
    if (const int field = modNewImportExcel::MisplacedQuoteField(record, kItemColumns)) {
      run.RejectRecord(record, "misplaced quote in field " + std::to_string(field));
      continue;
    }
    for (const std::string& region : ListUtils::CommaListToCollection(regions))
      ListUtils::WriteItemDeclaration(run, region, record, true);
  }
}

}  // namespace DataImport

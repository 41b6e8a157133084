/*
 * Imports one workbook inside one transaction and decides at the end whether the work is kept. The
 * workbook is opened and classified, region and item sheets are read in a first sweep, data and
 * trade sheets in a second, then the clean-ups run and the log is closed. Three things steer the
 * outcome: the fatal flag shared with the readers, the cancel request noted between sheets, and
 * the counts of errors and skipped sheets. The log has to be closed before the outcome is decided,
 * because the user may be shown it while answering.
 */
#include "exchange/excel_import/workbook_import_run.h"

#include <algorithm>
#include <cassert>
#include <functional>
#include <memory>
#include <optional>
#include <set>

#include "core/collections.h"
#include "core/error_text.h"
#include "core/external_viewers.h"
#include "core/text_helpers.h"
#include "exchange/excel_import/ie_column_check.h"
#include "exchange/excel_import/import_cleanups.h"
#include "exchange/excel_import/import_log_header.h"
#include "exchange/excel_import/import_questions.h"
#include "exchange/excel_import/region_checks.h"
#include "exchange/excel_import/sheet_classification.h"
#include "exchange/excel_import/worksheet_conventions.h"
#include "exchange/excel_import/year_headings.h"
#include "exchange/set_membership_copy.h"
#include "platform/dao/work_cache.h"
#include "platform/folders/paths.h"
#include "platform/prompt/prompt.h"
#include "regions/region_collections.h"
#include "services/services.h"

namespace DataImport {

namespace {

using modUtilities::TrimBlanks;
using modUtilities::UpperCase;

// A region list as the sheet lines show it: its commas replaced by two blanks.
std::string Blanked(const std::string& list) { return modUtilities::ReplaceAll(list, ",", "  "); }

// Cell B1 as it stands, for the sheet lines; an error value gives "".
std::string RawCellB1(const exchange::Worksheet& sheet) {
  const workbook::Cell b1 = sheet.FirstRow().At(1, 2);
  return b1.kind == workbook::CellKind::Error ? std::string() : workbook::CellText(b1);
}

// Where the import stood when a cancel request was first noticed; the log names this record and
// sheet.
struct Cancel {
  long record = 0;
  std::string sheet;
};

// One object serves one workbook and one call of Run. It keeps references to the options, lookups
// and readers, so these must outlive it.
class WorkbookImport {
 public:
  WorkbookImport(ui::Prompt& prompt, database::OpenModel& model, const std::string& path,
                 const ExcelImportOptions& options, modNewImportExcel::ImportLookups& lookups,
                 const SheetReaders& readers)
      : db_(database::DatabaseOf(model)),
        path_(path),
        options_(options),
        lookups_(lookups),
        readers_(readers),
        run_(prompt, model,
             {.Format = options.Format,
              .TargetScenario = options.TargetScenario,
              .LogPath = options.LogPath,
              .Progress = options.Progress,
              .StrongChecking = options.StrongChecking,
              .SelectedRegions = options.SelectedRegions,
              .Family = options.Family}) {
    run_.LibraryOperatorInfo = options.LibraryOperatorInfo;
    if (dao::Recordset* unitGroups = lookups.ImportUnitGroupsLookup()) run_.ShareUnitGroups(*unitGroups);
    // The caller's format stands until the sheets are classified, so a workbook that cannot be
    // opened is reported with it.
    result_.Format = options.Format;
    result_.LogPath = options.LogPath;
  }

  ExcelImportResult Run();

 private:
  bool OpenWorkbook();
  void Unreadable(const std::string& reason);
  void ClassifyAndSweep();
  void FirstSweep();
  void SecondSweep();
  void CleanUps();
  void FinishLog();
  void DecideOutcome();
  void Commit();
  void RollBack(const std::string& outcome, const std::string& reason);
  void CancelRun();

  // --- Sheets ---
  bool CancelAsked(exchange::Worksheet& sheet);
  bool ReadSheet(exchange::Worksheet& sheet, const std::string& regionText, const std::string& kindText,
                 const SheetReader& reader, const std::string& sheetRegion = {});
  void Skip(exchange::Worksheet& sheet, const std::string& regionText, const std::vector<std::string>& message);
  bool SingleRegionSheet(exchange::Worksheet& sheet, const std::string& kindText, const SheetReader& reader,
                         std::string& region);
  bool RegionListSheet(exchange::Worksheet& sheet, const std::string& kindText, const SheetReader& reader,
                       bool blankedReadLine, bool rawB1ReadLine = false);
  void TradeSheet(exchange::Worksheet& sheet, const std::string& kindText, const SheetReader& reader);
  bool TimeSeriesColumnsRefused(exchange::Worksheet& sheet);
  void LogUnreadCells(exchange::Worksheet& sheet);
  void SecondNewLayoutDataSheet(exchange::Worksheet& sheet, int pass, int passes, bool deleteData);
  void CopyGroupFlags(const std::string& region, const std::vector<std::string>* regions);
  // The function returned here captures this object and must not be kept beyond its life.
  std::function<void(const std::string&)> WriteLog() {
    return [this](const std::string& line) { run_.Log.Write(line); };
  }
  // The run's caption line, for the checks and deletions that show their own steps.
  std::function<void(const std::string&)> ShowCaption() {
    return [this](const std::string& caption) { run_.ShowCaption(caption); };
  }

  dao::Database& db_;
  const std::string path_;
  const ExcelImportOptions& options_;
  modNewImportExcel::ImportLookups& lookups_;
  const SheetReaders& readers_;
  exchange::ImportRun run_;
  ExcelImportResult result_;
  std::unique_ptr<workbook::Workbook> book_;
  // Empty until the workbook is open, which DecideOutcome treats as a fatal end. It refers to
  // run_, options_ and the book, and is declared after them so that it is destroyed first.
  std::optional<WorkbookRun> shared_;
  // Stays empty when the workbook cannot be opened; Commit and RollBack test for that.
  std::optional<dao::TransactionGuard> transaction_;
  // The trimmed upper-case names of "CommData" and "ProcData" sheets that failed the checks of
  // pass 1, so that pass 2 leaves them out.
  std::set<std::string> failedSheets_;
  std::optional<Cancel> cancel_;
  // Tells Run that the data sheets had their turn; without it the clean-ups are not run.
  bool secondSweepRan_ = false;
  bool setMembershipsChanged_ = false;
  double start_ = 0;
};

ExcelImportResult WorkbookImport::Run() {
  WriteLogHeader(run_.Log, path_, options_);
  start_ = options_.Clock.Seconds();  // a workbook that cannot be read is timed from here
  if (OpenWorkbook()) {
    // Begun before any deletion, so that a refused, cancelled or failed workbook also gives back
    // the data deleted in advance.
    transaction_.emplace(db_);
    try {
      start_ = options_.Clock.Seconds();
      if (options_.MergeDeleteOption == kDeleteAllScenarioDataBeforeImport &&
          options_.DeleteAllTargetScenarioDataForSingleWorkbook)
        modNewImportExcel::DeleteAllTargetScenarioData(run_.Prompt, db_, ShowCaption(), WriteLog(),
                                                       options_.TargetScenario, options_.SelectedRegions);
      ClassifyAndSweep();
      // A cancelled import is rolled back anyway, so its clean-ups would be wasted work.
      if (secondSweepRan_ && !cancel_) CleanUps();  // also when a data sheet's reader set the fatal flag
      // Kept inside the try block: when the log cannot be closed, the exception undoes the import
      // instead of leaving it without a complete log.
      FinishLog();
    } catch (const std::exception& error) {
      // The open work is dropped first, so that the lookups requeried below read the restored
      // data.
      transaction_.reset();
      run_.Log.Write("Unexpected error in DataImport::ImportExcelData: " + core::ErrorOf(error).description);
      std::string ignored;
      // A failure to close the log is ignored here, as it would hide the error that is about to be
      // rethrown.
      run_.CloseLog(ignored);
      lookups_.RequeryLookupRecordsets();
      throw;
    }
  } else {
    FinishLog();
  }
  // The counts are taken before the outcome is known and stay in the result after a rollback,
  // where they tell what was read and not what was kept.
  result_.ImportCount = run_.GoodRecordCount;
  result_.ErrorCount = run_.BadRecordCount;
  // A cancel request goes before a fatal error: the user who cancelled is not asked the fatal
  // question as well.
  if (cancel_) CancelRun();
  else DecideOutcome();
  return result_;
}

// False means the failure is already logged and stored as the reason. Errors other than
// workbook::Error leave Run as exceptions, before a transaction exists.
bool WorkbookImport::OpenWorkbook() {
  try {
    book_ = workbook::Open(path_);
  } catch (const workbook::Error& error) {
    Unreadable(error.Description());
    return false;
  }
  for (const std::string& note : book_->Notes()) run_.Log.Write(note);
  shared_.emplace(WorkbookRun{run_, options_, *book_});
  shared_->Lookups = &lookups_;
  return true;
}

// Serves a workbook that does not open and one that fails while its sheets are read. In the first
// case shared_ is still empty and there is no flag to set; its absence has the same effect in
// DecideOutcome.
void WorkbookImport::Unreadable(const std::string& reason) {
  run_.Log.Write("**** Unable to read workbook " + path_ + ": " + reason);
  result_.Reason = "Unable to read workbook " + path_ + ": " + reason;
  if (shared_) shared_->Fatal = true;
}

void WorkbookImport::ClassifyAndSweep() {
  try {
    const SheetClassification classification = ClassifyWorkbook(*book_);
    for (const std::string& line : classification.RefusalLines) run_.Log.Write(line);
    if (!classification.Accepted()) {
      shared_->Fatal = true;
      result_.Reason = classification.RefusalLines.at(1).substr(std::string_view("**** ").size());
      return;
    }
    shared_->HomeSheetPresent = classification.HomeSheetPresent;
    // Set before the first sweep, because the choice of region reader and the way trade sheets
    // list their regions depend on the format found.
    run_.Format = result_.Format = classification.Format;
    // The option has no effect on this layout, so the import goes on after the note.
    if (options_.MergeDeleteOption == kDeleteDataForItemsOnSheets && run_.Format != exchange::kWorkbookLayoutV2)
      run_.Log.Write("Note: " + options_.Captions.DeleteDataForItemsOnSheets +
                     " applies only to CommData and ProcData sheets; nothing was deleted.");
    FirstSweep();
    // Data sheets are not touched after a fatal error among the region and item sheets.
    if (!shared_->Fatal && !cancel_) {
      SecondSweep();
      // Also reached when the second sweep ended early through a cancel, which is why Run tests
      // cancel_ besides this flag. A read error jumps past it.
      secondSweepRan_ = true;
    }
  } catch (const workbook::Error& error) {
    Unreadable(error.Description());
  }
}

// --- Sheets -----------------------------------------------------------------------------

bool WorkbookImport::CancelAsked(exchange::Worksheet& sheet) {
  // Once Cancelled is set, the progress object is not asked again. The place is stored on the
  // first call that sees the request, so later calls do not move it to another sheet.
  if (!run_.Cancelled && options_.Progress && options_.Progress->CancelRequested()) run_.Cancelled = true;
  if (run_.Cancelled && !cancel_) cancel_ = Cancel{run_.RecordNumber, sheet.Name()};
  return run_.Cancelled;
}

// Writes the sheet's heading to the log, names damaged cells, then lets the reader work. False
// means the user cancelled; a fatal error does not show in the return value, only in the shared
// flag.
bool WorkbookImport::ReadSheet(exchange::Worksheet& sheet, const std::string& regionText, const std::string& kindText,
                               const SheetReader& reader, const std::string& sheetRegion) {
  run_.Log.Write("");
  run_.Log.Write(sheet.Keyword() + "  " + regionText + "    (" + sheet.Name() + ")");
  run_.Log.Write("");
  LogUnreadCells(sheet);
  SheetVisit visit{sheet, kindText + sheet.Name(), sheetRegion, false, {}};
  run_.ShowActivity(visit.ProgressText);
  // An empty entry reads nothing, but the sheet has its log lines by now.
  if (reader) reader(*shared_, visit);
  return !CancelAsked(sheet);
}

// A skipped sheet is not an error record, yet it counts in DecideOutcome: one skipped sheet with
// no errors is enough to bring the error option into play.
void WorkbookImport::Skip(exchange::Worksheet& sheet, const std::string& regionText,
                          const std::vector<std::string>& message) {
  ++result_.SkippedSheets;
  run_.Log.Write("");
  run_.Log.Write("**** Skipped processing of sheet: " + sheet.Keyword() + "  " + regionText + "    (" + sheet.Name() +
                 ")");
  for (const std::string& line : message) run_.Log.Write(line);
  run_.Log.Write("");
}

// Old-layout item and data sheets: one region, from B1 or the first selected region.
bool WorkbookImport::SingleRegionSheet(exchange::Worksheet& sheet, const std::string& kindText,
                                       const SheetReader& reader, std::string& region) {
  const std::string b1 = RawCellB1(sheet);
  // With this option B1 is used for the log line alone; the region is the first one selected, or
  // empty when none is.
  if (options_.OldFormatImportFile) {
    region = options_.SelectedRegions.empty() ? std::string() : options_.SelectedRegions.front();
  } else {
    // A cell holding " reg1 " is compared as "REG1", while the log keeps the cell's own text.
    region = UpperCase(TrimBlanks(b1));
    if (!ListUtils::IsInCollection(region, options_.SelectedRegions)) {
      Skip(sheet, b1, {"     (Region '" + region + "' is not one of the regions selected for import.)"});
      return false;
    }
  }
  // The region has been stored in the caller's variable by now, so FirstSweep can copy group flags
  // for it after the reading.
  return ReadSheet(sheet, b1, kindText, reader, region);
}

// New-layout sheets with a region list in B1 and region lists in column A.
bool WorkbookImport::RegionListSheet(exchange::Worksheet& sheet, const std::string& kindText,
                                     const SheetReader& reader, bool blankedReadLine, bool rawB1ReadLine) {
  const std::string list = modNewImportExcel::SheetCellB1(sheet);
  // Tested before column A, so a sheet without a selected region is turned away without a walk
  // through its rows.
  if (modNewImportExcel::SelectedRegionsInList(list, &options_.SelectedRegions).empty()) {
    Skip(sheet, list,
         {"     (None of the regions listed in cell B1 (" + list + ") is among the regions selected for import.)"});
    return false;
  }
  run_.ShowCaption("Checking column A regionlists for worksheet " + sheet.Name());
  int count = 0;
  std::string rows;
  // The count and the row numbers come back through the last two arguments and go into the
  // message. One bad region list in column A refuses the whole sheet.
  if (!modNewImportExcel::RegionListsInColACheckOK(sheet.UsedRange(), list, shared_->HomeSheetPresent, count, rows)) {
    Skip(sheet, list,
         {"     (In column A, " + std::to_string(count) + " regions/regionlists are not among the regions " + list +
              " listed in cell B1.",
          "     The rows in which these invalid regions/regionlists occur are: " + rows + ".)"});
    return false;
  }
  // The raw form wins when both flags are set. For the list "REG1,REG2" the blanked form is "REG1
  // REG2".
  const std::string regionText = rawB1ReadLine ? RawCellB1(sheet) : blankedReadLine ? Blanked(list) : list;
  return ReadSheet(sheet, regionText, kindText, reader);
}

void WorkbookImport::TradeSheet(exchange::Worksheet& sheet, const std::string& kindText, const SheetReader& reader) {
  // Old-layout trade sheets list their regions along row 1, the others in B1 alone, so this one
  // method serves both layouts.
  const std::string list = run_.Format == exchange::kOldLayout ? modNewImportExcel::ReadRegionsFromRow1(sheet)
                                                                : modNewImportExcel::SheetCellB1(sheet);
  if (modNewImportExcel::SelectedRegionsInList(list, &options_.SelectedRegions).empty()) {
    Skip(sheet, Blanked(list), {"     (None of the regions " + list + " is among the regions selected for import.)"});
    return;
  }
  // The result is dropped because SecondSweep looks at cancel_ after each sheet.
  ReadSheet(sheet, Blanked(list), kindText, reader);
}

// A time-series sheet whose values cannot be placed under their years is skipped, named in the
// log: its heading row names a year the model lacks, or an I/E column the option denies or none
// where the option says there is one; or, without years in a heading row, its rows hold an I/E
// column the option says the workbooks lack (read by position, its values would land one period
// late).
bool WorkbookImport::TimeSeriesColumnsRefused(exchange::Worksheet& sheet) {
  if (IsMarkalFamily(run_.Family)) return false;
  const modNewImportExcel::TimeSeriesLayout layout = modNewImportExcel::TimeSeriesLayoutOf(sheet.Keyword());
  // The old data sheet has its rows from row 2 on; for the others the first row depends on whether
  // the workbook has a home sheet.
  const int firstRow =
      sheet.Keyword() == "*** TS DATA ***" ? 2 : modNewImportExcel::FirstDataRow(shared_->HomeSheetPresent);
  const modNewImportExcel::YearHeadings headings =
      modNewImportExcel::ReadYearHeadings(sheet.UsedRange(), firstRow, layout, run_.Periods().PeriodYears);
  std::optional<std::string> problem;
  // Year headings are judged by themselves. Without them the rows are examined, starting below the
  // heading row: with firstRow 2 and headings.Row 3, from row 4. A layout with mixed rows and no
  // years in its heading is let through. The second new layout is treated as if the I/E option
  // were set.
  if (headings.NamesYears)
    problem = modNewImportExcel::HeadingsDisagreement(
        headings, options_.IEOptCodeSpecified || run_.Format == exchange::kWorkbookLayoutV2);
  else if (!layout.MixedRows)
    problem = modNewImportExcel::IEColumnDisagreement(sheet.UsedRange(), std::max(firstRow, headings.Row + 1),
                                                      layout.FirstValueColumn, run_.PeriodsToRead,
                                                      options_.IEOptCodeSpecified);
  if (!problem) return false;
  // Counts as a skipped sheet, so callers must not pass the sheet to a reader after True.
  Skip(sheet, Blanked(modNewImportExcel::SheetCellB1(sheet)), {*problem});
  return true;
}

// Cells whose records the reader could not take (a damaged .xls) are named with the reason. They
// read as an error value, which the sheet's reader refuses and counts as one error.
void WorkbookImport::LogUnreadCells(exchange::Worksheet& sheet) {
  for (const workbook::UnreadCell& cell : sheet.UsedRange().Unread()) {
    run_.Log.Write("Error: cell " + workbook::ColumnLetters(cell.column) + std::to_string(cell.row) + " of sheet " +
                   sheet.Name() + " cannot be read: " + cell.reason + ". Its value is not imported.");
  }
}

// Takes either one region with a null list, after an old-layout item sheet, or an empty region
// with the list of selected ones. A failure is shown as a warning; it neither adds to the error
// count nor stops the import.
void WorkbookImport::CopyGroupFlags(const std::string& region, const std::vector<std::string>* regions) {
  std::string failure;
  if (!modNewImportExcel::UpdateGroupFlagsToMatchThoseInImportScenario(run_.Prompt, db_, options_.TargetScenario,
                                                                       region, regions, failure))
    core::ShowWarning(run_.Prompt, failure);
}

// Reads the sheets that declare regions and items. A fatal error does not end this loop;
// ClassifyAndSweep looks at the flag afterwards and then leaves out the second sweep.
void WorkbookImport::FirstSweep() {
  for (int index = 0; index < static_cast<int>(book_->Sheets().size()) && !cancel_; ++index) {
    exchange::Worksheet sheet(*book_, index);
    // Reset per sheet, so that a cancel noticed before reading names record 1 of this sheet and
    // not the last record of the one before.
    run_.RecordNumber = 1;
    if (CancelAsked(sheet)) return;
    const std::string& keyword = sheet.Keyword();
    if (keyword == "*** REGIONS ***" || keyword == "REGIONS") {
      const bool oldLayout = run_.Format == exchange::kOldLayout;
      const std::string list =
          oldLayout ? modNewImportExcel::ReadRegionsFromRow1(sheet) : modNewImportExcel::SheetCellB1(sheet);
      // MARKAL has no region sheets. The sheet is counted as skipped, so it can still lead to a
      // question or a rollback under the error option.
      if (IsMarkalFamily(run_.Family)) {
        ++result_.SkippedSheets;
        run_.Log.Write("");
        run_.Log.Write("**** Skipped processing of sheet: " + Blanked(list) + "  " + RawCellB1(sheet) + "    (" +
                       sheet.Name() + ")");
        run_.Log.Write("     (*** REGIONS *** sheet is only allowed for TIMES, not for MARKAL)");
        run_.Log.Write("");
      } else {
        ReadSheet(sheet, Blanked(list), "Importing Region data from worksheet ",
                  oldLayout ? readers_.ProcessExcelRegionData : readers_.ProcessExcelRegionDataNew);
      }
    } else if (keyword == "*** ITEMS ***") {
      std::string region;
      // Group flags are copied after the sheet was read without a cancel; a skipped sheet gives
      // False and leaves them alone.
      if (SingleRegionSheet(sheet, "Importing Item data from worksheet ", readers_.ProcessExcelItemData, region))
        CopyGroupFlags(region, nullptr);
    } else if (keyword == "ITEMS") {
      RegionListSheet(sheet, "Importing ITEMS info from worksheet ", readers_.ProcessExcelItemDataRegionLists, false);
    } else if (keyword == "Commodities" || keyword == "Processes") {
      if (RegionListSheet(sheet, "Importing Comm/Tech/Constraint info from worksheet ",
                          readers_.ProcessExcelCommTechConstrInfo, false))
        CopyGroupFlags("", &options_.SelectedRegions);
    }
  }
}

// Reads the data and trade sheets, in one pass or two. In two passes, pass 1 deletes and adds
// compulsory rows for all accepted "CommData" and "ProcData" sheets before pass 2 reads values.
// Doing both sheet by sheet would let a later sheet's deletion remove values just imported from an
// earlier one with the same items.
void WorkbookImport::SecondSweep() {
  const bool twoPasses =
      options_.CreateCompulsoryParams || options_.MergeDeleteOption == kDeleteDataForItemsOnSheets;
  const int passes = twoPasses ? 2 : 1;
  // When the second pass is there for compulsory parameters alone, pass 1 adds rows and deletes
  // nothing.
  const bool deleteData = twoPasses && options_.MergeDeleteOption == kDeleteDataForItemsOnSheets;
  for (int pass = 1; pass <= passes; ++pass) {
    // With a single pass, pass 1 is also the last, so the other sheets are read in it.
    const bool lastPass = pass == passes;
    for (int index = 0; index < static_cast<int>(book_->Sheets().size()); ++index) {
      exchange::Worksheet sheet(*book_, index);
      run_.RecordNumber = 1;
      if (CancelAsked(sheet)) return;
      const std::string& keyword = sheet.Keyword();
      if (keyword == "CommData" || keyword == "ProcData") {
        SecondNewLayoutDataSheet(sheet, pass, passes, deleteData);
      } else if (!lastPass) {
        continue;  // the other data and trade sheets are read once, in the last pass
      } else if (keyword == "TS&TID DATA") {
        // The columns are checked before the regions, and a refusal ends the sheet's turn, so it
        // is skipped and counted once.
        if (!TimeSeriesColumnsRefused(sheet))
          RegionListSheet(sheet, "Importing TS&TID data from worksheet ", readers_.ProcessExcelTSAndTIDDataNew, false,
                          true);
      } else if (keyword == "*** TS DATA ***") {
        std::string region;
        if (!TimeSeriesColumnsRefused(sheet))
          SingleRegionSheet(sheet, "Importing TS data from worksheet ", readers_.ProcessExcelTSData, region);
      } else if (keyword == "TS DATA") {
        if (!TimeSeriesColumnsRefused(sheet))
          RegionListSheet(sheet, "Importing TS data from worksheet ", readers_.ProcessExcelTSDataNew, true);
      } else if (keyword == "*** TID DATA ***") {
        std::string region;
        SingleRegionSheet(sheet, "Importing TID data from worksheet ", readers_.ProcessExcelTIDData, region);
      } else if (keyword == "TID DATA") {
        RegionListSheet(sheet, "Importing TID data from worksheet ", readers_.ProcessExcelTIDDataNew, true);
      } else if (keyword == "TS&TID TRADE") {
        if (!TimeSeriesColumnsRefused(sheet))
          TradeSheet(sheet, "Importing TS&TID data from worksheet ", readers_.ProcessExcelTSAndTIDTrade);
      } else if (keyword == "*** TS TRADE ***" || keyword == "TS TRADE") {
        if (!TimeSeriesColumnsRefused(sheet))
          TradeSheet(sheet, "Importing TS  data from worksheet ", readers_.ProcessExcelTSTrade);
      } else if (keyword == "*** TID TRADE ***" || keyword == "TID TRADE") {
        TradeSheet(sheet, "Importing TID  data from worksheet ", readers_.ProcessExcelTIDTrade);
      }
      // The sheet methods do not all hand a cancel back, so it is picked up here for every branch.
      if (cancel_) return;
    }
  }
}

// Handles one "CommData" or "ProcData" sheet in one pass. Pass 1 checks the sheet in either mode.
// With two passes it then prepares the target scenario and leaves reading to pass 2; with one pass
// it goes straight on to reading.
void WorkbookImport::SecondNewLayoutDataSheet(exchange::Worksheet& sheet, int pass, int passes, bool deleteData) {
  const std::string list = modNewImportExcel::SheetCellB1(sheet);
  const std::string lineStart = sheet.Keyword() + "  " + Blanked(list) + "    (" + sheet.Name() + ")";
  // Names are trimmed and put in upper case so that both passes form the same key.
  const std::string key = UpperCase(TrimBlanks(sheet.Name()));
  if (pass == 1) {
    const std::string problems = modNewImportExcel::SheetRegionChecksOK(
        run_.Prompt, sheet, list, &options_.SelectedRegions, shared_->HomeSheetPresent, ShowCaption());
    if (!problems.empty()) {
      ++result_.SkippedSheets;
      run_.Log.Write("");
      run_.Log.Write("**** Skipped processing of sheet: " + lineStart + " - Pass 1 checking found following problems:");
      run_.Log.Write(problems);
      run_.Log.Write("");
      failedSheets_.insert(key);
    }
  }
  // In pass 1 the reason was logged just above, so the return is silent. Pass 2 logs a short
  // reminder and does not raise SkippedSheets again, or one sheet would count twice.
  if (failedSheets_.contains(key)) {
    if (pass == 2) {
      run_.Log.Write("");
      run_.Log.Write("**** Skipped Pass 2 processing of sheet: " + lineStart);
      run_.Log.Write("     (Pass 1 checking found problems.)");
      run_.Log.Write("");
    }
    return;
  }
  run_.Log.Write("");
  run_.Log.Write(lineStart + " - Pass " + std::to_string(pass));
  run_.Log.Write("");
  // With passes equal to 1 this branch is never taken, and the sheet is read in the branch below.
  if (pass == 1 && passes == 2) {
    run_.ShowCaption(
        "Deleting parameter data from / adding compulsory parameters to target scenario for Items on worksheet " +
        sheet.Name());
    sheet.UsedRange();
    // This visit has no progress text or column verdicts; they belong to the reading pass, which
    // makes its own visit.
    SheetVisit visit{sheet, {}, {}, deleteData, {}};
    if (readers_.DeleteAndOrCreateCompulsoryExcelCommTechConstrInfo)
      readers_.DeleteAndOrCreateCompulsoryExcelCommTechConstrInfo(*shared_, visit);
  } else {
    SheetVisit visit{sheet, "Importing Comm/Tech/Constraint Data from worksheet " + sheet.Name(), {}, false, {}};
    run_.ShowActivity(visit.ProgressText);
    // Logged in the reading pass alone, so a damaged cell is named once although the sheet may be
    // visited twice.
    LogUnreadCells(sheet);
    // The column check must come first and share this visit: it fills ColumnHeaders, from which
    // the data reader learns which columns are good.
    if (readers_.ProcessExcelCommTechConstrDataParam) readers_.ProcessExcelCommTechConstrDataParam(*shared_, visit);
    if (readers_.ProcessExcelCommTechConstrData) readers_.ProcessExcelCommTechConstrData(*shared_, visit);
  }
  CancelAsked(sheet);
}

// --- The end of the run -------------------------------------------------------------------

void WorkbookImport::CleanUps() {
  // The clean-ups work inside the open transaction and before the log is closed, so their
  // deletions are undone with the rest if the workbook is not kept.
  if (options_.IgnoreTechnologyWhereFPRESID0)
    modNewImportExcel::RunCleanUp(run_, "modNewImportExcel::DeleteIgnoreTechnologyWhereFPRESID0",
                                  [&] { modNewImportExcel::DeleteIgnoreTechnologyWhereFPRESID0(run_); });
  if (IsMarkalFamily(run_.Family)) {
    // An empty entry leaves setMembershipsChanged_ False, and the later question then mentions no
    // changed memberships.
    if (readers_.CheckDataForChangedSetMemberships)
      setMembershipsChanged_ = readers_.CheckDataForChangedSetMemberships(*shared_);
    modNewImportExcel::RunCleanUp(run_, "modNewImportExcel::DeleteAFWhereAFZYInDataBase", [&] {
      modNewImportExcel::DeleteAFWhereAFZYInDataBase(run_, options_.Clock.Seconds);
    });
  }
}

// Writes the closing lines and closes the log; nothing may be logged through the run after it. A
// log that cannot be closed raises an error, which Run turns into a rollback when a transaction is
// open.
void WorkbookImport::FinishLog() {
  if (cancel_)
    run_.Log.Write("Import Model Data from Excel cancelled by the user near record " + std::to_string(cancel_->record) +
                   " of worksheet " + cancel_->sheet + ".");
  run_.Log.Write("");
  run_.Log.Write("Time taken for Import Model Data from Excel = " + modNewImportExcel::SecondsText(options_.Clock.Seconds() - start_) +
                 " secs");
  std::string error;
  if (!run_.CloseLog(error)) throw std::runtime_error(error);
}

// Makes the whole workbook permanent, including any deletion done before its sheets were read.
void WorkbookImport::Commit() {
  if (transaction_) transaction_->Commit();
  result_.Committed = true;
  result_.Outcome = "committed";
}

// The order matters: the lookups and the region collections are reloaded from the database, so the
// rollback must come first or they would keep rows that no longer exist.
void WorkbookImport::RollBack(const std::string& outcome, const std::string& reason) {
  if (transaction_) transaction_->Rollback();
  lookups_.RequeryLookupRecordsets();
  // Region sheets may have created regions that the rollback took back.
  modMultiRegion::LoadRegionCollections(run_.Model, core::IsTimesFamily(run_.Family));
  result_.Outcome = outcome;
  // A reason stored earlier, such as an unreadable workbook or a refused mix of sheets, says more
  // than the general one and is kept.
  if (result_.Reason.empty()) result_.Reason = reason;
}

// A cancel also ends the imports that would follow, without a further question.
void WorkbookImport::CancelRun() {
  RollBack("cancelled", "cancelled by the user");
  result_.AbortFurtherImports = true;
  run_.Prompt.Say("Import Model Data from Excel for " + folders::GetFileName(path_) + " cancelled.", ui::Buttons::OK,
                  ui::Icon::Information);
}

// Chooses between keeping and undoing the workbook when the user did not cancel. Fatal errors
// always roll back; otherwise the error option decides, and it matters only when there are errors
// or skipped sheets.
void WorkbookImport::DecideOutcome() {
  const std::string& log = options_.LogPath;
  if (!shared_ || shared_->Fatal) {
    // Done before the question is asked, so no transaction stays open while the user thinks it
    // over. Yes then stops the remaining imports.
    RollBack("fatal", "a sheet reader found an error that cancels the workbook");
    result_.AbortFurtherImports =
        run_.Prompt.Say(FatalErrorQuestion(path_, log), ui::Buttons::YesNo, ui::Icon::Question) == ui::Answer::Yes;
    return;
  }
  const long errors = run_.BadRecordCount;
  const int skipped = result_.SkippedSheets;
  // With kImportErrorFreeRecords, 40 good records are kept even beside 3 errors and a skipped
  // sheet; the refused records are simply not among them.
  if ((errors == 0 && skipped == 0) || options_.ErrorOption == kImportErrorFreeRecords) return Commit();
  const std::string problems = std::to_string(errors) + " error(s), " + std::to_string(skipped) + " skipped sheet(s)";
  // One error or one skipped sheet is enough to undo the workbook under this option, but further
  // imports go on.
  if (options_.ErrorOption == kImportErrorFreeFiles) return RollBack("rolled back", problems);
  assert(options_.ErrorOption == kPromptUserToDecide);

  const std::string question =
      ProblemsQuestion(path_, skipped, errors, run_.GoodRecordCount, IsMarkalFamily(run_.Family) && setMembershipsChanged_);
  // Looking at the log changes nothing in the outcome; the import question follows after either
  // answer.
  if (run_.Prompt.Say(question, ui::Buttons::YesNo, ui::Icon::Question) == ui::Answer::Yes)
    modFormUtilities::DisplayTextEditor(run_.Prompt, services::Need(options_.Launcher, "Launcher"), options_.TextEditor,
                                        log);

  // The transaction is still open here, so nothing is kept until the user agrees. Yes commits, No
  // undoes this workbook and lets the next one follow, Cancel undoes it and stops the rest.
  const ui::Answer answer = run_.Prompt.Say(ImportQuestion(path_), ui::Buttons::YesNoCancel, ui::Icon::Question, {}, 2);
  if (answer == ui::Answer::Yes) return Commit();
  RollBack("rolled back", problems + ", declined by the user");
  result_.AbortFurtherImports = answer == ui::Answer::Cancel;
}

}  // namespace

// Entry point for one workbook. Fatal errors and cancels come back in the result, while unexpected
// failures reach the caller as exceptions after the work was undone.
ExcelImportResult ImportExcelData(ui::Prompt& prompt, database::OpenModel& model, const std::string& workbookPath,
                                  const ExcelImportOptions& options, modNewImportExcel::ImportLookups& lookups,
                                  const SheetReaders& readers) {
  // The cache object needs a name to live through the whole run; a temporary would end with its
  // own statement. It is also destroyed after the import object, and so after the transaction has
  // ended.
  const dao::LargeWorkCache cache(database::DatabaseOf(model));
  return WorkbookImport(prompt, model, workbookPath, options, lookups, readers).Run();
}

}  // namespace DataImport

#pragma once
// The sheet readers of a workbook import, called by the run through a table of entry points, one
// sheet per call. A reader works on the sheet's used range (fetched once per visit), writes
// through the run's record engine, adds to its counters, shows the progress text with the record
// count, and sets the fatal flag on an error that must cancel the whole workbook. An entry left
// empty reads nothing: the run still logs and counts the sheet.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "exchange/excel_import/excel_import_options.h"
#include "exchange/excel_import/import_lookups.h"
#include "exchange/worksheet.h"
#include "exchange/import_run.h"
#include "platform/workbook/workbook.h"

namespace DataImport {

// What one workbook's run shares with its readers.
struct WorkbookRun {
  exchange::ImportRun& Run;  // database, target, log, counters, progress, recordsets, layout
  const ExcelImportOptions& Options;
  workbook::Workbook& Book;
  bool HomeSheetPresent = false;
  const modNewImportExcel::ImportLookups* Lookups = nullptr;  // the import's, with its time-slice lists
  bool Fatal = false;  // set by a reader, never cleared by one
};

// The header check's verdict on one data column of a "CommData" or "ProcData" sheet.
struct DataColumnHeader {
  bool Good = false;
  // Good "ProcData" columns: the commodity of the row the parameter takes (modDatabase::TechParamType).
  int TechParamType = 0;
};

// The sheet handed to a reader.
struct SheetVisit {
  exchange::Worksheet& Sheet;
  std::string ProgressText;  // the sheet kind's text and the sheet's name
  std::string SheetRegion;   // old-layout item and data sheets: their one region
  bool DeleteData = false;   // pass 1 of "CommData" and "ProcData" with merge/delete option 1
  // "CommData" and "ProcData": the header check's verdict per examined column, by column number,
  // for the data reader. Comment columns and columns without data have none.
  std::map<int, DataColumnHeader> ColumnHeaders;
};

using SheetReader = std::function<void(WorkbookRun&, SheetVisit&)>;

struct SheetReaders {
  SheetReader ProcessExcelRegionData;               // "*** REGIONS ***"
  SheetReader ProcessExcelRegionDataNew;            // "REGIONS"
  SheetReader ProcessExcelItemData;                 // "*** ITEMS ***"
  SheetReader ProcessExcelItemDataRegionLists;      // "ITEMS"
  SheetReader ProcessExcelCommTechConstrInfo;       // "Commodities", "Processes"
  SheetReader ProcessExcelTSAndTIDDataNew;          // "TS&TID DATA"
  SheetReader ProcessExcelTSData;                   // "*** TS DATA ***"
  SheetReader ProcessExcelTSDataNew;                // "TS DATA"
  SheetReader ProcessExcelTIDData;                  // "*** TID DATA ***"
  SheetReader ProcessExcelTIDDataNew;               // "TID DATA"
  SheetReader ProcessExcelTSAndTIDTrade;            // "TS&TID TRADE"
  SheetReader ProcessExcelTSTrade;                  // "*** TS TRADE ***", "TS TRADE"
  SheetReader ProcessExcelTIDTrade;                 // "*** TID TRADE ***", "TID TRADE"
  // "CommData" and "ProcData": the pass-1 deletion and compulsory rows, then the reading pass's
  // column check and data rows.
  SheetReader DeleteAndOrCreateCompulsoryExcelCommTechConstrInfo;
  SheetReader ProcessExcelCommTechConstrDataParam;
  SheetReader ProcessExcelCommTechConstrData;
  // The other family's check of data rows made inappropriate by changed set memberships: True
  // when it found any. Empty answers False.
  std::function<bool(WorkbookRun&)> CheckDataForChangedSetMemberships;
};

// The fatal entry of an old-layout keyword record out of sequence, written to the log and shown in
// a warning box, ending with the sheet kind's `cancelled` line: one error, and the fatal flag set.
// The run then asks its fatal question naming the log.
void RecordOutOfSequence(WorkbookRun& shared, const exchange::ImportRecord& record, std::string_view expected,
                         std::string_view cancelled);

// The table of the readers built so far (sheet_readers.cpp), which the import uses.
SheetReaders StandardSheetReaders();

}  // namespace DataImport

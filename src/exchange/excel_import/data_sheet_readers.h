#pragma once
// The readers of the data sheets: one row reader, the sheets differing only in the columns of
// their rows. A new-layout row ("TS DATA", "TID DATA", "TS&TID DATA") is written once for every
// region of the current region list (cell B1's selected regions, replaced by each row whose column
// A is not blank), through the run's data record writers, then its comment, when the sheet's used
// range reaches the comment column. An old-layout row ("*** TS DATA ***", "*** TID DATA ***") is
// written for the sheet's one region; its comment is a comment block below it. A trade row names
// its Region and Region2; "TS TRADE" and "TID TRADE" rows also take comment blocks, which replace
// the comment column's text.

#include "exchange/data_record_writers.h"
#include "exchange/excel_import/sheet_readers.h"

namespace DataImport {

void ProcessExcelTSDataNew(WorkbookRun& shared, SheetVisit& visit);
void ProcessExcelTIDDataNew(WorkbookRun& shared, SheetVisit& visit);
void ProcessExcelTSAndTIDDataNew(WorkbookRun& shared, SheetVisit& visit);
void ProcessExcelTSData(WorkbookRun& shared, SheetVisit& visit);
void ProcessExcelTIDData(WorkbookRun& shared, SheetVisit& visit);
void ProcessExcelTSTrade(WorkbookRun& shared, SheetVisit& visit);
void ProcessExcelTIDTrade(WorkbookRun& shared, SheetVisit& visit);
void ProcessExcelTSAndTIDTrade(WorkbookRun& shared, SheetVisit& visit);

// The import options that the time-series record writer applies to RESID records.
exchange::ResidOptions ResidOptionsOf(const ExcelImportOptions& options);

}  // namespace DataImport

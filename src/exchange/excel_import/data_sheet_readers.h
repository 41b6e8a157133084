#pragma once
// The readers of the new-layout data sheets "TS DATA", "TID DATA" and "TS&TID DATA": one row
// reader, the sheets differing only in the columns of their rows. Each row is written once for
// every region of the current region list (cell B1's selected regions, replaced by each row whose
// column A is not blank), through the run's data record writers, then its comment, when the sheet's
// used range reaches the comment column.

#include "exchange/excel_import/sheet_readers.h"

namespace DataImport {

void ProcessExcelTSDataNew(WorkbookRun& shared, SheetVisit& visit);
void ProcessExcelTIDDataNew(WorkbookRun& shared, SheetVisit& visit);
void ProcessExcelTSAndTIDDataNew(WorkbookRun& shared, SheetVisit& visit);

}  // namespace DataImport

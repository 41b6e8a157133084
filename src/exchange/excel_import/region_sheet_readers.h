#pragma once
// The readers of the region sheets, read in the TIMES family only. An old-layout sheet
// ("*** REGIONS ***") holds groups of records ("Region:", "Sets:", optionally "Comment:" with its
// lines down to "End Comment:"); a group is written at the next "Region:" and at the end of the
// sheet, and a record out of sequence is fatal. A new-layout sheet ("REGIONS") holds one region a
// row: name, description, comma list of sets and escaped comment. Only selected regions are
// written; the program's region collections are reloaded by each creation.

#include "exchange/excel_import/sheet_readers.h"

namespace DataImport {

void ProcessExcelRegionData(WorkbookRun& shared, SheetVisit& visit);
void ProcessExcelRegionDataNew(WorkbookRun& shared, SheetVisit& visit);

}  // namespace DataImport

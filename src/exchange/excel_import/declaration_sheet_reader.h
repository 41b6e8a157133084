#pragma once
// The reader of the declaration sheets ("Commodities", "Processes"): from row 8 on, a row per
// item - column A its region list (carried down), B the name, C the description, D its units
// (a comma list, carried down), E its set memberships (carried down), F its comment. A row that
// passes the name, set and unit checks is written into each selected region of its list by the
// item writer. A row whose list names no selected region is passed over without a message.

#include "exchange/excel_import/sheet_readers.h"

namespace DataImport {

void ProcessExcelCommTechConstrInfo(WorkbookRun& shared, SheetVisit& visit);

}  // namespace DataImport

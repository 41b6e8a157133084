#pragma once
// The preparation of a "CommData" or "ProcData" sheet before its values are read (the first pass
// over the data sheets, taken when the merge/delete option is 1 or compulsory parameters are to be
// created): its rows, from row 8 on, are grouped by their selected regions (column A, carried down
// from B1), and each group's item names (column B) have the target scenario's data deleted and/or
// their compulsory parameter rows created. A row whose name cell holds an error value is passed
// over (the data pass logs it); any other failure is logged against the row and cancels the
// workbook.

#include <string>
#include <string_view>
#include <vector>

#include "exchange/excel_import/sheet_readers.h"

namespace DataImport {

void DeleteAndOrCreateCompulsoryExcelCommTechConstrInfo(WorkbookRun& shared, SheetVisit& visit);

}  // namespace DataImport

namespace modNewImportExcel {

// Deletes the target scenario's tblTDATA and tblTIDDATA rows of the items in the regions (a comma
// list), rows whose Item2 is "_" excepted: for "Comm_Name" the rows whose Item1 is "-" and whose
// Item2 or Item3 is a listed commodity, for "Proc_Name" those whose Item1 is a listed process.
// Names breaking the item-name rules name no item and are left out. Comments go with their rows.
// Logs the count per table; nothing happens for an empty region or item list. Failures raise.
void DeleteTargetScenarioDataForSheetItems(exchange::ImportRun& run, std::string_view nameHeading,
                                           const std::string& regions, const std::vector<std::string>& items);

}  // namespace modNewImportExcel

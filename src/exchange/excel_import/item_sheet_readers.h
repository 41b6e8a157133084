#pragma once
// The readers of the item sheets. An old-layout sheet ("*** ITEMS ***") declares the items of its
// one region as groups of records on consecutive rows ("Item:", "Sets:", "Units:", optionally
// "Comment:" with its lines down to "End Comment:"); a group is written when the next "Item:"
// begins and at the end of the sheet. A record out of sequence is fatal: the sheet is read no
// further and the run cancels the workbook. A new-layout sheet ("ITEMS") declares one item a row,
// written once for every region of the current region list (cell B1's selected regions, replaced
// by each row whose column A is not blank).

#include "exchange/excel_import/sheet_readers.h"

namespace DataImport {

void ProcessExcelItemData(WorkbookRun& shared, SheetVisit& visit);
void ProcessExcelItemDataRegionLists(WorkbookRun& shared, SheetVisit& visit);

}  // namespace DataImport

#pragma once
// The reader of "CommData" and "ProcData" sheets: from row 8 on, each row names its item (column B,
// carried down until another name) and its regions (column A, carried down from B1); each filled
// cell of a column whose header passed the check is a value. The cells of a row that address one
// data row merge across their year columns into one record, written to each of the row's regions
// (or the column's row-1 region) through the data record writers; cells that fill the same place
// twice refuse their whole combination. Process sheets also get their topology and PCG rows.
// Rows whose regions are none of the selected ones are passed over without a word.

#include "exchange/excel_import/sheet_readers.h"

namespace DataImport {

void ProcessExcelCommTechConstrData(WorkbookRun& shared, SheetVisit& visit);

}  // namespace DataImport

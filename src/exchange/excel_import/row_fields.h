#pragma once
// A worksheet row as an import record, built from the cells themselves: field k is cell k's text,
// trimmed, an enclosing pair of double quotes removed and trimmed again. The record's text, the
// cells' texts joined with TAB, is for log lines only, so a TAB inside a cell stays in its field.
// Double quotes out of place are reported by field number, as ImportRecord keeps them.

#include <functional>
#include <vector>

#include "exchange/import_record.h"
#include "platform/dao/db_error.h"
#include "platform/workbook/sheet.h"

namespace modNewImportExcel {

// What a reader makes of a cell after the first that is empty or holds the empty text (a cell of
// blanks is neither: it gives an empty field).
enum class EmptyCell {
  Null,        // the field "null" (data and trade rows)
  Stop,        // the record ends before it (old-layout item and region records)
  EmptyField,  // an empty field
};

// Given the failure of a cell holding an error value; the cell is then taken as an empty one.
using CellErrorHandler = std::function<void(const dao::DbError&)>;

// Fills `record` from cells 1 to lastColumn of the row. Count is the number of the last field that
// is not empty, so an empty row has none. A cell holding an error value raises the failure of
// workbook::CellTextAt, or, given a handler, is handed to it and the row goes on.
void ReadRowFields(const workbook::Sheet& array, int row, int lastColumn, EmptyCell rule,
                   exchange::ImportRecord& record, const CellErrorHandler& onErrorValue = {});
// The same with field k taken from the sheet column columns[k - 1]; 0 stands for a cell the sheet
// lacks, an empty one.
void ReadRowFields(const workbook::Sheet& array, int row, const std::vector<int>& columns, EmptyCell rule,
                   exchange::ImportRecord& record, const CellErrorHandler& onErrorValue = {});

// The first field with a double quote out of place, the comment's (0: none) excepted; 0 when none.
int MisplacedQuoteField(const exchange::ImportRecord& record, int commentField);

}  // namespace modNewImportExcel

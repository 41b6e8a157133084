#pragma once
// What every sheet reader of the workbook import shares: blank cells, comment rows and columns,
// the first data row, the sheet's region list, comma lists of regions, and the lists of rows and
// columns that log lines name.
//
// A cell is blank when it is empty or its text, trimmed of blanks, is empty (0 and False are not
// blank). A row whose column-A text begins with "*" is a comment row, a column whose row-1 text
// does a comment column; neither ever holds data. Where a cell's text is needed, an error value
// raises the failure of workbook::CellTextAt, unless the procedure says otherwise.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/bilateral_trade_names.h"
#include "exchange/worksheet.h"
#include "platform/workbook/sheet.h"

namespace modNewImportExcel {

// How the data tests take a cell holding an error value: as the readers do, raising the failure,
// or as the region checks do, as a cell with data that is no comment mark.
enum class ErrorValue { Raises, CountsAsData };

// The first data row of the sheets that follow the home-sheet rule: 8 below a home sheet's 7
// header rows, else 2.
int FirstDataRow(bool homeSheetPresent);

// The first item row of the declaration and data sheets, below their 7 header rows.
inline constexpr int kFirstItemRow = 8;

// Cell (r, c)'s text trimmed of blanks; nothing when it holds an error value.
std::optional<std::string> TrimmedCellText(const workbook::Sheet& array, int r, int c);

// True when row r is no comment row and one of its cells 1..n is not blank.
bool RowHasData(const workbook::Sheet& array, int r, int n, ErrorValue errors = ErrorValue::Raises);
// True when column c is no comment column and one of its cells 1..n (row 1 too) is not blank.
bool ColumnHasData(const workbook::Sheet& array, int c, int n, ErrorValue errors = ErrorValue::Raises);

enum class CellRefKind { Row, Column };
// One more in the count; the row number, or the column's letters, appended to the comma list.
void AddCellRefToList(CellRefKind kind, int& count, std::string& list, long number);
void AddRowNumberToList(int& count, std::string& list, long row);
void AddColumnLetterToList(int& count, std::string& list, long column);

using workbook::ColumnLetters;

// The items of the comma list (upper case, trimmed, in order, repeats kept) that are among the
// selected regions, joined with ","; "" for an empty list or no selection at all (nullptr).
std::string SelectedRegionsInList(std::string_view list, const std::vector<std::string>* selected);
// True when every item of the comma list (trimmed) is in the collection, letter case ignored;
// False for an empty list or no collection (nullptr).
bool AllInCollection(std::string_view list, const std::vector<std::string>* collection);

// False for an error value, the destination left as it was; else the value copied and True.
bool CopyIfNotError(const workbook::Cell& value, workbook::Cell& destination);

}  // namespace modNewImportExcel

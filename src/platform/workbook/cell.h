#pragma once
// One cell of a read worksheet, and the text of a cell as every reader of workbooks takes it.

#include <cstdint>
#include <string>
#include <string_view>

namespace workbook {

enum class CellKind : std::uint8_t { Empty, Number, Text, Bool, Error };

// A view of one cell: a Text or Error cell's text lives in the sheet it was read from.
struct Cell {
  CellKind kind = CellKind::Empty;
  double number = 0;      // a Number; 1 or 0 for a Bool
  std::string_view text;  // a Text, or an Error's text such as "#N/A"

  bool IsEmpty() const { return kind == CellKind::Empty; }
  bool operator==(const Cell&) const = default;
};

// The cell's text: "" for Empty, a Text unchanged, a Number in its shortest exact digits (C locale;
// plain from 1E-05 up to below 1E+15, else with "E+nn" or "E-nn"), "True" or "False". An Error
// cell has no text: it raises the type-mismatch error (dao::DbError 13), as converting a
// worksheet error value to text always has.
std::string CellText(const Cell& cell);

// The number as CellText writes it.
std::string NumberText(double value);

// A column's letters as a worksheet names it: 1 "A", 27 "AA", 703 "AAA", 16384 "XFD".
std::string ColumnLetters(int column);

}  // namespace workbook

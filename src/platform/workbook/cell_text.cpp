/*
 * Turns cells and column numbers into text. CellTextAt fetches a cell and hands it to CellText,
 * but raises the error for an error value itself, so that the message can name the cell.
 */
#include <charconv>
#include <cmath>

#include "platform/dao/db_error.h"
#include "platform/workbook/cell.h"
#include "platform/workbook/sheet.h"

namespace workbook {

std::string NumberText(double value) {
  if (value == 0) return "0";  // also -0
  const double magnitude = std::fabs(value);
  const bool plain = magnitude >= 1e-5 && magnitude < 1e15;
  char buffer[400];
  // Without a precision, to_chars writes the fewest digits that read back as the same double.
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value,
                                       plain ? std::chars_format::fixed : std::chars_format::scientific);
  std::string text(buffer, end);
  if (!plain)
    if (const auto e = text.find('e'); e != std::string::npos) text[e] = 'E';
  return text;
}

std::string CellText(const Cell& cell) {
  switch (cell.kind) {
    case CellKind::Empty: return {};
    case CellKind::Text: return std::string(cell.text);
    case CellKind::Number: return NumberText(cell.number);
    case CellKind::Bool: return cell.number != 0 ? "True" : "False";
    case CellKind::Error: break;
  }
  throw dao::DbError(dao::err::kTypeMismatch, "Type mismatch", std::string(cell.text));
}

std::string ColumnLetters(int column) {
  std::string letters;
  // These digits have no zero, hence the column - 1 in each step: 28 gives B, then 27 / 26 = 1
  // gives A, so AB. A column of 0 or less gives an empty text.
  for (; column > 0; column = (column - 1) / 26) letters.insert(letters.begin(), static_cast<char>('A' + (column - 1) % 26));
  return letters;
}

std::string CellTextAt(const Sheet& sheet, int row, int column) {
  const Cell cell = sheet.At(row, column);
  if (cell.kind != CellKind::Error) return CellText(cell);
  throw dao::DbError(dao::err::kTypeMismatch, "Cell " + ColumnLetters(column) + std::to_string(row) +
                                                  " holds the error value " + std::string(cell.text));
}

}  // namespace workbook

#pragma once
// A read sheet as a table of short texts, so that tests compare whole arrays at once:
// "" empty, "5" a number, "'abc" a text, "True" a Boolean, "#N/A" an error.

#include <string>
#include <vector>

#include "platform/workbook/cell.h"
#include "platform/workbook/sheet.h"

namespace workbook_testing {

using Grid = std::vector<std::vector<std::string>>;

inline std::string Show(const workbook::Cell& cell) {
  switch (cell.kind) {
    case workbook::CellKind::Text: return "'" + std::string(cell.text);
    case workbook::CellKind::Error: return std::string(cell.text);
    default: return workbook::CellText(cell);
  }
}

inline Grid GridOf(const workbook::Sheet& sheet) {
  Grid grid(static_cast<std::size_t>(sheet.Rows()), std::vector<std::string>(static_cast<std::size_t>(sheet.Columns())));
  for (int r = 1; r <= sheet.Rows(); ++r)
    for (int c = 1; c <= sheet.Columns(); ++c) grid[r - 1][c - 1] = Show(sheet.At(r, c));
  return grid;
}

}  // namespace workbook_testing

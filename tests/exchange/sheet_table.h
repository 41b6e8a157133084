#pragma once
// Worksheet arrays and workbooks for the workbook-import tests, from tables of cells: rows given
// by their worksheet row number, so that a sheet with 7 header rows stays short to write.

#include <map>
#include <string>
#include <vector>

#include "platform/workbook/sheet.h"
#include "platform/workbook/sheet_builder.h"
#include "support/workbook_builder.h"

namespace excel_import_testing {

using testsupport::BookCell;
using testsupport::BookRow;
using SparseRows = std::map<int, BookRow>;

inline std::vector<BookRow> DenseRows(const SparseRows& rows) {
  std::vector<BookRow> dense(rows.empty() ? 0 : static_cast<std::size_t>(rows.rbegin()->first));
  for (const auto& [row, cells] : rows) dense[static_cast<std::size_t>(row - 1)] = cells;
  return dense;
}

inline workbook::Sheet SheetOf(const std::vector<BookRow>& rows) {
  workbook::SheetBuilder builder(nullptr, 1ull << 32, "test");
  for (std::size_t r = 0; r < rows.size(); ++r) {
    builder.SetRow(static_cast<std::uint32_t>(r + 1));
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      const BookCell& cell = rows[r][c];
      const auto column = static_cast<std::uint32_t>(c + 1);
      switch (cell.form) {
        case BookCell::Form::Number: builder.Number(column, cell.number); break;
        case BookCell::Form::Text: builder.Text(column, cell.text); break;
        case BookCell::Form::Bool: builder.Bool(column, cell.number != 0); break;
        case BookCell::Form::Error: builder.Error(column, cell.text); break;
        default: break;
      }
    }
    builder.EndRow();
  }
  return builder.Finish();
}

inline workbook::Sheet SheetOf(const SparseRows& rows) { return SheetOf(DenseRows(rows)); }

// A row whose cells are given by their column numbers; the others hold no cell.
inline BookRow RowWith(std::map<int, BookCell> cells) {
  BookRow row(cells.empty() ? 0 : static_cast<std::size_t>(cells.rbegin()->first));
  for (auto& [column, cell] : cells) row[static_cast<std::size_t>(column - 1)] = std::move(cell);
  return row;
}

}  // namespace excel_import_testing

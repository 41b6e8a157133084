#pragma once
// The one place where the grid's numbering meets the Qt model's: grid row r is model row r - 1 and
// grid column c is model column c - 1 (grid column 0 is the row header, grid row 0 the column
// headers, neither of which the model holds as cells).

namespace grid {

constexpr int ModelRow(int gridRow) { return gridRow - 1; }
constexpr int ModelColumn(int gridCol) { return gridCol - 1; }
constexpr int GridRow(int modelRow) { return modelRow + 1; }
constexpr int GridColumn(int modelColumn) { return modelColumn + 1; }

}  // namespace grid

#pragma once
// How each cell of the trade matrix looks, worked out from the matrix's shape alone. With n matrix
// regions the cells are rows and columns 1 to n + 2 (row 0 and column 0 are the headers): row 1
// the import commodity of each region, column 1 its export commodity, row 2 and column 2 the PCG
// row and column, and from row and column 3 on the trade cells, region i exporting in row i + 2
// and importing in column i + 2.

#include <string>

namespace trade {

// The corner header: rows export, columns import.
inline constexpr const char* kMatrixCorner = "EXP\\IMP";

enum class MatrixCellKind { Static, Check, Combo };

// White; the grid colour setting (cells that cannot be ticked); the grid's own cell background.
enum class MatrixColour { White, Grid, MatrixBack };

struct MatrixCellLook {
  MatrixCellKind kind = MatrixCellKind::Static;
  bool locked = true;
  MatrixColour colour = MatrixColour::MatrixBack;
  std::string text;  // the fixed text of a static cell: "PCG", the market region's "X"
  bool centred = false;
  bool operator==(const MatrixCellLook&) const = default;
};

// `marketIndex` is the market region's 1-based place among the matrix regions in market trade (0:
// none), ignored in bilateral trade; `sameName` the naming: static commodity cells with one name
// in all regions, drop-down cells with different names.
MatrixCellLook TradeMatrixCellLook(int n, bool bilateral, int marketIndex, bool sameName, int row, int col);

}  // namespace trade

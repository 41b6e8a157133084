#pragma once
// The selection of a sheet grid as the blocks the user made, in the order made: whole rows with
// columns -1, whole columns with rows -1. The item view may cut one dragged rectangle into pieces
// around hidden rows or columns; pieces that only hidden rows or columns separate are joined into
// the block the user made, while blocks that adjoin without a gap stay apart.

#include <functional>
#include <vector>

#include "grid/sheet_grid_types.h"

namespace grid {

// A rectangle of the selection in grid numbering (first and last column and row, all from 1).
struct SelectionRange {
  int col1 = 0, row1 = 0, col2 = 0, row2 = 0;
};

struct SelectionShape {
  int rows = 0, cols = 0;
  std::function<bool(int col)> columnHidden;  // grid columns
  std::function<bool(int row)> rowHidden;     // grid rows
  Cell active;  // the active cell: a selection of it alone is no block
};

std::vector<Block> BlocksOfSelection(const std::vector<SelectionRange>& ranges, const SelectionShape& shape);

}  // namespace grid

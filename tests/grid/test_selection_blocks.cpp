// The selection as the blocks the user made.

#include <gtest/gtest.h>

#include <set>

#include "grid/sheet_grid_selection.h"

namespace {

using grid::Block;
using grid::SelectionRange;

// Ranges and blocks read left, top, right, bottom, and -1 stands for a side that spans the whole
// grid: {5, 1, 6, 30} covers the 30 rows there are and becomes {5, -1, 6, -1}.
TEST(SelectionBlocks, AreTheBlocksTheUserMade) {
  struct Case {
    const char* what;
    std::vector<SelectionRange> ranges;
    // A gap is closed only where it is hidden. With column 14 hidden, 12-13 and 15-16 become one
    // block 12-16; with nothing hidden, the neighbours 12-13 and 14-15 stay two.
    std::set<int> hiddenColumns, hiddenRows;
    std::vector<Block> blocks;
  } cases[] = {
      {"a whole row from its header", {{1, 3, 20, 3}}, {19, 20}, {}, {{-1, 3, -1, 3}}},
      {"whole rows without the hidden columns at the end", {{1, 3, 18, 6}}, {19, 20}, {}, {{-1, 3, -1, 6}}},
      {"whole columns", {{5, 1, 6, 30}}, {}, {}, {{5, -1, 6, -1}}},
      {"two blocks, in the order made", {{5, 5, 6, 6}, {2, 2, 3, 3}}, {}, {}, {{5, 5, 6, 6}, {2, 2, 3, 3}}},
      {"a block from column 12", {{12, 1, 18, 4}}, {}, {}, {{12, 1, 18, 4}}},
      {"a block across a hidden column", {{12, 2, 13, 5}, {15, 2, 16, 5}}, {14}, {}, {{12, 2, 16, 5}}},
      {"blocks made side by side stay apart", {{12, 2, 13, 5}, {14, 2, 15, 5}}, {}, {}, {{12, 2, 13, 5}, {14, 2, 15, 5}}},
      {"a block cut both ways",
       {{12, 2, 13, 2}, {15, 2, 16, 2}, {12, 4, 13, 5}, {15, 4, 16, 5}},
       {14},
       {3},
       {{12, 2, 16, 5}}},
      {"the active cell alone is no block", {{4, 4, 4, 4}}, {}, {}, {}},
  };
  for (const Case& c : cases) {
    grid::SelectionShape shape;
    shape.rows = 30;
    shape.cols = 20;
    shape.columnHidden = [&](int col) { return c.hiddenColumns.count(col) != 0; };
    shape.rowHidden = [&](int row) { return c.hiddenRows.count(row) != 0; };
    // The last case selects exactly this cell and expects no block.
    shape.active = {4, 4};
    EXPECT_EQ(grid::BlocksOfSelection(c.ranges, shape), c.blocks) << c.what;
  }
}

}  // namespace

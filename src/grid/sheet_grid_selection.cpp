#include "grid/sheet_grid_selection.h"

#include <algorithm>

namespace grid {

namespace {

// True when every section first..last is hidden (an empty run counts as not a gap).
bool HiddenRun(int first, int last, const std::function<bool(int)>& hidden) {
  if (first > last || !hidden) return false;
  for (int i = first; i <= last; ++i)
    if (!hidden(i)) return false;
  return true;
}

// Joins the span b into a when only hidden sections lie between them.
bool JoinAlong(int& aFirst, int& aLast, int bFirst, int bLast, const std::function<bool(int)>& hidden) {
  if (!HiddenRun(aLast + 1, bFirst - 1, hidden) && !HiddenRun(bLast + 1, aFirst - 1, hidden)) return false;
  aFirst = std::min(aFirst, bFirst);
  aLast = std::max(aLast, bLast);
  return true;
}

// Joins b into a when the two are pieces of one rectangle cut around hidden columns or rows.
bool Join(SelectionRange& a, const SelectionRange& b, const SelectionShape& shape) {
  if (a.row1 == b.row1 && a.row2 == b.row2 && JoinAlong(a.col1, a.col2, b.col1, b.col2, shape.columnHidden))
    return true;
  return a.col1 == b.col1 && a.col2 == b.col2 && JoinAlong(a.row1, a.row2, b.row1, b.row2, shape.rowHidden);
}

// Every section outside first..last is hidden.
bool CoversAll(int first, int last, int count, const std::function<bool(int)>& hidden) {
  for (int i = 1; i <= count; ++i)
    if ((i < first || i > last) && !(hidden && hidden(i))) return false;
  return true;
}

}  // namespace

std::vector<Block> BlocksOfSelection(const std::vector<SelectionRange>& ranges, const SelectionShape& shape) {
  std::vector<SelectionRange> joined;
  for (const SelectionRange& range : ranges)
    if (joined.empty() || !Join(joined.back(), range, shape)) joined.push_back(range);
  // A piece may only meet its partner after a join further on (pieces cut both ways).
  for (bool again = true; again;) {
    again = false;
    for (size_t i = 1; i < joined.size(); ++i)
      if (Join(joined[i - 1], joined[i], shape)) {
        joined.erase(joined.begin() + static_cast<long>(i));
        again = true;
        break;
      }
  }
  std::vector<Block> blocks;
  for (const SelectionRange& r : joined) {
    Block block{r.col1, r.row1, r.col2, r.row2};
    if (CoversAll(r.col1, r.col2, shape.cols, shape.columnHidden)) block.col1 = block.col2 = -1;
    else if (CoversAll(r.row1, r.row2, shape.rows, shape.rowHidden)) block.row1 = block.row2 = -1;
    blocks.push_back(block);
  }
  if (blocks.size() == 1 && blocks[0] == Block{shape.active.col, shape.active.row, shape.active.col, shape.active.row})
    blocks.clear();
  return blocks;
}

}  // namespace grid

/*
 * Works out the next add-row column from the list counts alone, without touching the grid. The
 * cases of no parameters, none chosen and none with key lists are settled first; after that the
 * key columns are searched from left to right.
 */
#include "grid/add_row_lists.h"
#include "grid/grid_table_columns.h"

#include <cstddef>

namespace grid {

namespace {

using grid::kParameterColumn;
// One past the column of the highest key position, 6 + 5 = 11.
constexpr int kFirstValueColumnWithoutKeys = 12;

int ColumnOfPosition(int position) { return position + 5; }

}  // namespace

int NextAddRowColumn(const AddRowLists& lists, int lastColumn, bool comboMemory, int keyColumnCount) {
  if (lists.paramListCount <= 0) return 1;
  if (lists.keyComboCount == -1) return kParameterColumn;
  if (lists.keyComboCount == 0) return kFirstValueColumnWithoutKeys;
  int result = lastColumn;
  const int combos = static_cast<int>(lists.keyComboPositions.size());
  // Without combo memory, after column 3, with positions -1, 1, 2 and list counts 1, 5, 4: column
  // 4 is passed over because a single entry leaves no choice, and column 6 is returned.
  for (int k = 0; k < lists.keyComboCount && k < combos; ++k) {
    const int position = lists.keyComboPositions[static_cast<std::size_t>(k)];
    if (ColumnOfPosition(position) <= lastColumn) continue;
    // Position -1 has its count at index 0, hence the shift by one.
    const long entries = lists.keyListCounts[static_cast<std::size_t>(position + 1)];
    // An empty list offers nothing to choose, so the search ends before that column.
    if (entries == 0) return result;
    if (entries == 1) continue;
    result = ColumnOfPosition(position);
    if (!comboMemory) return result;
  }
  return keyColumnCount + 1;
}

}  // namespace grid

#pragma once
// What the add row of a data grid knows of its lists (Edit Data): how many parameters it offers,
// which key positions of the chosen parameter are drop-down columns and how many entries each
// list holds. Key positions: -1 Region, 0 Region2, 1 to 6 Item1 to Item6; a position's grid column
// is the position + 5.

#include <array>
#include <vector>

namespace grid {

// The grid column of a key position.
inline int ColumnOfKey(int position) { return position + 5; }
// Cluster6 of the bilateral trade parameters, the only ones keyed by Region2.
inline constexpr long kBiTradeCluster = 41;

struct AddRowLists {
  long paramListCount = 0;  // entries of the parameter list; 0 or less: none
  int keyComboCount = -1;   // drop-down key columns of the chosen parameter; -1: no parameter chosen
  std::vector<int> keyComboPositions;  // the key positions of those columns, left to right
  std::array<long, 8> keyListCounts{};  // entries of each key position's list, at position + 1
};

// The add-row column the cursor goes to after column `lastColumn` was handled: the parameter list
// first, then the next key column whose list needs a choice (with the combo memory the last such
// one), else the first value column after `keyColumnCount`.
int NextAddRowColumn(const AddRowLists& lists, int lastColumn, bool comboMemory, int keyColumnCount);

}  // namespace grid

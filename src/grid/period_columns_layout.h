#pragma once
// The layout of a read-only grid of key columns followed by one column per model period, as the
// windows that list derived or resolved time-series rows show them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "grid/sheet_grid.h"

namespace grid {

// A key column: its header and its kind among the shared data-grid column widths.
struct KeyColumn {
  const char* header;
  std::size_t widthKind;
};

// Empties the grid and lays it out for `rowCount` rows: the key columns, which stay in view when
// the grid scrolls sideways, then a number column per period (4 decimals, headed by its year, as
// wide as the time-series value columns); every cell locked, of the back colour. `years`: the
// model's periods; `widths`: the data grids' column widths by kind.
void LayOutKeyAndPeriodColumns(SheetGrid& grid, int rowCount, std::span<const KeyColumn> keys, Colour backColour,
                               const std::vector<std::int32_t>& years, const std::array<double, 18>& widths);

}  // namespace grid

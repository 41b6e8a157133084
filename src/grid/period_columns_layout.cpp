/*
 * Turns a grid into a locked table of key columns followed by period columns: it clears the texts,
 * sets the counts, applies the whole-grid settings, then gives each column its width and caption.
 */
#include "grid/period_columns_layout.h"

#include <string>


namespace grid {

namespace {

constexpr std::size_t kPeriodWidthKind = 12;  // TSDATA (core/grid_column_widths.h)

}  // namespace

void LayOutKeyAndPeriodColumns(SheetGrid& grid, int rowCount, std::span<const KeyColumn> keys, Colour backColour,
                               const std::vector<std::int32_t>& years, const std::array<double, 18>& widths) {
  const int keyCount = static_cast<int>(keys.size());
  const int cols = keyCount + static_cast<int>(years.size());
  // The texts are cleared while the old counts still hold, so cells that outlast the resize start
  // empty.
  grid.ClearBlockText(-1, -1, -1, -1);
  grid.SetMaxCols(cols);
  grid.SetMaxRows(rowCount);
  grid.SetFrozenColumns(keyCount);
  grid.SetLock({-1, -1, -1, -1}, true);
  grid.SetBackColour({-1, -1, -1, -1}, backColour);
  grid.Apply({keyCount + 1, -1, cols, -1}, {.decimals = 4, .kind = CellKind::Number});
  for (int c = 1; c <= keyCount; ++c) {
    grid.SetColWidth(c, widths[keys[static_cast<std::size_t>(c - 1)].widthKind]);
    grid.SetColumnCaption(c, keys[static_cast<std::size_t>(c - 1)].header);
  }
  for (std::size_t y = 0; y < years.size(); ++y) {
    // With 2 key columns, years[0] goes to column 3 and years[4] to column 7.
    const int col = keyCount + 1 + static_cast<int>(y);
    grid.SetColWidth(col, widths[kPeriodWidthKind]);
    grid.SetColumnCaption(col, std::to_string(years[y]));
  }
}

}  // namespace grid

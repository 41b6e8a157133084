/*
 * Shares the grid's width, less column 0 and a margin, equally among its columns; a grid without
 * columns is left alone.
 */
#include "grid/sheet_grid_services.h"

#include <cmath>

namespace modUtilities {

void FitGridColumnsToWidth(grid::SheetGrid& grid) {
  if (grid.MaxCols() < 1) return;
  constexpr double kMarginTwips = 250;
  const double room = grid.Geometry().width() * grid::kTwipsPerPixel - grid.ColWidthToTwips(grid.ColWidth(0)) - kMarginTwips;
  grid.SetColWidth(-1, grid.TwipsToColWidth(std::round(room / grid.MaxCols())));
}

}  // namespace modUtilities

#pragma once
// Services that the windows' grids share: the header-row options of list and criteria grids and
// the fitting of a grid's columns to its width. (The text tips' look is in
// grid/forms/sheet_grid_tip_look.h.)

#include "grid/sheet_grid.h"

namespace modUtilities {

// The header-row settings of list grids and of criteria grids. Our header row has one look for
// every grid, so there is nothing to set; the calls stand where the windows make them.
inline void SetListGridOptions(grid::SheetGrid&) {}
inline void SetFilterGridOptions(grid::SheetGrid&) {}

// Gives every column the same width, so that the columns fill the grid's width less the row
// headers and 250 twips; the width is worked out in whole twips.
void FitGridColumnsToWidth(grid::SheetGrid& grid);

}  // namespace modUtilities

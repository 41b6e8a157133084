#pragma once
// The look of the grids' text tips.

#include "grid/forms/sheet_grid_view.h"

namespace modUtilities {

// Gives the grid's text tips the system's look: the status font (SystemStatusFont, read at
// start-up) and the tool-tip colours.
void SetSpreadTextTipAppearance(grid::SheetGridView& grid);

}  // namespace modUtilities

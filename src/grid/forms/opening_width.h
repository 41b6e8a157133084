#pragma once
// The width a window opens at so that the shown columns of its grids fit in their views.

#include <initializer_list>

class QWidget;

namespace grid {

class SheetGridView;

// The window's opening width (modFormUtilities::OpeningSize) widened by what the grid that lacks
// most room lacks to show all its shown columns at that width, within the screen. Lays the shown
// window out at its opening size to measure; a window calls it where it places itself (when it is
// shown), for modFormUtilities::RestoreFormPosition, so that a width the user gave it still holds.
int OpeningWidthShowingEveryColumn(QWidget& window, std::initializer_list<SheetGridView*> grids);

}  // namespace grid

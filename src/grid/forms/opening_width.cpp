/*
 * Resizes a window to its opening size, measures its grids there and returns the width to use,
 * without applying it.
 */
#include "grid/forms/opening_width.h"

#include <QLayout>
#include <QScreen>

#include <algorithm>

#include "grid/forms/sheet_grid_view.h"
#include "widgets/form_placement.h"

namespace grid {

int OpeningWidthShowingEveryColumn(QWidget& window, std::initializer_list<SheetGridView*> grids) {
  const QSize opening = modFormUtilities::OpeningSize(&window);
  window.resize(opening);
  // Without this the viewports would still have their widths from before the resize.
  if (window.layout()) window.layout()->activate();
  int lacking = 0;
  for (SheetGridView* view : grids) {
    const SheetGrid& grid = view->Grid();
    int columns = 0;  // the cells' columns; the row headers stand beside the viewport
    for (int col = 1; col <= grid.MaxCols(); ++col)
      if (!grid.IsColumnHidden(col)) columns += view->ColumnWidth(col);
    // Starting at 0, this never narrows the window. Columns of 700 in a viewport of 600 turn an
    // opening width of 800 into 900.
    lacking = std::max(lacking, columns - view->viewport()->width());
  }
  return std::min(opening.width() + lacking, window.screen()->availableGeometry().width());
}

}  // namespace grid

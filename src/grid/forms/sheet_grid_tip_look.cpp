/*
 * Lays the status font's values over the tool-tip font and hands the result to the view; an empty
 * name or a size of 0 keeps the tool-tip's own.
 */
#include "grid/forms/sheet_grid_tip_look.h"

#include <QToolTip>

#include "widgets/control_helpers.h"

namespace modUtilities {

void SetSpreadTextTipAppearance(grid::SheetGridView& grid) {
  const StatusFont& status = SystemStatusFont();
  QFont font = QToolTip::font();
  if (!status.Name.empty()) font.setFamily(QString::fromStdString(status.Name));
  if (status.PointSize > 0) font.setPointSize(status.PointSize);
  font.setBold(status.Bold);
  font.setItalic(status.Italic);
  grid.SetTipLook(font, QToolTip::palette());
}

}  // namespace modUtilities

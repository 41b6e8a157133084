// The data grids' popup, shown with the entry states a grid asks for.
#include <QAction>
#include <QCursor>
#include <QMenu>

#include "shell/frm_home.h"
#include "ui_frmHome.h"

void frmHome::ShowGridPopup(const grid::PopupState& state) {
  for (const auto& [name, entry] : state) {
    QAction* action = MenuEntry(name);
    if (!action) continue;
    if (entry.visible) action->setVisible(*entry.visible);
    if (entry.enabled) action->setEnabled(*entry.enabled);
    if (entry.checked) action->setChecked(*entry.checked);
  }
  ui_->mnuPopupTable->exec(QCursor::pos());
}

#include "shell/home_menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "ui_frmHome.h"

namespace shell {

namespace {

// Names each entry of the menu bar or menu that opens a submenu after it, down the tree.
void NameSubmenuEntries(const QWidget* menu) {
  for (QAction* entry : menu->actions()) {
    if (!entry->menu()) continue;
    entry->setObjectName(entry->menu()->objectName());
    NameSubmenuEntries(entry->menu());
  }
}

}  // namespace

void FinishMenus(Ui::frmHome& form) {
  const QWidget* trees[] = {form.menuBar, form.mnuPopupTable, form.mnuPopupItems, form.mnuScenariosPopup};
  for (const QWidget* tree : trees) NameSubmenuEntries(tree);
  form.mnuFileExport->menuAction()->setEnabled(false);
  form.mnuFileImport->menuAction()->setEnabled(false);
  form.mnuRunVersion->menuAction()->setVisible(false);
  form.mnuNavigateLinked->menuAction()->setVisible(false);
}

}  // namespace shell

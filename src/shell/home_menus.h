#pragma once
// The main window's menu tree: the menu bar (File, Edit, View, Run, Tools, Functions, Help) and
// the grid and item-list popups, each entry a QAction named as in the window's design (members of
// a control array carry their index: "mnuFileItem(1)"). A submenu's QMenu and the QAction that
// opens it share its name. Entries start in their designed state; the window's menu state and
// commands take over from there.

class QMainWindow;

namespace shell {

void BuildMenus(QMainWindow* window);

}  // namespace shell

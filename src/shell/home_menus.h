#pragma once
// The main window's menu tree is its form's (frmHome.ui): the menu bar (File, Edit, View, Run,
// Tools, Functions, Help), the grid and item-list popups and the scenario list's popup, each entry
// a QAction named as in the window's design (members of a control array carry their index:
// "mnuFileItem(1)"). Entries start in their designed state; the window's menu state and commands
// take over from there. This finishes what a form cannot say.

namespace Ui {
class frmHome;
}

namespace shell {

// Gives the entry that opens each submenu the submenu's name, so that a submenu's QMenu and its
// QAction share it, and that entry its designed state (Export and Import disabled, Version and
// Subset Parameters hidden).
void FinishMenus(Ui::frmHome& form);

}  // namespace shell

#pragma once
// The parts the two password dialogs share: their window style, icon and password boxes.

#include <string>

class QDialog;
class QLabel;
class QLineEdit;
class QWidget;

namespace shell {

// A fixed-size dialog without minimise and maximise buttons, centred over the main window.
void SetUpPasswordDialog(QDialog* dialog, const char* objectName);
// The dialog's icon, named imgIcon.
QLabel* PasswordDialogIcon();
// A box that shows "*" for each character, takes at most 14 characters and selects its whole text
// whenever it gets the focus.
QLineEdit* PasswordBox(const char* objectName);
// The box's text, and the box emptied or its text selected with the focus put in it.
std::string EntryOf(const QLineEdit* box);
void SelectEntry(QLineEdit* box);

}  // namespace shell

#pragma once
// The parts the two password dialogs share: their window style, icon and password boxes.

#include <QDialog>

#include <initializer_list>
#include <string>

#include "platform/prompt/prompt.h"

class QLabel;
class QLineEdit;
class QWidget;

namespace dao {
class Database;
}

namespace shell {

// What both password dialogs do with their kind (1 logon, 2 Base Model Edit) and their database;
// they speak through the prompt they are made with.
class PasswordDialog : public QDialog {
 public:
  PasswordDialog(ui::Prompt& prompt, const char* formName, QWidget* parent)
      : QDialog(parent), prompt_(prompt), formName_(formName) {}

  // Shows the dialog modally on the database and returns when it has closed; a kind other than 1
  // or 2 is reported instead.
  void ShowDialog(int iWhichPassword, dao::Database* db);
  // The entry against the stored password of the dialog's kind.
  bool CheckPassword(const std::string& sPassword);

 protected:
  // Reports a kind other than 1 or 2 and closes the dialog.
  virtual void RefuseBadKind(const char* procedure);

  ui::Prompt& prompt_;
  int whichPassword_ = 0;
  dao::Database* db_ = nullptr;

 private:
  const char* formName_;
};

// A fixed-size dialog without minimise and maximise buttons, centred over the main window, with the
// question icon in `icon` and `boxes` made password boxes: each shows "*" for each character, takes
// at most 14 characters and selects its whole text whenever it gets the focus.
void LayOutPasswordDialog(QDialog* dialog, QLabel* icon, std::initializer_list<QLineEdit*> boxes);
// The box's text, and the box emptied or its text selected with the focus put in it.
std::string EntryOf(const QLineEdit* box);
void SelectEntry(QLineEdit* box);

}  // namespace shell

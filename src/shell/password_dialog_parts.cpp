/*
 * Gives a password dialog its look and runs the part that depends on its kind. ShowDialog stores
 * the kind and the database and then blocks in exec; CheckPassword compares an entry with the
 * password of that stored kind, so it depends on ShowDialog having run first.
 */
#include "shell/password_dialog_parts.h"

#include <QDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QStyle>

#include "core/error_text.h"
#include "database/passwords.h"
#include "widgets/form_placement.h"

namespace shell {

namespace {

constexpr int kMaxPasswordLength = 14;

}  // namespace

void LayOutPasswordDialog(QDialog* dialog, QLabel* icon, std::initializer_list<QLineEdit*> boxes) {
  // The flags replace all earlier ones, and CustomizeWindowHint drops the default title bar
  // buttons, leaving those named here.
  dialog->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
  // The dialog needs its layout before this call, since the layout is used without a test.
  dialog->layout()->setSizeConstraint(QLayout::SetFixedSize);
  icon->setPixmap(icon->style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
  for (QLineEdit* box : boxes) {
    box->setEchoMode(QLineEdit::Password);
    box->setMaxLength(kMaxPasswordLength);
    modFormUtilities::SelectAllTextOnFocus(box);
  }
  modFormUtilities::CentreForm(dialog, dialog->parentWidget());
}

std::string EntryOf(const QLineEdit* box) { return box->text().toStdString(); }

void SelectEntry(QLineEdit* box) {
  box->setFocus();
  box->selectAll();
}

void PasswordDialog::ShowDialog(int iWhichPassword, dao::Database* db) {
  // Stored before the check because RefuseBadKind reports the kind from this field.
  whichPassword_ = iWhichPassword;
  db_ = db;
  if (!database::IsPasswordKind(iWhichPassword)) {
    RefuseBadKind("ShowDialog");  // nothing to ask for
    return;
  }
  exec();
}

bool PasswordDialog::CheckPassword(const std::string& sPassword) {
  if (!database::IsPasswordKind(whichPassword_)) {
    core::ShowWarning(prompt_,
                      core::BadValueText(formName_, "CheckPassword", "mWhichPassword", std::to_string(whichPassword_)));
    return false;
  }
  // Without a database no entry matches.
  return db_ && database::PasswordMatches(whichPassword_, *db_, sPassword);
}

void PasswordDialog::RefuseBadKind(const char* procedure) {
  core::ShowWarning(prompt_,
                    core::BadValueText(formName_, procedure, "iWhichPassword", std::to_string(whichPassword_)));
  close();
}

}  // namespace shell

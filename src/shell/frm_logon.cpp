/*
 * Asks for one of two passwords and reports whether it was given correctly. AskPassword creates
 * the dialog, has BeforeShow choose the wording for the kind, runs it through ShowDialog and then
 * reads the result. Each OK sends the entry to CheckPassword and the answer to attempts_, which
 * decides between accepting, another try and refusal. The result is kept in passwordCorrect_,
 * which is set to true only on acceptance.
 */
#include "shell/frm_logon.h"

#include <QLineEdit>
#include <QPushButton>

#include "core/error_text.h"
#include "platform/prompt/prompt.h"
#include "shell/password_dialog_parts.h"

#include "ui_frmLogon.h"

frmLogon::frmLogon(ui::Prompt& prompt, QWidget* parent)
    : PasswordDialog(prompt, "frmLogon", parent), ui_(std::make_unique<Ui::frmLogon>()) {
  ui_->setupUi(this);
  shell::LayOutPasswordDialog(this, ui_->imgIcon, {ui_->txtPassword});
  // textChanged comes with every change of the entry, so the OK button follows the text as it is
  // typed.
  connect(ui_->txtPassword, &QLineEdit::textChanged, this, &frmLogon::txtPassword_Change);
  connect(ui_->cmdOK, &QPushButton::clicked, this, &frmLogon::cmdOK_Click);
  connect(ui_->cmdCancel, &QPushButton::clicked, this, &frmLogon::cmdCancel_Click);
}

frmLogon::~frmLogon() = default;

// Clears the result before the base class deals with the unknown kind, so the request cannot count
// as a correct password.
void frmLogon::RefuseBadKind(const char* procedure) {
  passwordCorrect_ = false;
  PasswordDialog::RefuseBadKind(procedure);
}

// Must run before the dialog is shown, as it sets the title and the message. A kind other than the
// two known ones goes to RefuseBadKind and leaves both texts as they were.
void frmLogon::BeforeShow(int iWhichPassword) {
  whichPassword_ = iWhichPassword;
  if (iWhichPassword == database::kLogonPassword) {
    setWindowTitle("Logon Password");
    ui_->lblMessage->setText("This database is password protected. Please enter the logon password.");
  } else if (iWhichPassword == database::kBaseModelEditPassword) {
    setWindowTitle("Base Model Edit Password");
    ui_->lblMessage->setText("Editing of the Base Model is password protected. Please enter the password.");
  } else {
    RefuseBadKind("BeforeShow");
  }
}

void frmLogon::txtPassword_Change() {
  ui_->cmdOK->setEnabled(database::LogonEntryAcceptable(shell::EntryOf(ui_->txtPassword)));
}

void frmLogon::cmdOK_Click() {
  // The limit on tries is kept by attempts_, not here; this method just acts on the outcome, so
  // each press of OK must call Enter exactly once.
  switch (attempts_.Enter(CheckPassword(shell::EntryOf(ui_->txtPassword)))) {
    case database::LogonAttempts::Outcome::Accepted:
      passwordCorrect_ = true;
      accept();
      break;
    // Neither accept nor reject is called, so the dialog stays open for the next try.
    case database::LogonAttempts::Outcome::TryAgain:
      prompt_.Beep();
      core::ShowWarning(prompt_, "Incorrect password, please try again!");
      shell::SelectEntry(ui_->txtPassword);
      break;
    // The last wrong entry closes the dialog as a rejection, with the result cleared first for the
    // caller to read.
    case database::LogonAttempts::Outcome::Refused:
      prompt_.Beep();
      core::ShowWarning(prompt_, "You have execeeded the maximum number of logon attempts!");
      passwordCorrect_ = false;
      reject();
      break;
  }
}

// To the caller, cancelling gives the same result as a wrong password: false.
void frmLogon::cmdCancel_Click() {
  passwordCorrect_ = false;
  reject();
}

namespace shell {

// The dialog lives on the stack, so its result is read after ShowDialog returns and before the
// dialog is destroyed.
bool AskPassword(ui::Prompt& prompt, QWidget* parent, int kind, dao::Database* database) {
  frmLogon logon(prompt, parent);
  logon.BeforeShow(kind);
  logon.ShowDialog(kind, database);
  return logon.PasswordCorrect();
}

}  // namespace shell

#include "shell/frm_logon.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/error_text.h"
#include "platform/prompt/prompt.h"
#include "shell/password_dialog_parts.h"

frmLogon::frmLogon(ui::Prompt& prompt, QWidget* parent) : PasswordDialog(prompt, "frmLogon", parent) {
  auto* layout = new QGridLayout(this);
  lblMessage_ = new QLabel;
  lblMessage_->setObjectName("lblMessage");
  lblMessage_->setWordWrap(true);
  lblMessage_->setMinimumWidth(300);
  auto* lblPassword = new QLabel("Password:");
  lblPassword->setObjectName("lblPassword");
  txtPassword_ = shell::PasswordBox("txtPassword");
  cmdOK_ = shell::PasswordOkButton();
  auto* cmdCancel = shell::PasswordCancelButton();
  layout->addWidget(shell::PasswordDialogIcon(), 0, 0, 2, 1, Qt::AlignTop);
  layout->addWidget(lblMessage_, 0, 1, 1, 3);
  layout->addWidget(lblPassword, 1, 1);
  layout->addWidget(txtPassword_, 1, 2, 1, 2);
  layout->addWidget(cmdOK_, 2, 2);
  layout->addWidget(cmdCancel, 2, 3);
  shell::LayOutPasswordDialog(this, "frmLogon");

  connect(txtPassword_, &QLineEdit::textChanged, this, &frmLogon::txtPassword_Change);
  connect(cmdOK_, &QPushButton::clicked, this, &frmLogon::cmdOK_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &frmLogon::cmdCancel_Click);
}

void frmLogon::RefuseBadKind(const char* procedure) {
  passwordCorrect_ = false;
  PasswordDialog::RefuseBadKind(procedure);
}

void frmLogon::BeforeShow(int iWhichPassword) {
  whichPassword_ = iWhichPassword;
  if (iWhichPassword == database::kLogonPassword) {
    setWindowTitle("Logon Password");
    lblMessage_->setText("This database is password protected. Please enter the logon password.");
  } else if (iWhichPassword == database::kBaseModelEditPassword) {
    setWindowTitle("Base Model Edit Password");
    lblMessage_->setText("Editing of the Base Model is password protected. Please enter the password.");
  } else {
    RefuseBadKind("BeforeShow");
  }
}

void frmLogon::txtPassword_Change() {
  cmdOK_->setEnabled(database::LogonEntryAcceptable(shell::EntryOf(txtPassword_)));
}

void frmLogon::cmdOK_Click() {
  switch (attempts_.Enter(CheckPassword(shell::EntryOf(txtPassword_)))) {
    case database::LogonAttempts::Outcome::Accepted:
      passwordCorrect_ = true;
      accept();
      break;
    case database::LogonAttempts::Outcome::TryAgain:
      prompt_.Beep();
      core::ShowWarning(prompt_, "Incorrect password, please try again!");
      shell::SelectEntry(txtPassword_);
      break;
    case database::LogonAttempts::Outcome::Refused:
      prompt_.Beep();
      core::ShowWarning(prompt_, "You have execeeded the maximum number of logon attempts!");
      passwordCorrect_ = false;
      reject();
      break;
  }
}

void frmLogon::cmdCancel_Click() {
  passwordCorrect_ = false;
  reject();
}

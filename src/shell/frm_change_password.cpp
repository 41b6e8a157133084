#include "shell/frm_change_password.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <exception>

#include "core/error_text.h"
#include "database/passwords.h"
#include "platform/prompt/prompt.h"
#include "shell/password_dialog_parts.h"

namespace {

QLabel* Caption(const char* text, const char* objectName) {
  auto* label = new QLabel(text);
  label->setObjectName(objectName);
  return label;
}

}  // namespace

frmChangePassword::frmChangePassword(ui::Prompt& prompt, database::OpenModel* openModel, QWidget* parent)
    : PasswordDialog(prompt, "frmChangePassword", parent), openModel_(openModel) {
  auto* layout = new QGridLayout(this);
  lblMessage_ = Caption("", "lblMessage");
  lblMessage_->setWordWrap(true);
  lblMessage_->setMinimumWidth(320);
  txtPasswordOld_ = shell::PasswordBox("txtPasswordOld");
  txtPassword_ = shell::PasswordBox("txtPassword");
  txtVerify_ = shell::PasswordBox("txtVerify");
  cmdOK_ = shell::PasswordOkButton();
  auto* cmdCancel = shell::PasswordCancelButton();
  layout->addWidget(shell::PasswordDialogIcon(), 0, 0, 4, 1, Qt::AlignTop);
  layout->addWidget(lblMessage_, 0, 1, 1, 3);
  layout->addWidget(Caption("Old Password:", "lblOldPassword"), 1, 1);
  layout->addWidget(txtPasswordOld_, 1, 2, 1, 2);
  layout->addWidget(Caption("New Password:", "lblPassword"), 2, 1);
  layout->addWidget(txtPassword_, 2, 2, 1, 2);
  layout->addWidget(Caption("Verify:", "lblVerify"), 3, 1);
  layout->addWidget(txtVerify_, 3, 2, 1, 2);
  layout->addWidget(cmdOK_, 4, 2);
  layout->addWidget(cmdCancel, 4, 3);
  setTabOrder(txtPasswordOld_, txtPassword_);
  setTabOrder(txtPassword_, txtVerify_);
  setTabOrder(txtVerify_, cmdOK_);
  setTabOrder(cmdOK_, cmdCancel);
  shell::LayOutPasswordDialog(this, "frmChangePassword");

  for (QLineEdit* box : {txtPasswordOld_, txtPassword_, txtVerify_})
    connect(box, &QLineEdit::textChanged, this, &frmChangePassword::SetOkEnabled);
  connect(cmdOK_, &QPushButton::clicked, this, &frmChangePassword::cmdOK_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &frmChangePassword::cmdCancel_Click);
}

void frmChangePassword::BeforeShow(int iWhichPassword) {
  whichPassword_ = iWhichPassword;
  if (iWhichPassword == database::kLogonPassword) {
    setWindowTitle("Change Logon Password");
    lblMessage_->setText(
        "Enter your old Logon password, then enter your new password in both the New Password and Verify fields.");
  } else if (iWhichPassword == database::kBaseModelEditPassword) {
    setWindowTitle("Change Base Model Edit Password");
    lblMessage_->setText(
        "Enter your old Base Model Edit password, then enter your new password in both the New Password and Verify "
        "fields.");
  } else {
    RefuseBadKind("BeforeShow");
  }
}

bool frmChangePassword::ChangePassword(const std::string& sPassword) {
  const bool logon = whichPassword_ == database::kLogonPassword;
  try {
    if (!db_) throw dao::DbError(91, "Object variable or With block variable not set", "database");
    database::WritePassword(whichPassword_, *db_, sPassword, openModel_);
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    core::ShowWarning(prompt_,
                      "The password has not been changed: " + std::to_string(info.number) + " " + info.description);
    return false;
  }
  if (!sPassword.empty()) {
    prompt_.Say(
        logon ? "This ZORVEL database now has a new logon password." : "Editing Base Model now has a new password.",
        ui::Buttons::OK, ui::Icon::Information);
    return true;
  }
  prompt_.Beep();
  prompt_.Say(logon ? "NOTE: now no logon password is required for this ZORVEL database."
                    : "NOTE: now no password is required to edit the Base Model.",
              ui::Buttons::OK, ui::Icon::Information);
  return true;
}

void frmChangePassword::SetOkEnabled() {
  cmdOK_->setEnabled(database::PasswordChangeEntriesAcceptable(
      shell::EntryOf(txtPasswordOld_), shell::EntryOf(txtPassword_), shell::EntryOf(txtVerify_)));
}

void frmChangePassword::cmdOK_Click() {
  if (!CheckPassword(shell::EntryOf(txtPasswordOld_))) {
    prompt_.Beep();
    core::ShowWarning(prompt_, "Incorrect old password, please try again!");
    shell::SelectEntry(txtPasswordOld_);
    return;
  }
  if (txtPassword_->text() != txtVerify_->text()) {
    prompt_.Say("You have incorrectly entered your new password, please try again!", ui::Buttons::OK,
                ui::Icon::Information);
    txtPassword_->clear();
    txtVerify_->clear();
    txtPassword_->setFocus();
    return;
  }
  // A password that could not be written keeps the dialog open, so that the user knows it is unchanged.
  if (ChangePassword(shell::EntryOf(txtPassword_))) accept();
}

void frmChangePassword::cmdCancel_Click() { reject(); }

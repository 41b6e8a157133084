/*
 * Replaces one of two database passwords. BeforeShow must run first, because the kind it stores
 * decides which password ChangePassword writes and how the result is worded. Each edit of an entry
 * re-evaluates the OK button. OK then checks the old password, compares the two new entries and
 * writes, and the dialog is accepted only when the write succeeded.
 */
#include "shell/frm_change_password.h"

#include <QLineEdit>
#include <QPushButton>
#include <exception>

#include "core/error_text.h"
#include "database/passwords.h"
#include "platform/prompt/prompt.h"
#include "shell/password_dialog_parts.h"

#include "ui_frmChangePassword.h"

frmChangePassword::frmChangePassword(ui::Prompt& prompt, database::OpenModel* openModel, QWidget* parent)
    : PasswordDialog(prompt, "frmChangePassword", parent),
      openModel_(openModel),
      ui_(std::make_unique<Ui::frmChangePassword>()) {
  ui_->setupUi(this);
  shell::LayOutPasswordDialog(this, ui_->imgIcon, {ui_->txtPasswordOld, ui_->txtPassword, ui_->txtVerify});
  // All three boxes share one slot, since whether OK is allowed depends on their combination.
  for (QLineEdit* box : {ui_->txtPasswordOld, ui_->txtPassword, ui_->txtVerify})
    connect(box, &QLineEdit::textChanged, this, &frmChangePassword::SetOkEnabled);
  connect(ui_->cmdOK, &QPushButton::clicked, this, &frmChangePassword::cmdOK_Click);
  connect(ui_->cmdCancel, &QPushButton::clicked, this, &frmChangePassword::cmdCancel_Click);
}

frmChangePassword::~frmChangePassword() = default;

void frmChangePassword::BeforeShow(int iWhichPassword) {
  whichPassword_ = iWhichPassword;
  if (iWhichPassword == database::kLogonPassword) {
    setWindowTitle("Change Logon Password");
    ui_->lblMessage->setText(
        "Enter your old Logon password, then enter your new password in both the New Password and Verify fields.");
  } else if (iWhichPassword == database::kBaseModelEditPassword) {
    setWindowTitle("Change Base Model Edit Password");
    ui_->lblMessage->setText(
        "Enter your old Base Model Edit password, then enter your new password in both the New Password and Verify "
        "fields.");
  } else {
    RefuseBadKind("BeforeShow");
  }
}

bool frmChangePassword::ChangePassword(const std::string& sPassword) {
  const bool logon = whichPassword_ == database::kLogonPassword;
  try {
    // Thrown inside the try block, so a missing database takes the same path as a failed write: a
    // warning and a false result, with no exception leaving the click handler.
    if (!db_) throw dao::DbError(91, "Object variable or With block variable not set", "database");
    database::WritePassword(whichPassword_, *db_, sPassword, openModel_);
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    core::ShowWarning(prompt_,
                      "The password has not been changed: " + std::to_string(info.number) + " " + info.description);
    return false;
  }
  // An empty password has been written by now as well. It lifts the protection, so it gets a beep
  // and a note of its own instead of the usual confirmation.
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
  // The rule itself belongs to the database code; this only applies it to the entries as they
  // stand.
  ui_->cmdOK->setEnabled(database::PasswordChangeEntriesAcceptable(
      shell::EntryOf(ui_->txtPasswordOld), shell::EntryOf(ui_->txtPassword), shell::EntryOf(ui_->txtVerify)));
}

void frmChangePassword::cmdOK_Click() {
  // The old password is checked before the new entries are looked at. On failure only the old
  // entry is selected for retyping, and the new ones are kept.
  if (!CheckPassword(shell::EntryOf(ui_->txtPasswordOld))) {
    prompt_.Beep();
    core::ShowWarning(prompt_, "Incorrect old password, please try again!");
    shell::SelectEntry(ui_->txtPasswordOld);
    return;
  }
  // The comparison is exact, case included: "Abc" and "abc" differ. Both new entries are cleared,
  // as either may hold the slip, while the accepted old password stays. Clearing also fires
  // textChanged, so the OK button is re-evaluated.
  if (ui_->txtPassword->text() != ui_->txtVerify->text()) {
    prompt_.Say("You have incorrectly entered your new password, please try again!", ui::Buttons::OK,
                ui::Icon::Information);
    ui_->txtPassword->clear();
    ui_->txtVerify->clear();
    ui_->txtPassword->setFocus();
    return;
  }
  // A password that could not be written keeps the dialog open, so that the user knows it is unchanged.
  if (ChangePassword(shell::EntryOf(ui_->txtPassword))) accept();
}

void frmChangePassword::cmdCancel_Click() { reject(); }

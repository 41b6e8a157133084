#pragma once
// The logon dialog: asks for the logon password of a model database (kind 1) or for the Base Model
// Edit password (kind 2). Three wrong entries may be tried again; a fourth ends the dialog.
// Callers use a new instance per showing: BeforeShow, ShowDialog, then PasswordCorrect.

#include <memory>
#include <string>

#include "database/passwords.h"
#include "shell/password_dialog_parts.h"

namespace Ui {
class frmLogon;
}

class frmLogon : public shell::PasswordDialog {
  Q_OBJECT

 public:
  explicit frmLogon(ui::Prompt& prompt, QWidget* parent = nullptr);
  ~frmLogon() override;

  // Sets the caption and the message of the kind; a kind other than 1 or 2 is reported and the
  // dialog closed.
  void BeforeShow(int iWhichPassword);
  // True only when an entry matched the stored password.
  bool PasswordCorrect() const { return passwordCorrect_; }

  void txtPassword_Change();
  void cmdOK_Click();
  void cmdCancel_Click();

 private:
  void RefuseBadKind(const char* procedure) override;

  bool passwordCorrect_ = false;
  database::LogonAttempts attempts_;

  std::unique_ptr<Ui::frmLogon> ui_;
};

namespace shell {

// Shows the logon dialog over `parent` for the password of the kind, on `database`: true when the
// right one was entered.
bool AskPassword(ui::Prompt& prompt, QWidget* parent, int kind, dao::Database* database);

}  // namespace shell

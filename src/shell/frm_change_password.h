#pragma once
// The change-password dialog: replaces the logon password (kind 1) or the Base Model Edit password
// (kind 2) after checking the old one. New and Verify left empty remove the password.

#include <memory>
#include <string>

#include "database/open_model.h"
#include "shell/password_dialog_parts.h"

namespace Ui {
class frmChangePassword;
}

class frmChangePassword : public shell::PasswordDialog {
  Q_OBJECT

 public:
  // `openModel` is the open model (null while none is open), whose settings cache forgets a
  // changed logon password of its database.
  frmChangePassword(ui::Prompt& prompt, database::OpenModel* openModel, QWidget* parent = nullptr);
  ~frmChangePassword() override;

  // Sets the caption and the message of the kind; a kind other than 1 or 2 is reported and the
  // dialog closed.
  void BeforeShow(int iWhichPassword);
  // Stores the password and confirms it; True when it was written. A failure is reported and the
  // stored password stays as it was.
  bool ChangePassword(const std::string& sPassword);

  void SetOkEnabled();
  void cmdOK_Click();
  void cmdCancel_Click();

 private:
  database::OpenModel* openModel_;
  std::unique_ptr<Ui::frmChangePassword> ui_;
};

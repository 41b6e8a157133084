#pragma once
// The change-password dialog: replaces the logon password (kind 1) or the Base Model Edit password
// (kind 2) after checking the old one. New and Verify left empty remove the password.

#include <QDialog>

#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace dao {
class Database;
}

class frmChangePassword : public QDialog {
  Q_OBJECT

 public:
  explicit frmChangePassword(QWidget* parent = nullptr);

  // Sets the caption and the message of the kind; a kind other than 1 or 2 is reported and the
  // dialog closed.
  void BeforeShow(int iWhichPassword);
  // Shows the dialog modally on the database and returns when it has closed.
  void ShowDialog(int iWhichPassword, dao::Database* db);
  // The old entry against the stored password of the dialog's kind.
  bool CheckPassword(const std::string& sPassword);
  // Stores the password and confirms it; True when it was written. A failure is reported and the
  // stored password stays as it was.
  bool ChangePassword(const std::string& sPassword);

  void SetOkEnabled();
  void cmdOK_Click();
  void cmdCancel_Click();

 private:
  void RefuseBadKind(const char* procedure);

  int whichPassword_ = 0;
  dao::Database* db_ = nullptr;

  QLabel* lblMessage_;
  QLineEdit* txtPasswordOld_;
  QLineEdit* txtPassword_;
  QLineEdit* txtVerify_;
  QPushButton* cmdOK_;
};

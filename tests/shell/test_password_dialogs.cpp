/*
 * Drives the logon and change-password dialogs on a model database and checks the messages told,
 * the dialog result and the password left in the tables. A kind picks the password: 1 is the logon
 * password in both dialogs, 2 the Base Model's in the change dialog. It goes to BeforeShow first
 * and then, with the database, to ShowDialog. Tests queue the prompt's answers, fill the boxes by
 * object name and call the OK handler directly. One prompt serves every dialog of a test, so its
 * message and beep counts add up across them.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "shell/frm_change_password.h"
#include "shell/frm_logon.h"
#include "support/modal_dialog.h"
#include "support/model_fixture.h"
#include "support/qt_application.h"
#include "support/strict_prompt.h"

namespace {

using dao::Value;

class PasswordDialogs : public ::testing::Test {
 protected:
  void StoreLogonPassword(const Value& password) {
    model.Db().Execute("INSERT INTO tblUniversal ([Key], [Value]) VALUES ('Password', ?)", {password});
  }
  // Comes back empty when tblUniversal has no Password row, which the test without a row relies
  // on.
  Value StoredLogonPassword() { return model.Db().Scalar("SELECT [Value] FROM tblUniversal WHERE [Key] = 'Password'"); }
  Value StoredBasePassword() {
    return model.Db().Scalar("SELECT Password FROM tblScenarios WHERE ScenarioName = 'BASE'");
  }
  template <class Dialog>
  static void Type(Dialog& dialog, const char* box, const std::string& text) {
    // findChild gives null for an unknown name, so box must name a QLineEdit of the dialog. The
    // template keyword is needed because the dialog's type depends on the template parameter.
    dialog.template findChild<QLineEdit*>(box)->setText(QString::fromStdString(text));
  }
  template <class Dialog>
  static bool OkEnabled(Dialog& dialog) {
    return dialog.template findChild<QPushButton*>("cmdOK")->isEnabled();
  }
  // Shows the dialog on the database and closes it at once; its handlers keep working on the database.
  template <class Dialog>
  static void ShowAndClose(Dialog& dialog, int kind, dao::Database& db) {
    // Queued before ShowDialog, because that call holds the thread while the dialog is open. The
    // reject also leaves the result at Rejected, so a later Accepted can only come from the OK
    // handler.
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.reject(); });
    dialog.ShowDialog(kind, &db);
  }
  // Calls the handler itself rather than clicking the button, so it works on a dialog already
  // closed and whatever the enabled state of cmdOK.
  static void Change(frmChangePassword& dialog, const std::string& old, const std::string& fresh,
                     const std::string& verify) {
    Type(dialog, "txtPasswordOld", old);
    Type(dialog, "txtPassword", fresh);
    Type(dialog, "txtVerify", verify);
    dialog.cmdOK_Click();
  }

  testsupport::ModelFixture model;
  testsupport::StrictPrompt prompt;
};

TEST_F(PasswordDialogs, LogonTakesThreeWrongEntriesAndRefusesTheFourth) {
  StoreLogonPassword(Value("Secret1"));
  frmLogon logon(prompt);
  logon.BeforeShow(1);
  EXPECT_EQ(logon.windowTitle(), "Logon Password");
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK).Press(ui::Answer::OK).Press(ui::Answer::OK);
  testsupport::ShowAndThen([&] { logon.ShowDialog(1, &model.Db()); }, [&] {
    Type(logon, "txtPassword", "Sec");
    EXPECT_FALSE(OkEnabled(logon));  // fewer than 4 characters
    // The first three differ from Secret1 only in case, a leading space or a trailing space, so
    // the comparison must be exact. All four are long enough to enable OK.
    for (const char* wrong : {"secret1", " Secret1", "Secret1 ", "Wrong"}) {
      Type(logon, "txtPassword", wrong);
      EXPECT_TRUE(OkEnabled(logon));
      logon.cmdOK_Click();
    }
  });
  EXPECT_FALSE(logon.PasswordCorrect());
  ASSERT_EQ(prompt.Messages().size(), 4u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(prompt.Messages()[i].text, "Incorrect password, please try again!");
  EXPECT_EQ(prompt.Messages()[3].text, "You have execeeded the maximum number of logon attempts!");
  EXPECT_EQ(prompt.BeepCount(), 4);
}

TEST_F(PasswordDialogs, ARightFourthEntryIsStillAccepted) {
  StoreLogonPassword(Value("Secret1"));
  frmLogon logon(prompt);
  logon.BeforeShow(1);
  // Three answers for the three wrong entries; the right one is accepted without a message.
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK).Press(ui::Answer::OK);
  testsupport::ShowAndThen([&] { logon.ShowDialog(1, &model.Db()); }, [&] {
    for (const char* entry : {"wrong", "wrong", "wrong", "Secret1"}) {
      Type(logon, "txtPassword", entry);
      logon.cmdOK_Click();
    }
  });
  EXPECT_TRUE(logon.PasswordCorrect());
  EXPECT_EQ(logon.result(), QDialog::Accepted);
}

TEST_F(PasswordDialogs, WithoutAStoredPasswordNoEntryMatches) {
  frmLogon logon(prompt);
  logon.BeforeShow(1);
  ShowAndClose(logon, 1, model.Db());
  // A missing row is not the same as an empty password: even an empty entry fails.
  EXPECT_FALSE(logon.CheckPassword(""));
  EXPECT_FALSE(logon.CheckPassword("anything"));
}

TEST_F(PasswordDialogs, ABadKindIsReported) {
  frmLogon logon(prompt);
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK);
  logon.BeforeShow(3);
  // Called without a timer to close the dialog, so the test also needs ShowDialog to return by
  // itself after its message.
  logon.ShowDialog(3, &model.Db());
  EXPECT_FALSE(logon.PasswordCorrect());
  ASSERT_EQ(prompt.Messages().size(), 2u);
  EXPECT_EQ(prompt.Messages()[0].text, "Error in frmLogon.BeforeShow: bad value for iWhichPassword - 3");
  EXPECT_EQ(prompt.Messages()[1].text, "Error in frmLogon.ShowDialog: bad value for iWhichPassword - 3");
}

TEST_F(PasswordDialogs, ABaseModelPasswordIsSetAndRemoved) {
  frmChangePassword change(prompt, nullptr);
  change.BeforeShow(2);
  ShowAndClose(change, 2, model.Db());
  EXPECT_EQ(change.windowTitle(), "Change Base Model Edit Password");
  // Three characters are too few, as at logon, but no characters at all are allowed because that
  // is how a password is removed.
  Type(change, "txtPassword", "abc");
  EXPECT_FALSE(OkEnabled(change));
  Type(change, "txtPassword", "");
  EXPECT_TRUE(OkEnabled(change));  // three empty boxes

  prompt.Press(ui::Answer::OK);
  Change(change, "", "abcd", "abcd");
  EXPECT_EQ(prompt.Messages().back().text, "Editing Base Model now has a new password.");
  EXPECT_EQ(StoredBasePassword(), Value("abcd"));
  EXPECT_EQ(change.result(), QDialog::Accepted);

  frmChangePassword removal(prompt, nullptr);
  removal.BeforeShow(2);
  ShowAndClose(removal, 2, model.Db());
  prompt.Press(ui::Answer::OK);
  Change(removal, "abcd", "", "");
  EXPECT_EQ(prompt.Messages().back().text, "NOTE: now no password is required to edit the Base Model.");
  // The count spans both dialogs: of the two successful changes, only one beeps.
  EXPECT_EQ(prompt.BeepCount(), 1);
  EXPECT_EQ(StoredBasePassword(), Value(""));  // zero-length, not Null
}

TEST_F(PasswordDialogs, WrongOldOrDifferingNewEntriesChangeNothing) {
  StoreLogonPassword(Value("Secret1"));
  frmChangePassword change(prompt, nullptr);
  change.BeforeShow(1);
  ShowAndClose(change, 1, model.Db());
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK);
  // The first try fails on the case of the old password. The second gets past that check and fails
  // because NewOne and newone differ in case.
  Change(change, "secret1", "NewOne", "NewOne");
  Change(change, "Secret1", "NewOne", "newone");
  ASSERT_EQ(prompt.Messages().size(), 2u);
  EXPECT_EQ(prompt.Messages()[0].text, "Incorrect old password, please try again!");
  EXPECT_EQ(prompt.Messages()[1].text, "You have incorrectly entered your new password, please try again!");
  EXPECT_TRUE(change.findChild<QLineEdit*>("txtVerify")->text().isEmpty());
  EXPECT_EQ(StoredLogonPassword(), Value("Secret1"));
  EXPECT_NE(change.result(), QDialog::Accepted);
}

TEST_F(PasswordDialogs, WithoutAPasswordRowEveryOldLogonPasswordIsRefused) {
  frmChangePassword change(prompt, nullptr);
  change.BeforeShow(1);
  ShowAndClose(change, 1, model.Db());
  prompt.Press(ui::Answer::OK);
  // An empty old password is refused here, although the Base Model's change accepts one while no
  // password is set.
  Change(change, "", "abcd", "abcd");
  EXPECT_EQ(prompt.Messages().back().text, "Incorrect old password, please try again!");
  EXPECT_TRUE(StoredLogonPassword().IsEmpty());
}

TEST_F(PasswordDialogs, APasswordThatCannotBeWrittenIsReportedAndTheDialogStays) {
  StoreLogonPassword(Value("Secret1"));
  // The fixture's own connection is closed first, so that the dialog works only through the
  // read-only one and its write must fail.
  model.Close();
  auto readOnly = dao::Database::Open(model.Path(), dao::OpenMode::ReadOnly);
  frmChangePassword change(prompt, nullptr);
  change.BeforeShow(1);
  ShowAndClose(change, 1, *readOnly);
  prompt.Press(ui::Answer::OK);
  Change(change, "Secret1", "NewOne", "NewOne");
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_TRUE(prompt.Messages()[0].text.starts_with("The password has not been changed: "))
      << prompt.Messages()[0].text;
  EXPECT_NE(change.result(), QDialog::Accepted);
  // Releases the read-only connection before the fixture reads the table again. The dialog still
  // exists, but nothing after this makes it use the database.
  readOnly.reset();
  EXPECT_EQ(StoredLogonPassword(), Value("Secret1"));
}

}  // namespace

/*
 * Drives the real delete dialog, first on its own and then through the DeleteCases command. The
 * dialog is modal, so what a user would do is handed to WhenModalShows beforehand and runs while
 * Show or DeleteCases waits. One dialog object serves a whole test, as the command reaches it
 * through the services, so its state from one showing is still there at the next.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "core/open_model.h"
#include "home_page_double.h"
#include "scenario_dialogs_double.h"
#include "scenarios/forms/frm_delete_case.h"
#include "scenarios/home_commands.h"
#include "scenarios/home_events.h"
#include "services/services.h"
#include "support/modal_dialog.h"
#include "support/qt_application.h"
#include "ui_frmDeleteCase.h"

namespace {

class FrmDeleteCase : public coretest::HandedModelTest {
 protected:
  // The cases have to be in the model before it is opened, and the model open before the page's
  // lists are filled from its database.
  void SetUp() override {
    HandedModelTest::SetUp();
    model.Case("RUN1", 0, {"BASE"}).Case("RUN2", 0, {"BASE"}).Case("RUN3", 0, {"BASE"});
    OpenModel();
    scenarios::FillScenarioAndCaseLists(prompt, home, Db(), Selection());
  }
  // Makes the named case both the current and the only highlighted one, as a plain click would.
  // The name must be in the list, since the result of Find is used unchecked.
  void Highlight(const std::string& name) {
    const int row = *home.cases.list.Find(name);
    home.cases.SetCurrentRow(row);
    scenarios::SelectOnlyCase(home, row);
  }
  // The cases with their results: the dialog's preset remembers the definition of a run case.
  long long RunCases() { return Scalar("SELECT COUNT(*) FROM tblCases WHERE Status <> 5").ToLong(); }

  scenariotest::HomePageDouble home;
  frmDeleteCase dialog;
  // Hands out the fixture's own dialog, so the tests can press its buttons while a command shows
  // it.
  scenariotest::ScenarioDialogsDouble dialogs{nullptr, nullptr, &dialog};
  services::Services services{
      .prompt = &prompt, .homePage = &home, .scenarioDialogs = &dialogs};  // the deletions here do not compact
};

TEST_F(FrmDeleteCase, ShowsTheRequestAndGivesTheChoice) {
  Ui::frmDeleteCase& ui = dialog.Controls();
  // Registered before Show, which does not return until the dialog is closed.
  testsupport::WhenModalShows<QDialog>([&](QDialog&) {
    EXPECT_EQ(dialog.windowTitle(), "Confirm Deletion of Case(s)");
    EXPECT_EQ(ui.lblMessage->text(), "Confirm?");
    EXPECT_TRUE(ui.chkRememberCaseDefn->isChecked());
    EXPECT_FALSE(ui.chkAutoRepairAndCompact->isChecked());
    EXPECT_EQ(dialog.focusWidget(), ui.cmdOK);  // active or not: a loaded machine may not have activated it yet
    ui.chkAutoRepairAndCompact->click();
    ui.cmdOK->click();
  });
  // The last two values preset the check boxes: the first starts checked, the second unchecked and
  // is then clicked, so both come back true.
  const scenarios::DeleteCaseChoice choice = dialog.Show({"Confirm Deletion of Case(s)", "Confirm?", true, false});
  EXPECT_FALSE(choice.Cancel);
  EXPECT_TRUE(choice.RememberCaseDefn && choice.AutoRepairAndCompact);

  testsupport::WhenModalShows<QDialog>([&](QDialog&) { QTest::keyClick(&dialog, Qt::Key_Escape); });
  EXPECT_TRUE(dialog.Show({"Confirm Deletion of All Cases", "All?", true, true}).Cancel);
}

// The first round leaves an accepted choice behind in the dialog. Closing it by the window's box
// in the second round must count as Cancel and not return that earlier OK, or RUN2 would be
// deleted.
TEST_F(FrmDeleteCase, TheCloseBoxAfterAnEarlierOkDeletesNothing) {
  Highlight("RUN1");
  testsupport::WhenModalShows<QDialog>([&](QDialog&) { dialog.Controls().cmdOK->click(); });
  scenarios::DeleteCases(services, Db(), Selection(), Settings().Family);
  ASSERT_EQ(RunCases(), 2);

  Highlight("RUN2");
  testsupport::WhenModalShows<QDialog>([&](QDialog&) { dialog.close(); });
  scenarios::DeleteCases(services, Db(), Selection(), Settings().Family);
  // Three run cases less RUN1 makes two, and the closed dialog must leave it at that.
  EXPECT_EQ(RunCases(), 2);
}

}  // namespace

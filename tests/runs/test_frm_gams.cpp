/*
 * Drives the run dialog through its own widgets, with the database, the prompts, the sub-dialogs
 * and the launch supplied by the test. A fixture builds a stored case, opens the window on it, and
 * lets each test click or type and then read back the list, the dialog state or the messages. OK
 * goes through a replaceable function, so a test can see the state it receives, choose success or
 * failure, and act on the window while it is at work. Answers, sub-dialog handlers and that
 * function have to be set before the click that needs them.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QTest>

#include <optional>
#include <string>
#include <vector>

#include "../cases/case_dialogs_double.h"
#include "run_dialog_model.h"
#include "runs/forms/frm_gams.h"
#include "runs/run_dialog_commands.h"
#include "support/modal_dialog.h"
#include "support/qt_application.h"
#include "ui_frmGAMS.h"

namespace {

using Strings = std::vector<std::string>;
using runstest::RunDialogModel;

// The case holds BASE, S1 and S2 only; S3 and S4 stay outside it, ready for the picker to add.
void BuildGamsModel(RunDialogModel& model) {
  model.Fixture().Region("REGION2").Scenario("S1", "One").Scenario("S2", "Two").Scenario("S3", "Three").Scenario("S4", "Four");
  model.Case("RUN12", {"BASE", "S1", "S2"}, "2023-01-01 10:00:00").CaseRegions("RUN12", {"REGION1", "REGION2"});
}

class RunDialogWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    form.SetScenario("S1");
    form.show();
  }
  Ui::frmGAMS& ui() { return form.Controls(); }
  Strings Rows() {
    Strings rows;
    for (int row = 0; row < ui().lvCaseScenarios->topLevelItemCount(); ++row)
      rows.push_back(ui().lvCaseScenarios->topLevelItem(row)->text(0).toStdString());
    return rows;
  }
  void SelectRow(int row) { ui().lvCaseScenarios->setCurrentItem(ui().lvCaseScenarios->topLevelItem(row)); }

  RunDialogModel model{BuildGamsModel};
  casestest::CaseDialogsDouble caseDialogs;
  const services::Services services{.prompt = &model.prompt,
                                    .caseDialogs = &caseDialogs};  // the launch is the test's own
  runs::RunDialogLaunch launch;  // what OK hands its state to, set by a test
  // The lambda reads `launch` when OK is pressed, not when the form is built, so a test can set it
  // afterwards. The form stands last because it is built from the members above it.
  frmGAMS form{services, model.Model(), model.ProgramSettings(),
               [this](runs::RunDialogState& state, runs::LaunchPorts& ports) { return launch(state, ports); }};
};

TEST_F(RunDialogWindow, ScenarioButtonsRefuseToMovePastBaseAndTheEnd) {
  ASSERT_EQ(Rows(), (Strings{"BASE", "S1", "S2"}));
  EXPECT_EQ(ui().lvCaseScenarios->currentItem()->text(0), "S1");
  // Row 1 counts as the top for moving up, since BASE holds row 0 and stays there; row 2 is the
  // last.
  const struct {
    int row;
    QPushButton* button;
    const char* message;
  } refusals[] = {
      {0, ui().cmdRemoveScen, "You cannot remove the BASE scenario."},
      {0, ui().cmdMoveUp, "You cannot move the BASE scenario higher in the order."},
      {1, ui().cmdMoveUp, "You cannot move this scenario any higher in the order."},
      {0, ui().cmdMoveDown, "You cannot move the BASE scenario lower in the order."},
      {2, ui().cmdMoveDown, "You cannot move this scenario any lower in the order."},
  };
  for (const auto& refusal : refusals) {
    // Cleared so that each round sees its own message alone.
    model.prompt.Clear();
    model.prompt.Press(ui::Answer::OK);
    SelectRow(refusal.row);
    refusal.button->click();
    EXPECT_EQ(model.prompt.Texts(), Strings{refusal.message});
    EXPECT_EQ(model.prompt.Messages()[0].icon, ui::Icon::Information);
    EXPECT_EQ(Rows(), (Strings{"BASE", "S1", "S2"}));
  }

  // The picked scenarios go to the end in the picker's order, S4 then S3, and the last one becomes
  // current. Moving S3 up once swaps it with S4.
  caseDialogs.picker = [](const cases::CaseScenPickerRequest&) { return std::optional(Strings{"S4", "S3"}); };
  ui().cmdAddScen->click();
  EXPECT_EQ(Rows(), (Strings{"BASE", "S1", "S2", "S4", "S3"}));
  EXPECT_EQ(ui().lvCaseScenarios->currentItem()->text(0), "S3");
  ui().cmdMoveUp->click();
  EXPECT_EQ(form.BuildScenarioList("+", ""), "BASE+S1+S2+S3+S4");
  EXPECT_EQ(ui().lvCaseScenarios->currentItem()->text(0), "S3");

  model.prompt.Press(ui::Answer::OK);
  form.mnuPopupRegionsWithDataInScenario_Click();
  EXPECT_EQ(model.prompt.Messages().back().title, "Regions with data in scenario S3");
}

TEST_F(RunDialogWindow, CancelledSubDialogsKeepTheValuesAndTheWindowsPlace) {
  const Strings regions = form.State().RunRegions;
  const Strings years = form.State().RunMilestoneYears;
  ASSERT_EQ(regions, (Strings{"REGION1", "REGION2"}));
  form.move(form.pos() + QPoint(120, 80));
  const QPoint moved = form.pos();

  // Registered before the click, which does not return while the modal dialog is open.
  testsupport::WhenModalShows<QDialog>([](QDialog& dialog) { dialog.reject(); });
  ui().cmdRegions->click();
  EXPECT_EQ(form.State().RunRegions, regions);
  EXPECT_EQ(form.pos(), moved);

  testsupport::WhenModalShows<QDialog>([](QDialog& dialog) { dialog.reject(); });
  ui().cmdSpecifyMilestoneYears->click();
  EXPECT_EQ(form.State().RunMilestoneYears, years);
  EXPECT_EQ(form.pos(), moved);
}

TEST_F(RunDialogWindow, TypedNamesFeedTheDefaultFileAndOk) {
  ui().optDefaultRestartFile->click();
  ui().txtName->clear();
  EXPECT_FALSE(ui().cmdOK->isEnabled());
  EXPECT_EQ(ui().txtRestartFiles->text(), "");
  ui().txtName->setFocus();
  // The typed text turns into capitals in the name but stays in small letters in the file name:
  // new_1 gives NEW_1 and /new_1.gdx.
  QTest::keyClicks(ui().txtName, "new_1");
  EXPECT_EQ(ui().txtName->text(), "NEW_1");
  EXPECT_TRUE(ui().txtRestartFiles->text().endsWith("/new_1.gdx"));
  EXPECT_FALSE(ui().txtRestartFiles->isEnabled());
  EXPECT_TRUE(ui().cmdOK->isEnabled());
  ui().txtDescription->clear();
  EXPECT_FALSE(ui().cmdOK->isEnabled());

  ui().chkImportResultsIntoZorvel->click();
  EXPECT_FALSE(ui().chkImportResultsAutomatically->isEnabled());
  EXPECT_FALSE(ui().chkImportResultsAutomatically->isChecked());
}

TEST_F(RunDialogWindow, EscCancelsAndOkClosesOnlyAfterALaunch) {
  QTest::keyClick(&form, Qt::Key_Return);  // OK is no default button
  EXPECT_TRUE(form.isVisible());

  bool launched = false;
  // Stores whether the right case arrived and returns it, so the window closes only if it did.
  launch = [&](runs::RunDialogState& state, runs::LaunchPorts&) { return launched = state.Name == "RUN12"; };
  ui().cmdOK->click();
  EXPECT_TRUE(launched);
  EXPECT_FALSE(form.isVisible());
  EXPECT_FALSE(form.Cancel());

  form.show();
  QTest::keyClick(&form, Qt::Key_Escape);
  EXPECT_FALSE(form.isVisible());
  EXPECT_TRUE(form.Cancel());
}

TEST_F(RunDialogWindow, WhileOkWorksItsStepsShowAndCancelAsksItToStop) {
  bool okEnabled = true;
  QString shown;
  launch = [&](runs::RunDialogState&, runs::LaunchPorts& ports) {
    okEnabled = ui().cmdOK->isEnabled();
    ports.progress.Show("Please wait: Adding records for new Case RUN12", -1);
    // Copied during the run, because the label is empty again once OK has finished.
    shown = ui().lblProgress->text();
    EXPECT_FALSE(ports.progress.CancelRequested());
    // While OK is at work, Cancel and Esc only raise the request; the launch then returns false
    // and the window stays open.
    ui().cmdCancel->click();
    QTest::keyClick(&form, Qt::Key_Escape);
    return !ports.progress.CancelRequested();
  };
  ui().cmdOK->click();
  EXPECT_FALSE(okEnabled);
  EXPECT_EQ(shown, "Please wait: Adding records for new Case RUN12");
  EXPECT_TRUE(form.isVisible());
  EXPECT_TRUE(ui().cmdOK->isEnabled());
  EXPECT_TRUE(ui().lblProgress->text().isEmpty());

  ui().cmdCancel->click();  // no longer at work: Cancel closes
  EXPECT_FALSE(form.isVisible());
  EXPECT_TRUE(form.Cancel());
}

}  // namespace

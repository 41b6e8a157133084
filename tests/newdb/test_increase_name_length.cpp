// "Increase Scenario and Case Name Maximum Length": what it offers for each current length, the
// confirmation, the widening of OK and a widening that fails.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "database/name_widening.h"
#include "newdb/forms/frm_increase_scenario_and_case_name_length.h"
#include "support/handed_model.h"
#include "support/qt_application.h"
#include "support/strict_prompt.h"
#include "support/temp_settings.h"
#include "ui_frmIncreaseScenarioAndCaseNameLength.h"

namespace {

constexpr const char* kHeader = "Specify Maximum Length for Scenario and Case Names in the current TIMES Database.";

// Each test gets its own model and prompt. The dialogs are locals of the tests, so they are
// destroyed before the model and prompt they were built with.
class IncreaseNameLength : public ::testing::Test {
 protected:
  dao::Database& Db() { return model.Db(); }
  // The scenario and case names made `length` wide, as a database of that width has them.
  void Width(int length) {
    // Scenario and case names are widened by separate calls, and both must succeed for the two to
    // share one width. A failed ASSERT returns from this helper only.
    std::string error;
    ASSERT_TRUE(modDatabase::IncreaseScenarioNameMaxLen(Db(), length, error, {})) << error;
    ASSERT_TRUE(modDatabase::IncreaseCaseNameMaxLen(Db(), length, error, {})) << error;
  }
  int Size(const char* table, const char* field) { return Db().FieldSize(table, field); }

  testsupport::TempSettings settingsStore;  // the dialog's position
  testsupport::HandedModel model;
  testsupport::StrictPrompt prompt;
};

// At 8 the next step, 12, is preselected; at 12 only 16 is left, and at 16 nothing is, so OK is
// disabled too. At 10 both options are offered but neither is preselected.
TEST_F(IncreaseNameLength, TheOptionsFollowTheCurrentLength) {
  struct Case {
    int length;
    bool opt12Checked, opt12Enabled, opt16Checked, opt16Enabled, okEnabled;
    std::string progress;
  } cases[] = {
      {8, true, true, false, true, true, ""},
      {12, false, false, true, true, true, ""},
      {16, false, false, false, false, false,
       "Current MaxLen for Scenario and Case Names is already 16, no further increase is possible."},
      {10, false, true, false, true, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    // The width is set before Form_Load, which reads it from the database. The cases share one
    // model, so the last one goes from 16 back to 10.
    Width(c.length);
    frmIncreaseScenarioAndCaseNameLength dialog{prompt, model.Model()};
    dialog.Form_Load();
    Ui::frmIncreaseScenarioAndCaseNameLength& ui = dialog.Controls();
    EXPECT_EQ(ui.lblHeaderMessage->text().toStdString(),
              std::string(kHeader) + "  (Current Maximum Length = " + std::to_string(c.length) + ")");
    EXPECT_EQ(ui.opt12->isChecked(), c.opt12Checked);
    EXPECT_EQ(ui.opt12->isEnabled(), c.opt12Enabled);
    EXPECT_EQ(ui.opt16->isChecked(), c.opt16Checked);
    EXPECT_EQ(ui.opt16->isEnabled(), c.opt16Enabled);
    EXPECT_EQ(ui.cmdOK->isEnabled(), c.okEnabled);
    EXPECT_EQ(ui.lblProgress->text().toStdString(), c.progress);
    EXPECT_TRUE(dialog.Cancel());
  }
}

TEST_F(IncreaseNameLength, AnUnreadableLengthIsWarnedAboutAndCountsAsNothing) {
  // Without the column its size cannot be read. Form_Load then reports this and goes on with a
  // length of 0, which, like 10, enables both options and checks neither.
  Db().Execute("ALTER TABLE tblScenarios RENAME COLUMN ScenarioName TO ScenarioTitle");
  prompt.Press(ui::Answer::OK);
  frmIncreaseScenarioAndCaseNameLength dialog{prompt, model.Model()};
  dialog.Form_Load();
  ASSERT_EQ(prompt.Messages().size(), 1u);
  // rfind with position 0 matches only at the very start, so the rest of the message is left open.
  EXPECT_EQ(prompt.Messages()[0].text.rfind("Unexpected error in basGlob::CurrentFieldSize ", 0), 0u);
  Ui::frmIncreaseScenarioAndCaseNameLength& ui = dialog.Controls();
  EXPECT_EQ(ui.lblHeaderMessage->text().toStdString(), std::string(kHeader) + "  (Current Maximum Length = 0)");
  EXPECT_FALSE(ui.opt12->isChecked() || ui.opt16->isChecked());
  EXPECT_TRUE(ui.opt12->isEnabled() && ui.opt16->isEnabled() && ui.cmdOK->isEnabled());
}

TEST_F(IncreaseNameLength, OkWithoutALongerChoiceClosesAndChangesNothing) {
  Width(10);
  frmIncreaseScenarioAndCaseNameLength dialog{prompt, model.Model()};
  dialog.Form_Load();
  // No option is checked at width 10, so OK has nothing to widen. It still counts as accepted, and
  // Cancel becomes false.
  dialog.cmdOK_Click();
  EXPECT_FALSE(dialog.Cancel());
  EXPECT_EQ(Size("tblScenarios", "ScenarioName"), 10);
}

TEST_F(IncreaseNameLength, OkAsksAndWidens) {
  Width(8);
  frmIncreaseScenarioAndCaseNameLength dialog{prompt, model.Model()};
  dialog.show();
  dialog.Form_Load();
  dialog.Controls().opt16->click();
  // Answers are queued before the click, because the question is asked and answered inside it.
  prompt.Press(ui::Answer::Cancel);
  dialog.Controls().cmdOK->click();
  const ui::Message& question = prompt.Messages().back();
  EXPECT_EQ(question.text,
            "Please confirm that you wish to increase the Maximum Length for Scenario and Case Names in the current "
            "Database from 8 to 16.\r\n\r\nNOTE: This increase is PERMANENT and cannot be undone. Also, the current "
            "Database will not be able to be used with older versions of ZORVEL.");
  EXPECT_EQ(question.title, "Confirm Increase in MaxLen for Scenario and Case Names");
  EXPECT_EQ(question.buttons, ui::Buttons::OKCancel);
  EXPECT_EQ(question.icon, ui::Icon::Exclamation);
  // Refusing the confirmation leaves the dialog open and the width at 8, so the same dialog can be
  // used for the second attempt.
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_TRUE(dialog.Cancel());
  EXPECT_EQ(Size("tblScenarios", "ScenarioName"), 8);

  // The first answer confirms the question; the second is for the message that follows.
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK);
  dialog.Controls().cmdOK->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_FALSE(dialog.Cancel());
  EXPECT_EQ(Size("tblScenarios", "ScenarioName"), 16);
  EXPECT_EQ(Size("tblCases", "CaseName"), 16);
}

TEST_F(IncreaseNameLength, AFailedWideningKeepsTheDialogOpen) {
  Width(12);
  // Taking this table away makes the widening fail after it was confirmed. At width 12 option 16
  // is preselected, so no option needs a click.
  Db().DropTable("tblTResultsTemp");
  frmIncreaseScenarioAndCaseNameLength dialog{prompt, model.Model()};
  dialog.show();
  dialog.Form_Load();
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK);
  dialog.Controls().cmdOK->click();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_TRUE(dialog.Cancel());
  EXPECT_EQ(Size("tblScenarios", "ScenarioName"), 12);
  EXPECT_EQ(dialog.Controls().lblProgress->text().toStdString(),
            "Abnormal exit from IncreaseScenarioAndCaseNameLength - Scenario and Case Name MaxLen are unchanged.");
}

}  // namespace

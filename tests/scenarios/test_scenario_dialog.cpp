/*
 * Checks the logic of the scenario dialog without a window: what each mode opens with, when OK is
 * enabled, which names and descriptions are refused, and what is written. BeforeShow must come
 * first, since it gives the logic the mode and source scenario that EnableOK and cmdOK_Click work
 * against. The write tests compare rows of the scenario tables before and after, which shows that
 * a rename or copy reaches all the tables it should, and that a failure leaves none of them
 * changed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/open_model.h"
#include "core/text_helpers.h"
#include "scenario_rows.h"
#include "scenarios/scenario_dialog.h"
#include "support/query_rows.h"

namespace {

using scenarios::ScenarioBoxes;
using scenarios::ScenarioDialogMode;

// S1 gets rows in the scenario tables, so a rename or copy of it has something to carry in each.
// S2 has only a name and a description, for clashes and for the case without a comment.
class ScenarioDialog : public coretest::HandedModelTest {
 protected:
  void SetUp() override {
    HandedModelTest::SetUp();
    scenariotest::AddScenarioRows(model, "S1");
    model.Scenario("S2", "Second");
    OpenModel();
    database::OpenModel& state = TheModel();
    // These flags are set by hand to match the tables the tests use. The test that drops the
    // import tables has to turn this one off again.
    state.Flags.ExcelImportSettings = true;
    state.Flags.IEColumn = true;
    // Emptied first so the names are not added twice. Each model year gives one column name, so
    // 2020 would give T2020.
    state.Periods.PeriodColumnNames.clear();
    for (int year : model.Years()) state.Periods.PeriodColumnNames.push_back("T" + std::to_string(year));
  }
  void TearDown() override {
    // Undoes what SetUp and the tests put into the model's state, while the model is still there
    // and before the base class tears down.
    TheModel().Flags = {};
    TheModel().Periods = {};
    HandedModelTest::TearDown();
  }

  // Every table's rows under each name, by table.
  std::vector<std::vector<testsupport::TextRow>> Snapshot(const std::vector<std::string>& names) {
    std::vector<std::vector<testsupport::TextRow>> rows;
    // This table is read whole, so a changed description or an added scenario shows up whatever
    // its name is.
    rows.push_back(testsupport::QueryRows(Db(), "SELECT * FROM tblScenarios ORDER BY ScenarioName"));
    // The other tables are read once for each name. Passing the new name as well as the old one
    // reveals rows left behind by a half-finished copy or rename.
    for (const auto& t : scenariotest::ScenarioTables())
      for (const std::string& name : names) rows.push_back(scenariotest::RowsOf(Db(), t.table, name));
    return rows;
  }

  scenarios::ScenarioDialogLogic dialog;
};

TEST_F(ScenarioDialog, TheOkRule) {
  struct Case {
    const char* name;
    ScenarioDialogMode mode;
    std::string scenario, description;  // as passed to BeforeShow
    ScenarioBoxes boxes;                // empty: the boxes as opened
    bool enabled;
  };
  // New needs both name and description. Edit needs a change in one box, where blanks at the end
  // do not count but letter case does. Copy needs both name and description changed, since both
  // must be unique.
  const Case cases[] = {
      {"New without values", ScenarioDialogMode::New, "", "", {}, false},
      {"New with values", ScenarioDialogMode::New, "S9", "Ninth", {}, true},
      {"Edit unchanged", ScenarioDialogMode::Edit, "S1", "", {}, false},
      {"Edit, blanks after the description", ScenarioDialogMode::Edit, "S1", "",
       {"S1", "S1 description  ", "Why it exists"}, false},
      {"Edit, comment changed", ScenarioDialogMode::Edit, "S1", "", {"S1", "S1 description", "Other"}, true},
      {"Edit, name in other case", ScenarioDialogMode::Edit, "S1", "", {"s1", "S1 description", "Why it exists"},
       true},
      {"Copy, only the name changed", ScenarioDialogMode::Copy, "S1", "", {"S9", "S1 description", ""}, false},
      {"Copy, only the description changed", ScenarioDialogMode::Copy, "S1", "", {"S1", "Ninth", ""}, false},
      {"Copy, both changed", ScenarioDialogMode::Copy, "S1", "", {"S9", "Ninth", ""}, true},
  };
  for (const Case& c : cases) {
    // Each case starts with BeforeShow, which sets the values to compare against, so one dialog
    // object can serve the whole table.
    const auto opening = dialog.BeforeShow(TheModel(), c.mode, c.scenario, c.description);
    // The first cases give no boxes and are judged on those the dialog opened with, such as S9 and
    // Ninth for New with values.
    const ScenarioBoxes boxes = c.boxes.name.empty() && c.boxes.description.empty() ? opening.boxes : c.boxes;
    EXPECT_EQ(dialog.EnableOK(boxes), c.enabled) << c.name;
  }
}

TEST_F(ScenarioDialog, OpensEachModeWithItsCaptionsAndBoxes) {
  auto opening = dialog.BeforeShow(TheModel(), ScenarioDialogMode::Edit, "S1", "");
  EXPECT_EQ(opening.caption, "Edit Scenario");
  EXPECT_EQ(opening.title, "Edit name, description or comment for scenario\nS1: S1 description");
  EXPECT_TRUE(opening.nameEnabled);
  // The names BASE and _DELETED are fixed, so the name box is disabled and the title no longer
  // offers to edit the name.
  for (const char* reserved : {"BASE", "_DELETED"}) {
    opening = dialog.BeforeShow(TheModel(), ScenarioDialogMode::Edit, reserved, "");
    EXPECT_FALSE(opening.nameEnabled) << reserved;
    // A result of 0 from rfind with start position 0 means that the title begins with this text.
    // The description after it is left open.
    EXPECT_EQ(opening.title.rfind("Edit description or comment for scenario\n" + std::string(reserved) + ": ", 0), 0u);
  }
  opening = dialog.BeforeShow(TheModel(), ScenarioDialogMode::Copy, "S1", "");
  EXPECT_EQ(opening.caption, "Copy Scenario");
  // The copy's comment says where it came from and then repeats the source's. S2 has no comment,
  // so its copy gets an empty box instead of a heading with nothing below it.
  EXPECT_EQ(opening.boxes.comment, "(Copy of comment for Scenario S1 follows) \nWhy it exists");
  EXPECT_EQ(dialog.BeforeShow(TheModel(), ScenarioDialogMode::Copy, "S2", "").boxes.comment, "");
  opening = dialog.BeforeShow(TheModel(), ScenarioDialogMode::New, "S9", "Ninth");
  EXPECT_EQ(opening.caption, "New Scenario");
  EXPECT_EQ(opening.title, "Enter name, description and optional comment for the new scenario");
  EXPECT_EQ(opening.boxes.name, "S9");
}

TEST_F(ScenarioDialog, OkRefusesNumericAndTakenNamesAndTakenDescriptions) {
  const std::string numeric =
      "A Scenario Name that comprises only numeric characters is not allowed! Please change the Scenario Name.";
  const std::string nameTaken = "This Name is already being used.\nEnter another Name.";
  const std::string descriptionTaken = "This Description is already being used.\nEnter another Description.";
  struct Case {
    ScenarioDialogMode mode;
    const char* scenario;
    ScenarioBoxes boxes;
    std::string message;  // empty: written
    scenarios::ScenarioBox focus;
  };
  // Read from the database because the test does not set it. It serves as a description that
  // another scenario already has.
  const std::string baseDescription = Scalar("SELECT Description FROM tblScenarios WHERE ScenarioName = 'BASE'").ToText();
  // The numeric test ignores surrounding blanks and accepts a sign and an exponent, so -15 and 1E5
  // are refused while 2020A passes. Clashes are found regardless of case: s2 meets S2. The rows
  // share one database and run in order, so once 2020A is written its description, New one, counts
  // as taken for any row added below.
  const Case cases[] = {
      {ScenarioDialogMode::New, "", {"2020", "New one", ""}, numeric, scenarios::ScenarioBox::Name},
      {ScenarioDialogMode::New, "", {" -15 ", "New one", ""}, numeric, scenarios::ScenarioBox::Name},
      {ScenarioDialogMode::New, "", {"1E5", "New one", ""}, numeric, scenarios::ScenarioBox::Name},
      {ScenarioDialogMode::New, "", {"s2", "New one", ""}, nameTaken, scenarios::ScenarioBox::Name},
      {ScenarioDialogMode::Copy, "S1", {"base", "Copy one", ""}, nameTaken, scenarios::ScenarioBox::Name},
      {ScenarioDialogMode::New, "", {"S9", "SECOND", ""}, descriptionTaken, scenarios::ScenarioBox::Description},
      {ScenarioDialogMode::Edit, "S1", {"S1", baseDescription, ""}, descriptionTaken,
       scenarios::ScenarioBox::Description},
      {ScenarioDialogMode::Edit, "S2", {"S1", "Second", ""}, nameTaken, scenarios::ScenarioBox::Name},
      {ScenarioDialogMode::New, "", {"2020A", "New one", ""}, "", scenarios::ScenarioBox::None},
      // Only the letter case of the description changed: written without a check.
      {ScenarioDialogMode::Edit, "S2", {"S2", "SECOND", ""}, "", scenarios::ScenarioBox::None},
      // BASE's name box is disabled; its description may change.
      {ScenarioDialogMode::Edit, "BASE", {"BASE", "The base", ""}, "", scenarios::ScenarioBox::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.boxes.name + " / " + c.boxes.description);
    prompt.Clear();
    // An answer is queued only where a message is due.
    if (!c.message.empty()) prompt.Press(ui::Answer::OK);
    dialog.BeforeShow(TheModel(), c.mode, c.scenario, "");
    const auto outcome = dialog.cmdOK_Click(prompt, c.boxes);
    // A refusal keeps the dialog open, puts the focus on the box at fault and leaves the dialog
    // counted as cancelled, so the calling command does not go on.
    EXPECT_EQ(outcome.close, c.message.empty());
    EXPECT_EQ(outcome.focus, c.focus);
    EXPECT_EQ(dialog.m_bCancelled, !c.message.empty());
    if (c.message.empty()) {
      EXPECT_TRUE(prompt.Messages().empty());
      // Looked up under the name the dialog reports, which checks that name and the written row
      // together. The description is stored without its surrounding blanks.
      EXPECT_EQ(Scalar("SELECT Description FROM tblScenarios WHERE ScenarioName = ?", {dialog.m_sNewScenario})
                    .ToText(),
                modUtilities::TrimBlanks(c.boxes.description));
    } else {
      ASSERT_EQ(prompt.Messages().size(), 1u);
      EXPECT_EQ(prompt.Messages()[0].text, c.message);
      // The numeric name is shown as a warning, while a name or description already in use is
      // shown as information.
      EXPECT_EQ(prompt.Messages()[0].icon, c.message == numeric ? ui::Icon::Exclamation : ui::Icon::Information);
    }
  }
  EXPECT_EQ(Scalar("SELECT Description FROM tblScenarios WHERE ScenarioName = 'S2'").ToText(), "SECOND");
}

TEST_F(ScenarioDialog, ARenameCarriesEveryTableToTheNewName) {
  dialog.BeforeShow(TheModel(), ScenarioDialogMode::Edit, "S1", "");
  ASSERT_TRUE(dialog.cmdOK_Click(prompt, {"S1NEW", "S1 description", "Why it exists"}).close);
  EXPECT_EQ(dialog.m_sNewScenario, "S1NEW");
  // Both checks are needed: rows under the new name show that the table was reached, and none
  // under the old name shows that they were moved, not copied.
  for (const auto& t : scenariotest::ScenarioTables()) {
    EXPECT_FALSE(scenariotest::RowsOf(Db(), t.table, "S1NEW").empty()) << t.table;
    EXPECT_TRUE(scenariotest::RowsOf(Db(), t.table, "S1").empty()) << t.table;
  }
}

TEST_F(ScenarioDialog, WithoutTheImportTablesTheRestIsRenamed) {
  // The tables are dropped after the model was opened, so the flag set in SetUp no longer fits and
  // is cleared by hand.
  Exec({"DROP TABLE tblImportFromExcelFiles", "DROP TABLE tblImportFromExcelSettings"});
  TheModel().Flags.ExcelImportSettings = false;
  dialog.BeforeShow(TheModel(), ScenarioDialogMode::Edit, "S1", "");
  ASSERT_TRUE(dialog.cmdOK_Click(prompt, {"S1NEW", "S1 description", "Why it exists"}).close);
  for (const auto& t : scenariotest::ScenarioTables()) {
    // The two dropped tables are still in the list, and reading them would fail.
    if (Db().TableExists(t.table)) {
      EXPECT_TRUE(scenariotest::RowsOf(Db(), t.table, "S1").empty()) << t.table;
    }
  }
}

TEST_F(ScenarioDialog, ALetterCaseChangeOfTheNameIsNoRename) {
  // Both spellings are read, so a row rewritten as s1 would show up as a difference.
  const auto before = Snapshot({"S1", "s1"});
  dialog.BeforeShow(TheModel(), ScenarioDialogMode::Edit, "S1", "");
  ASSERT_TRUE(dialog.cmdOK_Click(prompt, {"s1", "S1 description", "Why it exists"}).close);
  // The dialog closes as a success but reports the stored spelling, so the caller goes on with a
  // name that exists.
  EXPECT_EQ(dialog.m_sNewScenario, "S1");
  EXPECT_EQ(Snapshot({"S1", "s1"}), before);
}

TEST_F(ScenarioDialog, ACopyHoldsTheSourcesRowsButItsTradeAttributes) {
  dialog.BeforeShow(TheModel(), ScenarioDialogMode::Copy, "S1", "");
  ASSERT_TRUE(dialog.cmdOK_Click(prompt, {"S1COPY", "Copied", "Copied comment"}).close);
  // These tables hold the scenario's own data, and the copy must have the same rows as the source
  // in each.
  const char* copied[] = {"tblSETS",           "tblItemsComments",          "tblTDATA",
                          "tblTDataComments",  "tblTIDDATA",                "tblTIDDataComments",
                          "tblImportFromExcelSettings", "tblImportFromExcelFiles"};
  for (const char* table : copied)
    EXPECT_EQ(scenariotest::RowsOf(Db(), table, "S1COPY"), scenariotest::RowsOf(Db(), table, "S1")) << table;
  // Trade attributes, membership in cases and the technology map stay with the source. The copy
  // therefore starts in no case.
  for (const char* table : {"tblTradeProcessAttributes", "tblCasesScenarios", "tblMapLibraryTechnologyToDatabase"})
    EXPECT_TRUE(scenariotest::RowsOf(Db(), table, "S1COPY").empty()) << table;
  EXPECT_EQ(testsupport::QueryRows(Db(), "SELECT Description, Comment FROM tblScenarios WHERE ScenarioName = 'S1COPY'"),
            (std::vector<testsupport::TextRow>{{"Copied", "Copied comment"}}));
}

// The trigger lets the earlier steps of a copy or rename run and then makes a later one fail,
// which is where a missing rollback would show.
TEST_F(ScenarioDialog, AFailureAtTheLastStepLeavesEveryTableAsItWas) {
  struct Case {
    ScenarioDialogMode mode;
    const char* trigger;
    const char* newName;
    const char* warning;
  };
  // The third case fails inside the update of the trade attributes, which reports under its own
  // name. It must still stop the whole rename, with just one message.
  const Case cases[] = {
      {ScenarioDialogMode::Copy, "BEFORE INSERT ON tblImportFromExcelFiles", "S1COPY",
       "Unexpected error in frmScenario::cmdOK_Click: "},
      {ScenarioDialogMode::Edit, "BEFORE UPDATE ON tblImportFromExcelFiles", "S1NEW",
       "Unexpected error in frmScenario::cmdOK_Click: "},
      {ScenarioDialogMode::Edit, "BEFORE UPDATE ON tblTradeProcessAttributes", "S1NEW",
       "Unexpected error in modTradeProcessTIMES::UpdateScenarioNameInTblTradeProcessAttributes: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.trigger);
    const auto before = Snapshot({"S1", c.newName});
    // ABORT undoes only the statement that failed and leaves the transaction open in SQLite. The
    // unchanged snapshot therefore depends on the dialog rolling back the steps before it.
    Exec({std::string("CREATE TEMP TRIGGER planted ") + c.trigger + " BEGIN SELECT RAISE(ABORT, 'planted'); END"});
    prompt.Clear();
    prompt.Press(ui::Answer::OK);
    dialog.BeforeShow(TheModel(), c.mode, "S1", "");
    const auto outcome = dialog.cmdOK_Click(prompt, {c.newName, "Another", ""});
    EXPECT_FALSE(outcome.close);
    EXPECT_TRUE(dialog.m_bCancelled);
    ASSERT_EQ(prompt.Messages().size(), 1u);
    EXPECT_EQ(prompt.Messages()[0].text.rfind(c.warning, 0), 0u) << prompt.Messages()[0].text;
    // The snapshot includes the new name, so rows already written under S1COPY or S1NEW would be
    // noticed.
    EXPECT_EQ(Snapshot({"S1", c.newName}), before);
    // The next case creates a trigger of the same name, and this one would also get in the way of
    // its writes.
    Exec({"DROP TRIGGER planted"});
  }
}

}  // namespace

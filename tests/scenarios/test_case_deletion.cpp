/*
 * Checks the deletion of cases at three levels: one case, a list of cases, and the home page
 * commands that ask through a dialog first. The fixture writes four cases to the model, opens it
 * and fills the home lists from it, so each test can compare the database tables with the lists
 * after a deletion. A deletion either removes a case wholly or keeps its definition with status 5
 * while its results go. The dialog and the prompt are scripted: answers must be set before the
 * command runs, and the recorded requests and texts are read afterwards.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/open_model.h"
#include "home_page_double.h"
#include "scenario_dialogs_double.h"
#include "scenarios/case_deletion.h"
#include "scenarios/delete_case_dialog.h"
#include "scenarios/home_commands.h"
#include "scenarios/home_events.h"
#include "services/services.h"
#include "support/query_rows.h"

namespace {

using scenariotest::HomePageDouble;
using Strings = std::vector<std::string>;

// The case tables, each with the number of rows a case of the fixture has there.
const char* const kCaseTables[] = {"tblTRESULTS",     "tblTIDRESULTS",         "tblCasesItems",
                                   "tblCasesRegions", "tblCasesMilestoneYears", "tblCasesScenarios",
                                   "tblCases"};

// A recording progress: every text given.
class RecordedProgress : public core::Progress {
 public:
  // The second argument, the amount of progress, is dropped: the tests compare only the texts and
  // their order.
  void Show(const std::string& text, double) override { texts.push_back(text); }
  bool CancelRequested() override { return false; }
  Strings texts;
};

// A dialog that records what it was asked and answers as scripted.
class ScriptedDeleteCaseDialog : public scenarios::DeleteCaseDialog {
 public:
  // Each request is kept before the answer is given, so a test sees the presets even when the
  // answer cancels.
  scenarios::DeleteCaseChoice Show(const scenarios::DeleteCaseRequest& request) override {
    requests.push_back(request);
    return answer;
  }
  // The values stand for cancelled, remember the definition, and compact, in that order. The
  // default cancels, so a test that sets no answer deletes nothing; {false, true, false} goes
  // ahead and remembers.
  scenarios::DeleteCaseChoice answer{true};
  std::vector<scenarios::DeleteCaseRequest> requests;
};

// Holds three run cases with results, RUN1 to RUN3, and DEFN, a remembered definition without any.
// RUN1 and RUN2 are also the selected cases, so a test can tell the effect on the selection from
// that on the full list.
class CaseDeletion : public coretest::HandedModelTest {
 protected:
  // The order matters: the cases and results are written first, then the model is opened, and the
  // home lists are filled last because they are read from the open database.
  void SetUp() override {
    HandedModelTest::SetUp();
    model.Scenario("S1");
    for (const char* name : {"RUN1", "RUN2", "RUN3"}) {
      model.Case(name, 0, {"BASE", "S1"}, std::string(name) + " description");
      Results(model.Db(), name, 3);
    }
    // DEFN gets status 5 and no call of Results, so its only rows are in tblCases and
    // tblCasesScenarios.
    model.Case("DEFN", 5, {"BASE"}, "DEFN description").SelectCase("RUN1").SelectCase("RUN2");
    OpenModel();
    scenarios::FillScenarioAndCaseLists(prompt, home, Db(), Selection());
  }

  // `series` time-series results and the case's other rows.
  static void Results(dao::Database& db, const std::string& caseName, int series) {
    // The item P0, P1 and so on keeps the rows of one case distinct, as all their other columns
    // are equal.
    for (int i = 0; i < series; ++i)
      db.Execute("INSERT INTO tblTRESULTS (CaseName, Parameter, Region, Region2, Item1, Item2, Item3, Item4, Item5, "
                 "Item6) VALUES (?, 'VAR_ACT', 'REGION1', '-', ?, '-', '-', '-', '-', '-')",
                 {caseName, "P" + std::to_string(i)});
    db.Execute("INSERT INTO tblTIDRESULTS (CaseName, Parameter, Region, Region2, Item1, Item2, Item3, Item4, Item5, "
               "Item6) VALUES (?, 'OBJZ', 'REGION1', '-', '-', '-', '-', '-', '-', '-')",
               {caseName});
    db.Execute("INSERT INTO tblCasesItems (CaseName, Region, Item, GroupFlags) VALUES (?, 'REGION1', 'ELC', 5)",
               {caseName});
    db.Execute("INSERT INTO tblCasesRegions (CaseName, Region) VALUES (?, 'REGION1')", {caseName});
    // Two milestone years for each case, which is why the tests expect two rows in this table when
    // a definition is kept.
    db.Execute("INSERT INTO tblCasesMilestoneYears (CaseName, MilestoneYear, BeginYear, EndYear) VALUES "
               "(?, '2005', '2003', '2007'), (?, '2010', '2008', '2012')",
               {caseName, caseName});
  }

  // Rows of the case in each case table.
  std::map<std::string, long long> RowsOf(const std::string& caseName) {
    // Every table gets an entry, also where the count is 0, so two maps compare equal only if all
    // the counts agree.
    std::map<std::string, long long> rows;
    for (const char* table : kCaseTables)
      rows[table] = Scalar(std::string("SELECT COUNT(*) FROM ") + table + " WHERE CaseName = ?", {caseName}).ToLong();
    return rows;
  }
  // A snapshot taken before a deletion and compared after it shows whether other cases were
  // touched. It compares counts, not the contents of the rows.
  std::map<std::string, std::map<std::string, long long>> AllRows() {
    std::map<std::string, std::map<std::string, long long>> all;
    for (const char* name : {"RUN1", "RUN2", "RUN3", "DEFN"}) all[name] = RowsOf(name);
    return all;
  }
  // Needs at least one name, and each must be in the list: the result of Find is dereferenced
  // without a check, and the first name becomes the current row.
  void Highlight(const Strings& names) {
    for (const std::string& name : names) home.cases.SetHighlighted(*home.cases.list.Find(name), true);
    home.cases.SetCurrentRow(home.cases.list.Find(names.front()));
  }

  HomePageDouble home;
  ScriptedDeleteCaseDialog dialog;
  scenariotest::ScenarioDialogsDouble dialogs{nullptr, nullptr, &dialog};
  // No session is given, since only compaction would have to close and reopen the file.
  services::Services services{
      .prompt = &prompt, .homePage = &home, .scenarioDialogs = &dialogs};  // none of these deletions compacts
};

// Deleted wholly (false) or down to the remembered definition (true).
class OneCaseDeletion : public CaseDeletion, public ::testing::WithParamInterface<bool> {};

// Runs twice, for a full deletion and for one that remembers. Results and case items go in both;
// regions, milestone years, scenario links and the case row stay only when remembering.
TEST_P(OneCaseDeletion, RemovesTheRowsOfItsKindAndUpdatesTheLists) {
  const bool remember = GetParam();
  const auto before = AllRows();
  // As a factor this covers both runs: with remember, 2 * kept is 2 for the two milestone years
  // and for the two scenarios BASE and S1; without it, 0.
  const long long kept = remember ? 1 : 0;
  EXPECT_TRUE(scenarios::DeleteCase(prompt, home, Db(), core::IsTimesFamily(Settings().Family), "RUN1", remember));
  EXPECT_EQ(RowsOf("RUN1"), (std::map<std::string, long long>{{"tblTRESULTS", 0},
                                                               {"tblTIDRESULTS", 0},
                                                               {"tblCasesItems", 0},
                                                               {"tblCasesRegions", kept},
                                                               {"tblCasesMilestoneYears", 2 * kept},
                                                               {"tblCasesScenarios", 2 * kept},
                                                               {"tblCases", kept}}));
  for (const char* other : {"RUN2", "RUN3", "DEFN"}) EXPECT_EQ(RowsOf(other), before.at(other)) << other;
  // A remembered case leaves the selection just as a deleted one does, although it stays in the
  // full list.
  EXPECT_EQ(home.selectedCases.Keys(), Strings{"RUN2"});
  if (remember) {
    EXPECT_EQ(Scalar("SELECT Status FROM tblCases WHERE CaseName = 'RUN1'").ToLong(), 5);
    EXPECT_EQ(home.cases.Keys(), (Strings{"DEFN", "RUN1", "RUN2", "RUN3"}));
    // RUN1 is at index 1 because DEFN sorts before it. Its row must show the new state at once,
    // without the lists being filled again.
    const scenarios::ListRow& row = home.cases.list.rows.at(1);
    EXPECT_EQ(row.icon, 34);
    EXPECT_EQ(row.Column(scenarios::kCaseStatusColumn), "Remembered Case Defn...");
  } else {
    // RUN1 stood at index 1, and RUN2 moves up into that place.
    EXPECT_EQ(home.cases.Keys(), (Strings{"DEFN", "RUN2", "RUN3"}));
    // The row now at the deleted one's place is the one highlighted case.
    EXPECT_EQ(home.cases.Highlighted(), Strings{"RUN2"});
    EXPECT_EQ(home.cases.CurrentKey(), "RUN2");
  }
}

// Bool() gives false and then true, so the full deletion runs first.
INSTANTIATE_TEST_SUITE_P(RememberOrNot, OneCaseDeletion, ::testing::Bool());

// Covers the two ends of the list: no row follows the deleted one, and then no row is left at all.
TEST_F(CaseDeletion, DeletingTheLastRowSelectsTheNewLastAndTheOnlyCaseLeavesOnlyNew) {
  // RUN3 was last, at index 3. With three rows left that index is past the end, so the highlight
  // falls on the new last row, RUN2.
  ASSERT_TRUE(ListUtils::DeleteCasesInList(prompt, home, Db(), core::IsTimesFamily(Settings().Family), {"RUN3"}));
  EXPECT_EQ(home.cases.Highlighted(), Strings{"RUN2"});
  ASSERT_TRUE(ListUtils::DeleteCasesInList(prompt, home, Db(), core::IsTimesFamily(Settings().Family),
                                           {"RUN1", "RUN2", "DEFN"}));
  EXPECT_TRUE(home.cases.Keys().empty());
  // With an empty list only the control at index 0 of each array stays on, as it needs no existing
  // case. Those that work on a case, and also the case import, are off.
  EXPECT_TRUE(home.On("cmdEditCase(0)") && home.On("mnuEditCase(0)"));
  for (const char* off : {"cmdEditCase(1)", "cmdEditCase(2)", "cmdEditCase(3)", "mnuEditCase(1)", "mnuEditCase(2)",
                          "mnuEditCase(3)", "mnuEditCase(4)", "cmdHomeImportCase", "mnuFileImportCase", "cmdViewLst",
                          "mnuViewLstFile", "cmdViewQC", "mnuViewQC", "mnuViewCaseFile"})
    EXPECT_FALSE(home.On(off)) << off;
}

// The progress text depends on how many rows are deleted, so the number of results is set exactly.
TEST_F(CaseDeletion, TimeSeriesResultsGoInBlocksWithTheCountAfterEachFullOne) {
  // The fixture's three results go first, which makes the total 1200 and avoids a second P0, P1
  // and P2.
  Exec({"DELETE FROM tblTRESULTS WHERE CaseName = 'RUN2'"});
  for (int i = 0; i < 1200; ++i)
    Db().Execute("INSERT INTO tblTRESULTS (CaseName, Parameter, Region, Region2, Item1, Item2, Item3, Item4, Item5, "
                 "Item6) VALUES ('RUN2', 'VAR_ACT', 'REGION1', '-', ?, '-', '-', '-', '-', '-')",
                 {"P" + std::to_string(i)});
  RecordedProgress progress;
  EXPECT_TRUE(
      scenarios::DeleteCase(prompt, home, Db(), core::IsTimesFamily(Settings().Family), "RUN2", false, &progress));
  // 1200 rows are two full blocks of 500 and a rest of 200. The count is told at 500 and 1000 but
  // not for the rest, so the next text is already that of the following table.
  const std::string step = "Please wait: Deleting TS Results records for Case RUN2";
  EXPECT_EQ(progress.texts,
            (Strings{step, step + "\nNo. of records deleted so far = 500", step + "\nNo. of records deleted so far = 1000",
                     "Please wait: Deleting TID Results records for Case RUN2",
                     "Please wait: Deleting Items Results records for Case RUN2"}));
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM tblTRESULTS WHERE CaseName = 'RUN2'").ToLong(), 0);
}

// The rows of the other tables are deleted before the failure comes, so equal counts afterwards
// show that they were rolled back. The lists must not change either, or they would disagree with
// the database.
TEST_F(CaseDeletion, AFailureOnTheLastDeleteLeavesEveryTableAndListAsItWas) {
  const auto before = AllRows();
  const Strings listed = home.cases.Keys();
  // The trigger lives in the connection's temporary schema and aborts any delete on tblCases. Its
  // text "planted" lets the test recognise this very failure in the message shown.
  Exec({"CREATE TEMP TRIGGER planted BEFORE DELETE ON tblCases BEGIN SELECT RAISE(ABORT, 'planted'); END"});
  Highlight({"RUN1", "RUN2"});
  // Not cancelled, not remembered, not compacted: a full deletion, which has to reach tblCases and
  // so the trigger.
  dialog.answer = {false, false, false};
  prompt.Press(ui::Answer::OK);
  scenarios::DeleteCases(services, Db(), Selection(), Settings().Family);
  ASSERT_EQ(prompt.Texts().size(), 1u);
  EXPECT_TRUE(prompt.Texts()[0].starts_with("Case Delete Error: ")) << prompt.Texts()[0];
  EXPECT_NE(prompt.Texts()[0].find("planted"), std::string::npos);
  EXPECT_EQ(AllRows(), before);
  EXPECT_EQ(home.cases.Keys(), listed);
  EXPECT_EQ(home.selectedCases.Keys(), (Strings{"RUN1", "RUN2"}));

  // The first message is cleared so that the count of one below holds for the second command. The
  // trigger and the dialog's answer are still in force.
  prompt.Clear();
  prompt.Press(ui::Answer::OK);
  scenarios::DeleteAllCases(services, Db(), Selection(), Settings().Family);
  ASSERT_EQ(prompt.Texts().size(), 1u);
  EXPECT_TRUE(prompt.Texts()[0].starts_with("Unexpected error in ListUtils::DeleteAllCases - "));
  EXPECT_EQ(AllRows(), before);
  EXPECT_EQ(home.cases.Keys(), listed);
}

// Remembering is preset as soon as one highlighted case is more than a definition, and compaction
// when several cases are highlighted.
TEST_F(CaseDeletion, TheDialogIsPresetForWhatIsHighlighted) {
  struct Case {
    Strings highlighted;
    bool remember;
    bool compact;
    std::string message;
  };
  // DEFN alone has nothing left to remember, so that preset is off. RUN1 with DEFN turns it on
  // again, and the message names the cases in list order, not in the order they were highlighted.
  const Case cases[] = {
      {{"RUN1"}, true, false, "Confirm deletion of Case RUN1:\n    RUN1 description\n"},
      {{"DEFN"}, false, false, "Confirm deletion of Case DEFN:\n    DEFN description\n"},
      {{"RUN1", "DEFN"}, true, true, "Confirm deletion of the 2 Cases:\n'DEFN', 'RUN1'\n"},
  };
  for (const Case& c : cases) {
    // Removes the highlight of the previous round; otherwise the cases would add up from one round
    // to the next.
    scenarios::SelectOnlyCase(home, std::nullopt);
    Highlight(c.highlighted);
    dialog.requests.clear();
    // The dialog still has its default answer, so each round cancels and the next one finds all
    // four cases.
    scenarios::DeleteCases(services, Db(), Selection(), Settings().Family);
    ASSERT_EQ(dialog.requests.size(), 1u);
    const scenarios::DeleteCaseRequest& request = dialog.requests[0];
    EXPECT_EQ(request.FormCaption, "Confirm Deletion of Case(s)");
    EXPECT_EQ(request.Message, c.message);
    EXPECT_EQ(request.RememberCaseDefn, c.remember) << c.message;
    EXPECT_EQ(request.AutoRepairAndCompact, c.compact) << c.message;
  }
  EXPECT_EQ(AllRows().at("RUN1").at("tblCases"), 1);  // every showing was cancelled
}

// Highlighting all four and asking to delete them leads to the same request and closing text as
// the command for all cases, with both options preset.
TEST_F(CaseDeletion, EveryCaseHighlightedIsDeleteAllWithItsTexts) {
  Highlight({"DEFN", "RUN1", "RUN2", "RUN3"});
  // The answer overrides the presets: both were offered as on, yet the cases are deleted wholly
  // and nothing is compacted.
  dialog.answer = {false, false, false};
  prompt.Press(ui::Answer::OK);
  scenarios::DeleteCases(services, Db(), Selection(), Settings().Family);
  ASSERT_EQ(dialog.requests.size(), 1u);
  EXPECT_EQ(dialog.requests[0].FormCaption, "Confirm Deletion of All Cases");
  EXPECT_EQ(dialog.requests[0].Message,
            "Please confirm that you wish to delete ALL Cases.\nNOTE: This deletion cannot be undone!");
  EXPECT_TRUE(dialog.requests[0].RememberCaseDefn && dialog.requests[0].AutoRepairAndCompact);
  EXPECT_EQ(prompt.Texts(), Strings{"All Cases have been Deleted."});
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM tblCases").ToLong(), 0);
  EXPECT_TRUE(home.cases.Keys().empty() && home.selectedCases.Keys().empty());
}

// Nothing is highlighted here, as this command does not depend on it. All four cases end with
// status 5, DEFN included, which had it before.
TEST_F(CaseDeletion, DeleteAllRememberingKeepsEveryDefinition) {
  dialog.answer = {false, true, false};
  prompt.Press(ui::Answer::OK);
  scenarios::DeleteAllCases(services, Db(), Selection(), Settings().Family);
  EXPECT_EQ(prompt.Texts(), Strings{"All Cases have been Deleted and Case Definitions have been remembered."});
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM tblCases WHERE Status = 5").ToLong(), 4);
  // The sum is 0 only if both tables are empty, as a count cannot be negative.
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM tblTRESULTS").ToLong() + Scalar("SELECT COUNT(*) FROM tblCasesItems").ToLong(),
            0);
  // Icon 34 is that of a remembered definition, here on each of the four rows.
  EXPECT_EQ(home.cases.Icons(), (std::vector<int>{34, 34, 34, 34}));
  EXPECT_TRUE(home.selectedCases.Keys().empty());
}

// Both commands stop with a message before the dialog is shown, which the empty list of requests
// confirms at the end.
TEST_F(CaseDeletion, NothingToDeleteIsTold) {
  prompt.Press(ui::Answer::OK);
  scenarios::DeleteCases(services, Db(), Selection(), Settings().Family);
  EXPECT_EQ(prompt.Texts(), Strings{"You have not selected a Case to delete!"});
  prompt.Clear();
  prompt.Press(ui::Answer::OK);
  // The rows are removed directly and the home lists are not filled again, so they still show four
  // cases while the table has none.
  Exec({"DELETE FROM tblCases"});
  scenarios::DeleteAllCases(services, Db(), Selection(), Settings().Family);
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].text, "There are no Cases to delete!");
  EXPECT_EQ(prompt.Messages()[0].title, "No Cases to delete");
  EXPECT_TRUE(dialog.requests.empty());
}

// Deleting some of the cases ends without a closing message, unlike deleting all of them. No
// answer is scripted for the prompt, since none should be asked for.
TEST_F(CaseDeletion, DeletingSelectedCasesWithoutCompactionEndsSilently) {
  Highlight({"RUN1", "RUN3"});
  dialog.answer = {false, true, false};
  scenarios::DeleteCases(services, Db(), Selection(), Settings().Family);
  EXPECT_TRUE(prompt.Texts().empty());
  // The three are RUN1 and RUN3, now remembered, and DEFN from the fixture. RUN2 keeps its status
  // and stays selected.
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM tblCases WHERE Status = 5").ToLong(), 3);
  EXPECT_EQ(home.selectedCases.Keys(), Strings{"RUN2"});
}

}  // namespace

// The import command on the home page: what it tells the user, the case lists after it, the error
// file and its viewer, the compaction setting, and batch imports that show nothing.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "platform/launcher/scripted_launcher.h"
#include "platform/settings/user_settings.h"
#include "results_test_model.h"
#include "runs/forms/import_case_command.h"
#include "runs/run_state.h"
#include "scenarios/home_events.h"
#include "scenarios/home_page_double.h"
#include "support/compaction_double.h"
#include "support/qt_application.h"
#include "support/run_root.h"
#include "support/strict_prompt.h"
#include "support/temp_settings.h"

namespace {

namespace fs = std::filesystem;
using scenariotest::CaseRow;

// Sets up the case C1 as chosen but not imported, beside the already imported C2. The tests write
// a results file, queue the prompt's answers, call the command, then compare the messages, the
// lists, the database and the error file.
class ImportCaseCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    settings.TextEditorPath = "/usr/bin/editor";
    model.Open();
    // In these rows icon 13 goes with "Not Imported..." and 12 with "Imported..."; a successful
    // import has to change both together.
    home.cases.AddRow(CaseRow("C1", "Not Imported...", 13, true));
    home.cases.AddRow(CaseRow("C2", "Imported...", 12));
    home.flags.mbCaseSelected = true;
  }

  fs::path Work(const std::string& name) { return root.GamsWork() / name; }
  // The lines as the results file of a complete run.
  void WriteResults(const std::string& name, const std::string& text) {
    // Tests of a file that was cut short write it directly instead, so that it lacks what Whole
    // adds.
    testsupport::WriteFile(Work(name), runstest::Whole(text));
  }
  // Needs at least one recorded message, since back() on an empty list is undefined; tests that
  // expect silence check Messages() instead.
  const ui::Message& Last() { return prompt.Messages().back(); }

  testsupport::TempSettings settingsStore;
  testsupport::RunRoot root;
  // Initialised from root, so it must stay declared after it.
  core::Settings settings = root.FolderSettings();
  runstest::ResultsModel model;
  scenariotest::HomePageDouble home;
  scenarios::Selection selection;  // what the home page's lists select, in the main window's place
  testsupport::StrictPrompt prompt;
  launcher::ScriptedLauncher launch;
  runs::RunState runState;  // the run watcher's, as the window hands it
  testsupport::CompactionDouble session;
};

TEST_F(ImportCaseCommand, AMissingResultsFileGivesOneWarningAndChangesNothing) {
  // Gives C1 two stored result rows, so that a loss of earlier results would show in the count
  // below.
  model.OldResults("C1");
  prompt.Press(ui::Answer::OK);
  runs::cmdHomeImportCase_Click(prompt, home, model.Model(), settings, selection, session, &launch, runState);
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(Last().text, "The *.ZOT file associated with case C1 is missing!");
  EXPECT_EQ(Last().icon, ui::Icon::Exclamation);
  EXPECT_EQ(model.Rows("C1").size(), 2u);
  EXPECT_EQ(model.Status("C1"), 1);
  EXPECT_TRUE(home.selectedCases.Keys().empty());
  // The run state gets its own wording, with a leading line break and the note that no import was
  // attempted, while the message box shows only the first sentence.
  EXPECT_EQ(runState.ImportMessage,
            "\r\nThe *.ZOT file associated with Case C1 is missing!  Import not attempted.");
}

TEST_F(ImportCaseCommand, AnImportedCaseIsMarkedAndJoinsTheSelectedCases) {
  // The file name is in lower case though the case is called C1, so the file must be found
  // whatever its letter case.
  WriteResults("c1.zot", "GB REG1 P 1\r\nGT REG1 P 1 2 3\r\n");
  prompt.Press(ui::Answer::OK);
  runs::cmdHomeImportCase_Click(prompt, home, model.Model(), settings, selection, session, &launch, runState);
  EXPECT_EQ(Last().title, "Manual Import of Results for Case C1");
  // Records are counted by line: the GT line with its three values counts as one.
  EXPECT_EQ(Last().text, "\r\n2 records imported.");
  EXPECT_EQ(Last().icon, ui::Icon::Information);
  EXPECT_EQ(Last().buttons, ui::Buttons::OK);
  const scenarios::ListRow& row = home.cases.list.rows[0];
  EXPECT_EQ(row.icon, 12);
  EXPECT_EQ(row.Column(4), "Imported...");
  // The date column must have moved on from the value the row was built with.
  EXPECT_NE(row.Column(3), "2024/03/04 05:06");
  EXPECT_EQ(home.cases.Highlighted(), std::vector<std::string>{"C1"});
  EXPECT_EQ(home.selectedCases.Keys(), std::vector<std::string>{"C1"});
  // The window's selection must agree with the visible list, so both are checked.
  EXPECT_EQ(selection.SelectedCaseNames(), std::vector<std::string>{"C1"});
  EXPECT_EQ(model.Status("C1"), 0);
  EXPECT_FALSE(fs::exists(Work("C1.ERR")));
  EXPECT_EQ(session.compactions, 0) << "AutoRepairAndCompact is False until set";
}

// The title depends on whether the import was manual or followed a run, and on whether the case is
// stochastic. A stochastic case reads the file named after its stem, so S-002 takes its results
// from S.ZOT.
TEST_F(ImportCaseCommand, TheClosingMessageIsTitledByHowTheImportCame) {
  struct Case {
    const char* name;
    bool automatic, stochastic;
    std::string title, text;
  } cases[] = {
      {"manual", false, false, "Manual Import of Results for Case C1", "\r\n1 records imported."},
      {"stochastic", false, true, "Manual Import of Results for Stochastic Stem S-*", "\r\n1 records imported."},
      {"after a run", true, false, "Model Run and Automatic Import of Results", "C1 ended.\r\n\r\n1 records imported."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    runs::RunState& run = runState;
    // The run state is shared by the cases, so each one starts from a fresh state.
    run = {};
    run.AutomaticImport = run.ImportResultsAutomatically = c.automatic;
    // Set in all three cases, but expected only in the text of the automatic import, where it
    // comes before the record count.
    run.GamsEndMessage = "C1 ended.";
    std::string caseName = "C1";
    if (c.stochastic) {
      caseName = "S-002";
      model.Case("S-001", "Stochastic TIMES", "01").Case("S-002", "Stochastic TIMES", "02");
      home.cases.AddRow(CaseRow("S-001", "Not Imported...", 13));
      home.cases.AddRow(CaseRow("S-002", "Not Imported...", 13));
      WriteResults("S.ZOT", "GD 2 REG1 P 1\n");
    } else {
      WriteResults("C1.ZOT", "GB REG1 P 1\n");
    }
    scenarios::SelectOnlyCase(home, home.cases.list.Find(caseName));
    // C1 was selected by the first case. Left in the list, it would bring up the message about an
    // already selected case and use up the single OK.
    home.selectedCases.RemoveAllRows();
    prompt.Clear();
    prompt.Press(ui::Answer::OK);
    runs::cmdHomeImportCase_Click(prompt, home, model.Model(), settings, selection, session, &launch, runState);
    EXPECT_EQ(Last().title, c.title);
    EXPECT_EQ(Last().text, c.text);
    if (c.stochastic) {
      // Importing one member of the stem selects them all, though only S-002 was chosen.
      EXPECT_EQ(home.selectedCases.Keys(), (std::vector<std::string>{"S-001", "S-002"}));
    }
  }
}

TEST_F(ImportCaseCommand, RejectedLinesOfferTheErrorFileInTheTextEditor) {
  // The first line is accepted and the second names an unknown parameter, which gives one imported
  // and one rejected record.
  WriteResults("C1.ZOT", "GB REG1 P 1\nGQ 1\n");
  prompt.Press(ui::Answer::Yes);
  runs::cmdHomeImportCase_Click(prompt, home, model.Model(), settings, selection, session, &launch, runState);
  EXPECT_EQ(Last().text, "\r\nRecords imported 1, not imported 1.\r\n\r\nView error log file(s)?");
  EXPECT_EQ(Last().buttons, ui::Buttons::YesNo);
  // An entry holds the reason, the rejected line as it stood in the file, and a blank line.
  EXPECT_EQ(testsupport::ReadFile(Work("C1.ERR")), "Could not find GAMS parameter GQ\nLine: GQ 1\n\n");
  // Yes starts the editor from the settings with the error file's path in quotes, which keeps a
  // path with spaces in one argument.
  EXPECT_EQ(launch.Requests(), (std::vector<launcher::ScriptedLauncher::Request>{
                                   {launcher::ScriptedLauncher::Kind::Program,
                                    "/usr/bin/editor \"" + Work("C1.ERR").string() + "\""}}));
  EXPECT_EQ(model.Status("C1"), 0) << "marked imported with rejected lines";

  // A clean import leaves the older error file as it is (the case is selected already).
  WriteResults("C1.ZOT", "GB REG1 P 1\n");
  // Two answers this time: one for the message that C1 is already selected, one for the closing
  // message.
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK);
  runs::cmdHomeImportCase_Click(prompt, home, model.Model(), settings, selection, session, &launch, runState);
  EXPECT_EQ(testsupport::ReadFile(Work("C1.ERR")), "Could not find GAMS parameter GQ\nLine: GQ 1\n\n");
  // Still the one request from the first import, so a clean import does not offer the older error
  // file.
  EXPECT_EQ(launch.Requests().size(), 1u);
}

// Comments, table headings and blank lines are skipped without being counted as rejected. A file
// with nothing else gets an error of its own, while refused lines are counted and listed.
TEST_F(ImportCaseCommand, AFileWithoutAnAcceptedLineKeepsTheEarlierResultsAndSaysSo) {
  struct Case {
    const char* name;
    std::string text, errorFile;
  } cases[] = {
      {"no line but the closing one", "", "The results file " + Work("C1.ZOT").string() + " holds no result line.\n\n"},
      {"only comments", "* nothing\nTABLE x\n\n",
       "The results file " + Work("C1.ZOT").string() + " holds no result line.\n\n"},
      {"every line refused", "GQ 1\n", "Could not find GAMS parameter GQ\nLine: GQ 1\n\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from the same two old rows; without the deletes the rows would add up from
    // one round to the next.
    model.Db().Execute("DELETE FROM tblTIDRESULTS");
    model.Db().Execute("DELETE FROM tblTRESULTS");
    model.Db().Execute("UPDATE tblCases SET Status = 0 WHERE CaseName = 'C1'");
    model.OldResults("C1");
    WriteResults("C1.ZOT", c.text);
    prompt.Clear();
    prompt.Press(ui::Answer::No);
    runs::cmdHomeImportCase_Click(prompt, home, model.Model(), settings, selection, session, &launch, runState);
    // Only the third file has a line that is refused, so the count is 1 there and 0 for the files
    // without a result line.
    EXPECT_EQ(Last().text, "\r\nRecords imported 0, not imported " + std::string(c.text == "GQ 1\n" ? "1" : "0") +
                               ". The earlier results are kept.\r\n\r\nView error log file(s)?");
    EXPECT_EQ(model.Rows("C1").size(), 2u);
    EXPECT_EQ(model.Status("C1"), 1);
    EXPECT_EQ(home.cases.list.rows[0].Column(4), "Not Imported...");
    EXPECT_TRUE(home.selectedCases.Keys().empty());
    EXPECT_EQ(testsupport::ReadFile(Work("C1.ERR")), c.errorFile);
  }
}

TEST_F(ImportCaseCommand, AFileCutShortKeepsTheEarlierResultsAndSaysWhy) {
  model.OldResults("C1");
  // Set to 0 after the old results are stored, so the 1 expected below can only come from the
  // command itself.
  model.Db().Execute("UPDATE tblCases SET Status = 0 WHERE CaseName = 'C1'");
  // The first line is whole and would be accepted alone, but the second lacks its line end, and
  // the file is refused as a whole.
  testsupport::WriteFile(Work("C1.ZOT"), "GB REG1 P 1\r\nGB REG2 P 2");
  prompt.Press(ui::Answer::No);
  runs::cmdHomeImportCase_Click(prompt, home, model.Model(), settings, selection, session, &launch, runState);
  const std::string reason = "The results file " + Work("C1.ZOT").string() +
                             " ends in the middle of a line: it was cut short before the run wrote it whole.";
  EXPECT_EQ(Last().text, "\r\n" + reason + " The earlier results are kept.\r\n\r\nView error log file(s)?");
  EXPECT_EQ(model.Rows("C1").size(), 2u);
  EXPECT_EQ(model.Status("C1"), 1);
  EXPECT_EQ(home.cases.list.rows[0].Column(4), "Not Imported...");
  EXPECT_TRUE(home.selectedCases.Keys().empty());
  // The same sentence goes into the message and the error file, so the two cannot drift apart
  // unnoticed.
  EXPECT_EQ(testsupport::ReadFile(Work("C1.ERR")), reason + "\n\n");
}

// A case without milestone years of its own is read with the database default, which is stored only
// once a file replaced the case's results: a refused file changes no table.
TEST_F(ImportCaseCommand, TheDefaultMilestoneYearsAreStoredOnlyByAnImportThatIsKept) {
  // With both tables emptied, a row found later in the default table can only have been written by
  // the command.
  model.Db().Execute("DELETE FROM tblCasesMilestoneYears WHERE CaseName = 'C1'");
  model.Db().Execute("DELETE FROM tblDefaultMilestoneYears");
  model.Model().Periods.ResultsPeriodYears = {2010, 2020, 2030};
  // Runs the query at each call, so the count is that of the moment, before or after the second
  // import.
  const auto defaults = [&] { return model.Db().Scalar("SELECT COUNT(*) FROM tblDefaultMilestoneYears").ToLong(); };
  testsupport::WriteFile(Work("C1.ZOT"), "GB REG1 P 1\r\nGB REG2 P 2");
  prompt.Press(ui::Answer::No);
  runs::cmdHomeImportCase_Click(prompt, home, model.Model(), settings, selection, session, &launch, runState);
  EXPECT_EQ(defaults(), 0) << "refused";

  WriteResults("C1.ZOT", "GB REG1 P 1\n");
  // One OK is enough, because the refused import did not add C1 to the selected cases.
  prompt.Press(ui::Answer::OK);
  runs::cmdHomeImportCase_Click(prompt, home, model.Model(), settings, selection, session, &launch, runState);
  EXPECT_EQ(Last().text, "\r\n1 records imported.");
  EXPECT_EQ(defaults(), static_cast<long long>(runstest::kC1Years.size())) << "kept";
}

TEST_F(ImportCaseCommand, TheDatabaseIsCompactedOnlyWhenTheSettingIsTrue) {
  // Stored as text, and read by the command from the user settings rather than from the settings
  // object passed to it.
  settings::SaveSetting("Run Model Option", "AutoRepairAndCompact", "True");
  WriteResults("C1.ZOT", "GB REG1 P 1\n");
  prompt.Press(ui::Answer::OK);
  runs::cmdHomeImportCase_Click(prompt, home, model.Model(), settings, selection, session, &launch, runState);
  EXPECT_EQ(session.compactions, 1);
  // The note about compaction follows the record count in the same message, so there is no second
  // box to answer.
  EXPECT_EQ(Last().text, "\r\n1 records imported.\r\n\r\nAutomatic Repair and Compact of the Database was carried out.");
}

TEST_F(ImportCaseCommand, ABatchImportShowsNothingAndDoesNotCompact) {
  settings::SaveSetting("Run Model Option", "AutoRepairAndCompact", "True");
  runs::RunState& run = runState;
  run.AutomaticImport = run.BatchImport = run.BatchRun = run.ImportResultsAutomatically = true;
  WriteResults("C1.ZOT", "GB REG1 P 1\nGQ 1\n");
  // No answer is queued, as no box may appear. The compaction setting is on, yet a batch import
  // must leave the database uncompacted.
  runs::cmdHomeImportCase_Click(prompt, home, model.Model(), settings, selection, session, &launch, runState);
  EXPECT_TRUE(prompt.Messages().empty());
  EXPECT_EQ(session.compactions, 0);
  // The result is left in the run state instead, without the question about viewing the error
  // file, which is written all the same.
  EXPECT_EQ(run.ImportMessage, "\r\nRecords imported 1, not imported 1.");
  EXPECT_TRUE(fs::exists(Work("C1.ERR")));
  EXPECT_EQ(model.Status("C1"), 0);
}

TEST_F(ImportCaseCommand, AnAlreadySelectedCaseIsSaidSoAndStillImported) {
  // Puts C1 into the selected list beforehand, so the command has to report it and still go on to
  // the import.
  home.selectedCases.AddRow(scenarios::SelectedCopyOf(CaseRow("C1", "Imported...", 12)));
  WriteResults("C1.ZOT", "GB REG1 P 1\n");
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK);
  runs::cmdHomeImportCase_Click(prompt, home, model.Model(), settings, selection, session, &launch, runState);
  ASSERT_EQ(prompt.Messages().size(), 2u);
  EXPECT_EQ(prompt.Messages()[0].text, "This case has already been selected!");
  EXPECT_EQ(Last().text, "\r\n1 records imported.");
  EXPECT_EQ(model.Status("C1"), 0);
}

TEST_F(ImportCaseCommand, AFailureShowsTheCommandsErrorAndKeepsTheOldResults) {
  model.OldResults("C1");
  // Makes the database refuse the status update, so the import fails at a step that belongs to
  // replacing the results.
  model.Db().Execute("CREATE TRIGGER refuse BEFORE UPDATE OF Status ON tblCases BEGIN SELECT RAISE(ABORT, 'refused'); END");
  WriteResults("C1.ZOT", "GB REG1 P 1\n");
  prompt.Press(ui::Answer::OK);
  runs::cmdHomeImportCase_Click(prompt, home, model.Model(), settings, selection, session, &launch, runState);
  ASSERT_EQ(prompt.Messages().size(), 1u);
  // Only the start and the end are fixed; the text between them comes from the error itself.
  EXPECT_TRUE(Last().text.starts_with("Unexpected error in frmHome::cmdImportCase_Click: ")) << Last().text;
  EXPECT_TRUE(Last().text.ends_with("  Please contact Veltrane.")) << Last().text;
  // The old rows are still there, so results and status change together or not at all.
  EXPECT_EQ(model.Rows("C1").size(), 2u);
  EXPECT_EQ(model.Status("C1"), 1);
}

TEST_F(ImportCaseCommand, AnErrorFileThatCannotBeWrittenCanBeGivenUp) {
  if (::geteuid() == 0) GTEST_SKIP() << "a read-only folder does not stop the superuser";
  // Both files are written before the folder is made read-only, since neither could be created
  // afterwards.
  testsupport::WriteFile(Work("C1.ERR"), "older\n");
  WriteResults("C1.ZOT", "GB REG1 P 1\nGQ 1\n");
  fs::permissions(root.GamsWork(), fs::perms::owner_read | fs::perms::owner_exec);
  // Retry makes a second attempt that fails in the same way, Cancel gives up the error file, and
  // OK closes the final message.
  prompt.Press(ui::Answer::Retry).Press(ui::Answer::Cancel).Press(ui::Answer::OK);
  runs::cmdHomeImportCase_Click(prompt, home, model.Model(), settings, selection, session, &launch, runState);
  // Restored before the first ASSERT, which would leave the test early and keep the folder from
  // being cleared away.
  fs::permissions(root.GamsWork(), fs::perms::owner_all);
  ASSERT_EQ(prompt.Messages().size(), 3u);
  EXPECT_TRUE(prompt.Messages()[0].text.starts_with("Error creating the error log : 75 ")) << prompt.Messages()[0].text;
  EXPECT_EQ(prompt.Messages()[1].text, prompt.Messages()[0].text);
  EXPECT_EQ(prompt.Messages()[0].buttons, ui::Buttons::RetryCancel);
  EXPECT_EQ(Last().buttons, ui::Buttons::OK) << "no error file to view";
  // The older file is untouched, although its own permissions were not changed: the new log needs
  // an entry in the folder, which is refused.
  EXPECT_EQ(testsupport::ReadFile(Work("C1.ERR")), "older\n");
  EXPECT_EQ(model.Status("C1"), 0);
  // Giving up the log does not undo the import: the one accepted line is stored and the case is
  // marked.
  EXPECT_EQ(model.Rows("C1").size(), 1u);
}

}  // namespace

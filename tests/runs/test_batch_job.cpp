// The batch job: the cases stored again, the run files and master files of a batch, the stochastic
// entry, a failure that leaves the database as before, and batches of the GAMS stand-in started
// and watched to their end.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "batch_test_model.h"
#include "platform/launcher/scripted_run_starter.h"
#include "platform/qtlauncher/qt_run_starter.h"
#include "platform/settings/user_settings.h"
#include "run_watcher_fixture.h"
#include "runs/batch_job.h"
#include "scenarios/scenario_dialog.h"
#include "support/environment.h"
#include "support/files.h"
#include "support/query_rows.h"
#include "support/table_digests.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ReadFile;
using testsupport::WriteFile;
using Strings = std::vector<std::string>;

// Path of an expected file in the source tree. The files there hold <ROOT> where a written file
// has the program root, so they are compared with what WorkFile returns.
fs::path Golden(const std::string& name) {
  return fs::path(testsupport::SourceFolder()) / "tests" / "runs" / "batch_golden" / name;
}

// Replaces from left to right and searches on behind the inserted text, so a replacement that
// contains the searched text is not replaced again. The searched text must not be empty: it would
// be found at each position and the loop would not end.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// Fixture for whole batch jobs on the batch test model. The case list lives in the watcher's run
// state, and the main window and batch window doubles point at the same state, so the job, the
// list commands and the watcher work on the same data.
class BatchJob : public ::testing::Test {
 protected:
  void SetUp() override {
    opened = runstest::OpenBatchWorld(prompt, model, root, watcher.State());
    // The window keeps a plain pointer into the opened model, so it must be set again whenever
    // opened is replaced.
    window.model = &TheModel();
    window.runState = batch.runState = &watcher.State();
    watcher.State().BatchWindow = &batch;
  }
  void List(const Strings& names) {
    runs::AddCasesToBatchList(prompt, TheModel(), Cases(), settings, names, std::nullopt);
  }
  database::OpenModel& TheModel() { return opened->Model(); }
  // The batch case list, which the watcher's run state holds.
  std::vector<runs::BatchCaseEntry>& Cases() { return watcher.State().BatchCases; }
  dao::Database& Db() { return opened->Db(); }
  Strings Column(const std::string& sql) { return testsupport::QueryColumn(Db(), sql); }
  // A run file with the program root written <ROOT>.
  std::string WorkFile(const std::string& name) {
    return ReplaceAll(ReadFile(root.GamsWork() / name), root.Root().string(), "<ROOT>");
  }
  const ui::Message& Last() { return prompt.Messages().back(); }

  testsupport::TempSettings settingsStore;
  testsupport::RunRoot root{"Batch Root"};
  core::Settings settings = ddtest::RunSettings(root);
  testsupport::ModelFixture model{{.years = {2010, 2020}, .resultsYears = {2010, 2020}}};
  // Declared after model, from which it is made, and therefore destroyed before it.
  std::unique_ptr<testsupport::HandedModel> opened;
  scenariotest::HomePageDouble home;
  services::Services services{.prompt = &prompt, .homePage = &home, .runWatcher = &watcher};
  runstest::EventLoopPrompt prompt;
  runstest::RecordingWindow window{prompt, settings, home};
  runstest::RecordingBatchWindow batch;
  // Takes the prompt and the window by name, so both are declared above it and outlive it.
  runs::RunWatcher watcher{prompt, window, runstest::kTestInterval};
  ddtest::RecordedProgress progress;
};

TEST_F(BatchJob, DoNotRunWritesTheGoldenFilesAndStartsNothing) {
  // One pass for each kind of run file. The job changes the database, so the second pass opens and
  // sets up the model anew instead of building on the first.
  for (const bool bat : {false, true}) {
    const std::string ext = bat ? "BAT" : "CMD";
    SCOPED_TRACE(ext);
    runs::cmdRemoveAllCases_Click(TheModel(), Cases());
    // The old model is let go first; a plain assignment would build the new one while the old one
    // was still open.
    opened.reset();
    opened = std::make_unique<testsupport::HandedModel>(model);
    runstest::SetUpBatchModel(prompt, TheModel());
    window.model = &TheModel();
    settings.RunFiles.RunModeIsBat = bat;
    // A fixed old date, so that the creation date of a case stored again can be told from the one
    // it had when it was listed.
    Db().Execute("UPDATE tblCases SET CreateDate = '2020-01-01 00:00:00'");
    List({"C1", "C2", "C3"});
    WriteFile(root.GamsWork() / "END_GAMS.7", "an earlier batch");
    launcher::ScriptedRunStarter starter;
    // The starter lives for one pass only, so services is pointed at the new one each time.
    services.runStarter = &starter;
    ASSERT_TRUE(runs::CreateAndSubmitBatchJob(services, TheModel(), Cases(), settings, opened->Selection(), true, progress));
    // The shell scripts are written in both modes, beside the CMD or BAT files. Some names are
    // wrapped in std::string because a braced list in a range loop needs elements of one type.
    for (const std::string& name : {"MASTER." + ext, std::string("MASTER.sh"), "ZORRUN1." + ext, "ZORRUN2." + ext,
                                    "ZORRUN3." + ext, std::string("ZORRUN1.sh"), std::string("ZORRUN2.sh"),
                                    std::string("ZORRUN3.sh"), std::string("C2.GEN")})
      EXPECT_EQ(WorkFile(name), ReadFile(Golden(name))) << name;
    // 1 + 3 x 8 + 1 lines and a TRADE copy line per scenario: C2 has two.
    const std::string master = WorkFile("MASTER." + ext);
    // The fixed part comes to 26 lines; the TRADE copies are one for C1, two for C2 and one for
    // C3, which makes 30.
    EXPECT_EQ(std::count(master.begin(), master.end(), '\n'), 30);
    // The number in a TRADE file name is the place of its run in the batch: S1+TRADE2.DDS belongs
    // to C2, the second run. BASE files end in DD, those of S1 in DDS.
    for (const char* file : {"C1.GEN", "C3.GEN", "BASE+TRADE1.DD", "BASE+TRADE2.DD", "S1+TRADE2.DDS", "BASE+TRADE3.DD"})
      EXPECT_TRUE(fs::exists(root.GamsWork() / file)) << file;
    // Status 4 is a case that waits for its run. In these patterns ? stands for one character and
    // * for any number of them.
    EXPECT_EQ(Column("SELECT CaseName || ' ' || Status FROM tblCases WHERE CaseName LIKE 'C?' ORDER BY 1"),
              (Strings{"C1 4", "C2 4", "C3 4"}));
    // Storing a case again removes its old results, while its scenarios, regions and milestone
    // years, checked next, must be there afterwards.
    EXPECT_EQ(Column("SELECT count(*) FROM tblTRESULTS WHERE CaseName = 'C1'"), Strings{"0"});
    EXPECT_EQ(Column("SELECT ScenarioName FROM tblCasesScenarios WHERE CaseName = 'C2' ORDER BY ScenarioOrder"),
              (Strings{"BASE", "S1"}));
    EXPECT_EQ(Column("SELECT Region FROM tblCasesRegions WHERE CaseName = 'C3' ORDER BY Region"),
              (Strings{"REGION1", "REGION2"}));
    EXPECT_EQ(Column("SELECT count(*) FROM tblCasesMilestoneYears WHERE CaseName = 'C2'"), Strings{"3"});
    // The list entry must take over the new creation date of the stored row; otherwise it would
    // still hold the date from the time it was listed.
    EXPECT_EQ(runs::BatchCaseList(Cases(), TheModel())[1].CreateDate.ToDate(),
              Db().Scalar("SELECT CreateDate FROM tblCases WHERE CaseName = 'C2'").ToDate());
    const scenarios::ListSnapshot cases = home.cases.Snapshot();
    ASSERT_EQ(cases.Size(), 3);
    EXPECT_EQ(cases.rows[1].key, "C2");
    EXPECT_EQ(cases.rows[1].Column(4), "Run Pending...");
    EXPECT_EQ(cases.rows[1].icon, 14);
    // The end marker of an earlier batch stays, because nothing is started here; a job that goes
    // on to the start removes such markers first.
    EXPECT_TRUE(fs::exists(root.GamsWork() / "END_GAMS.7"));
    EXPECT_TRUE(starter.Requests().empty());
    EXPECT_FALSE(watcher.PollingGams());
    EXPECT_TRUE(prompt.Messages().empty());
  }
}

TEST_F(BatchJob, AStochasticEntryStoresTheStemsCasesAndNoOthers) {
  // One listed case stands for its whole stem: the job stores STEM-001 to STEM-003, one for each
  // state of the world.
  List({"STEM-001"});
  ASSERT_TRUE(runs::CreateAndSubmitBatchJob(services, TheModel(), Cases(), settings, opened->Selection(), true, progress));
  // Nz turns a missing state into an empty text, hence the two blanks in the rows of STEM-1 and
  // STEM-HIGH. Those two only share the beginning of the name; they have no state and must keep
  // status 0.
  EXPECT_EQ(Column("SELECT CaseName || ' ' || Nz(StateOfWorld, '') || ' ' || Status FROM tblCases "
                   "WHERE CaseName LIKE 'STEM*' ORDER BY CaseName"),
            (Strings{"STEM-001 01 4", "STEM-002 02 4", "STEM-003 03 4", "STEM-1  0", "STEM-HIGH  0"}));
  // The results of the cases outside the stem survive, one row each, so the deletion must not go
  // by the name pattern alone.
  EXPECT_EQ(Column("SELECT CaseName || ' ' || count(*) FROM tblTRESULTS GROUP BY CaseName ORDER BY 1"),
            (Strings{"C1 1", "STEM-1 1", "STEM-HIGH 1"}));
  EXPECT_EQ(Column("SELECT count(*) FROM tblCasesScenarios WHERE CaseName IN ('STEM-1', 'STEM-HIGH')"), Strings{"2"});
  EXPECT_TRUE(fs::exists(root.GamsWork() / "STEM.GEN"));
  const std::string relay = WorkFile("ZORRUN1.CMD");
  // The run goes under the stem, not under the listed name STEM-001, and the STOCH argument at the
  // end of the line marks it as stochastic.
  EXPECT_NE(relay.find(" START STEM "), std::string::npos) << relay;
  EXPECT_TRUE(relay.ends_with(" STOCH\r\n")) << relay;
}

// The states of the world of a stochastic case can go after the case was made (its scenario no
// longer declares them): the batch then keeps the case as it is, says why it is not run, and runs
// the others.
TEST_F(BatchJob, AStochasticCaseWithoutStatesOfTheWorldIsKeptAndNotRun) {
  Db().Execute("DELETE FROM tblSETS WHERE ScenarioName = 'S1' AND Item IN ('W001', 'W002', 'W003')");
  const std::string stemCases = "SELECT CaseName || ' ' || Nz(StateOfWorld, '') || ' ' || Status FROM tblCases "
                                "WHERE CaseName LIKE 'STEM*' ORDER BY CaseName";
  // Taken before the job, so that the comparison at the end shows the rows of the stem neither
  // stored again nor given a new status.
  const Strings before = Column(stemCases);
  List({"C1", "STEM-001"});
  prompt.Press(ui::Answer::OK);
  ASSERT_TRUE(runs::CreateAndSubmitBatchJob(services, TheModel(), Cases(), settings, opened->Selection(), true, progress));
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(Last().text, "These cases are kept as they are and not run:\r\nSTEM-001: it is stochastic, but none of "
                         "its scenarios (BASE+S1) holds states of the world.");
  EXPECT_EQ(Column(stemCases), before);
  EXPECT_EQ(Column("SELECT Status FROM tblCases WHERE CaseName = 'C1'"), Strings{"4"});
  // C1 is the first run, so files numbered 2 would mean that the case left out had still been
  // given a place in the batch.
  EXPECT_FALSE(fs::exists(root.GamsWork() / "ZORRUN2.sh"));
  EXPECT_FALSE(fs::exists(root.GamsWork() / "STEM.GEN"));
}

// S1 renamed as the scenario dialog renames it: its rows and the cases that run it follow.
void RenameS1(ui::Prompt& prompt, database::OpenModel& model, const std::string& name) {
  scenarios::ScenarioDialogLogic dialog;
  dialog.BeforeShow(model, scenarios::ScenarioDialogMode::Edit, "S1", "");
  // A failed assertion ends only this helper, not the test that called it.
  ASSERT_TRUE(dialog.cmdOK_Click(prompt, {name, "S1 renamed", ""}).close);
}

TEST_F(BatchJob, AScenarioNameWithACommaAndAQuoteRunsUnderItsName) {
  // The quote would end an SQL text if it were not passed on properly, and the comma could split a
  // list of names; the name must come through the tables, the run control file and the file names
  // unchanged.
  RenameS1(prompt, TheModel(), "O'NEIL,X");
  List({"C2"});
  ASSERT_TRUE(runs::CreateAndSubmitBatchJob(services, TheModel(), Cases(), settings, opened->Selection(), true, progress));
  EXPECT_EQ(Column("SELECT ScenarioName FROM tblCasesScenarios WHERE CaseName = 'C2' ORDER BY ScenarioOrder"),
            (Strings{"BASE", "O'NEIL,X"}));
  const std::string gen = WorkFile("C2.GEN");
  // The region files come first, in scenario order, then the trade files in the same order, so
  // S1's data, under its new name, is read after that of BASE.
  EXPECT_NE(gen.find("$INCLUDE BASE+REGION1.DD\r\n$INCLUDE O'NEIL,X+REGION1.DDS\r\n$INCLUDE BASE+TRADE.DD\r\n"
                     "$INCLUDE O'NEIL,X+TRADE.DDS\r\n"),
            std::string::npos)
      << gen;
  // On disk the trade file carries the run number, TRADE1, while the run control file includes it
  // without one; the copy lines of the master file bridge the two names.
  for (const char* file : {"O'NEIL,X+REGION1.DDS", "O'NEIL,X+TRADE1.DDS"})
    EXPECT_TRUE(fs::exists(root.GamsWork() / file)) << file;
  EXPECT_TRUE(prompt.Messages().empty());
}

// A case whose scenario name cannot stand in the name of its files is kept as it is, and the
// others run.
TEST_F(BatchJob, AScenarioNameThatCannotNameAFileKeepsItsCaseFromTheBatch) {
  RenameS1(prompt, TheModel(), "POLICY A");
  // With an old date, storing C2 again would change the text compared below even if its status
  // came out the same.
  Db().Execute("UPDATE tblCases SET CreateDate = '2020-01-01 00:00:00'");
  const std::string c2 = "SELECT Status || ' ' || CreateDate FROM tblCases WHERE CaseName = 'C2'";
  const Strings before = Column(c2);
  List({"C1", "C2"});
  prompt.Press(ui::Answer::OK);
  ASSERT_TRUE(runs::CreateAndSubmitBatchJob(services, TheModel(), Cases(), settings, opened->Selection(), true, progress));
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(Last().text,
            "These cases are kept as they are and not run:\r\nC2: the name of scenario 'POLICY A' cannot stand in a "
            "GAMS file name: it holds a blank, a control character or one of the characters + \\ / : * ? \" < > |.");
  EXPECT_EQ(Column("SELECT Status FROM tblCases WHERE CaseName = 'C1'"), Strings{"4"});
  EXPECT_EQ(Column(c2), before);
  EXPECT_TRUE(fs::exists(root.GamsWork() / "C1.GEN"));
  EXPECT_FALSE(fs::exists(root.GamsWork() / "C2.GEN"));
  // Files of a scenario are named after the scenario and not the case, so the absence of C2.GEN
  // alone would not show that none was written.
  for (const fs::directory_entry& file : fs::directory_iterator(root.GamsWork()))
    EXPECT_EQ(file.path().filename().string().find("POLICY A"), std::string::npos) << file.path();
}

TEST_F(BatchJob, AFailedRunControlFileLeavesTheDatabaseAsBefore) {
  List({"C1", "C2", "C3"});
  // A folder in the place of C3.GEN makes the writing of that file fail, after the files of the
  // first two runs have been written.
  fs::create_directories(root.GamsWork() / "C3.GEN");
  Db().Execute("UPDATE tblCases SET CreateDate = '2020-01-01 00:00:00'");
  // Taken after the list and the dates are set up, so that any difference at the end comes from
  // the job.
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  launcher::ScriptedRunStarter starter;
  services.runStarter = &starter;
  // Two messages are expected; Last() is the closing one, in which the job names the step that
  // failed.
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK);
  EXPECT_FALSE(runs::CreateAndSubmitBatchJob(services, TheModel(), Cases(), settings, opened->Selection(), false, progress));
  EXPECT_EQ(Last().text, "Exiting frmBatchRun::CreateAndSubmitBatchJob because of error in CreateTIMESGenFile!");
  EXPECT_EQ(Last().icon, ui::Icon::Exclamation);
  EXPECT_EQ(testsupport::DigestTables(Db()), before);
  // Only the database is put back. The files of the runs before the failure stay in the folder,
  // while those of the third run and the master files, which come later, are not written.
  for (const char* file : {"ZORRUN1.CMD", "ZORRUN1.sh", "ZORRUN2.CMD", "ZORRUN2.sh"})
    EXPECT_TRUE(fs::exists(root.GamsWork() / file)) << file;
  for (const char* file : {"ZORRUN3.CMD", "MASTER.CMD", "MASTER.sh"})
    EXPECT_FALSE(fs::exists(root.GamsWork() / file)) << file;
  EXPECT_TRUE(starter.Requests().empty());
  EXPECT_FALSE(watcher.PollingGams());
  // The cases never reach the home page as pending, because the job failed before it got that far.
  EXPECT_EQ(home.cases.Snapshot().Size(), 0);
}

// A run of the batch whose rows TIMES would not read refuses the batch with that warning alone.
TEST_F(BatchJob, ARefusalOfTheRunFilesIsToldByItsOwnWarningAlone) {
  List({"C1", "C2"});
  // The row still holds a placeholder where a real item should stand. It is added after the cases
  // were listed, so the job itself has to find it when it writes the files.
  model.TimeIndependent({.region = "REGION1", .parameter = "PRC_ACTUNT", .items = {"PP1", "-", "<ProcPCG>"}}, 1.0)
      .Unit("REGION1", "PP1", "TACT", "PJ");
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  launcher::ScriptedRunStarter starter;
  services.runStarter = &starter;
  // A single answer is queued, and the comparison takes in all texts shown: the general closing
  // message of a failed job must not follow this warning.
  prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(runs::CreateAndSubmitBatchJob(services, TheModel(), Cases(), settings, opened->Selection(), false, progress));
  EXPECT_EQ(prompt.Texts(), Strings{"The files of the run C1 were not written: TIMES would not read labels of these "
                                    "rows.\nRows that still hold a placeholder: PRC_ACTUNT in region REGION1: "
                                    "PP1.<ProcPCG>."});
  EXPECT_EQ(testsupport::DigestTables(Db()), before);
  EXPECT_TRUE(starter.Requests().empty());
}

TEST_F(BatchJob, AStartFailureLeavesTheCasesPendingAndTheWatcherOff) {
  List({"C1"});
  // The marker is written in lower case here and must still be found and removed before the start.
  WriteFile(root.GamsWork() / "end_gams.4", "an earlier batch");
  launcher::ScriptedRunStarter starter;
  services.runStarter = &starter;
  // The scripted answer has no process and an error text, which the job shows to the user behind
  // its own first line.
  starter.Answer({.pid = 0, .error = "The program /bin/sh was not found."});
  prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(runs::CreateAndSubmitBatchJob(services, TheModel(), Cases(), settings, opened->Selection(), false, progress));
  EXPECT_EQ(Last().text, "Error occurred trying to run the batch file:\r\nThe program /bin/sh was not found.");
  EXPECT_EQ(Last().icon, ui::Icon::Critical);
  ASSERT_EQ(starter.Requests().size(), 1u);
  EXPECT_EQ(starter.Requests()[0].relayPath, (root.GamsWork() / "MASTER.sh").string());
  EXPECT_EQ(starter.Requests()[0].workingFolder, root.GamsWork().string());
  EXPECT_FALSE(fs::exists(root.GamsWork() / "end_gams.4"));
  EXPECT_FALSE(watcher.PollingGams());
  // The cases are stored before the start is tried, so a failed start does not undo them: they
  // stay at status 4 and are shown as pending.
  EXPECT_EQ(Column("SELECT Status FROM tblCases WHERE CaseName = 'C1'"), Strings{"4"});
  EXPECT_EQ(home.cases.Snapshot().rows.at(0).Column(4), "Run Pending...");
}

// Batches of the stand-in, started by the program's run starter and watched to their end.
class StandInBatch : public BatchJob {
 protected:
  void SetUp() override {
    // The base must come first: it opens the model and connects the watcher on which the rest
    // depends.
    BatchJob::SetUp();
    services.runStarter = &starter;
    settings::SaveSetting("Batch Run Option", "AutoRepairAndCompact", "False");
    // This mode applies to each run; a file that also names a run, such as FAKE_GAMS.C2.mode,
    // changes that run alone.
    WriteFile(root.GamsWork() / "FAKE_GAMS.mode", "ok");
  }
  bool WaitUntilOff() {
    // qWaitFor keeps handling events while it waits, so the watcher can go on polling; a plain
    // sleep would hold it up. The result is false if the batch has not ended after 20 seconds.
    return QTest::qWaitFor([this] { return !watcher.PollingGams(); }, 20000);
  }
  std::string Summary() { return ReadFile(root.Work() / "BatchRunSummary.log"); }
  launcher::QtRunStarter starter;
};

TEST_F(StandInBatch, RunsFollowOneAnotherAndAreImported) {
  List({"C1", "C2", "C3"});
  // Queued before the start, because the question comes during the wait, when the watcher finds
  // the batch finished.
  prompt.Press(ui::Answer::No);  // the summary log is not shown
  ASSERT_TRUE(runs::CreateAndSubmitBatchJob(services, TheModel(), Cases(), settings, opened->Selection(), false, progress));
  testsupport::RunGroup group(watcher.State().RunProcessGroup);
  EXPECT_TRUE(watcher.PollingGams());
  // Status 2 is a running case. The check comes before the wait, so the watcher has not yet had a
  // chance to move a case on to 0, its status after a good import.
  EXPECT_EQ(Column("SELECT Status FROM tblCases WHERE CaseName LIKE 'C?' ORDER BY CaseName"), (Strings{"2", "2", "2"}));
  EXPECT_EQ(home.cases.Snapshot().rows.at(0).Column(4), "GAMS Running...");
  // The watcher follows the batch as it was started, whatever becomes of the list.
  runs::cmdRemoveAllCases_Click(TheModel(), Cases());
  ASSERT_TRUE(WaitUntilOff());
  EXPECT_EQ(Column("SELECT CaseName || ' ' || Status FROM tblCases WHERE CaseName LIKE 'C?' ORDER BY 1"),
            (Strings{"C1 0", "C2 0", "C3 0"}));
  // The import leaves one REG_OBJ row for each region of a run: C1 and C2 have one, C3 has two,
  // which makes four.
  EXPECT_EQ(Column("SELECT CaseName || ' ' || Region FROM tblTIDRESULTS WHERE Parameter = 'REG_OBJ' ORDER BY 1"),
            (Strings{"C1 REGION1", "C2 REGION1", "C3 REGION1", "C3 REGION2"}));
  for (const char* marker : {"END_GAMS.1", "END_GAMS.2", "END_GAMS.3"})
    EXPECT_TRUE(fs::exists(root.GamsWork() / marker)) << marker;
  const std::string summary = Summary();
  for (const char* run : {"Finished run 1 of batch of 3 runs", "Finished run 2 of batch of 3 runs",
                          "Finished run 3 of batch of 3 runs", "Finished GAMS run C2 involving scenarios BASE+S1"})
    EXPECT_NE(summary.find(run), std::string::npos) << run << "\n" << summary;
  // The batch window must hear of the end of the batch once, not once for each run.
  EXPECT_EQ(batch.over, 1);
  // A search backwards from position 0 can match only at the start, so this checks how the message
  // begins and leaves the rest open.
  EXPECT_EQ(Last().text.rfind("Finished Batch Run involving 3 GAMS runs.", 0), 0u) << Last().text;
}

TEST_F(StandInBatch, ARunThatFailsLeavesItsLogAndTheOthersGoOn) {
  List({"C1", "C2", "C3"});
  // Only the second run fails; the others still follow the general mode file.
  WriteFile(root.GamsWork() / "FAKE_GAMS.C2.mode", "error");
  prompt.Press(ui::Answer::No);
  ASSERT_TRUE(runs::CreateAndSubmitBatchJob(services, TheModel(), Cases(), settings, opened->Selection(), false, progress));
  testsupport::RunGroup group(watcher.State().RunProcessGroup);
  ASSERT_TRUE(WaitUntilOff());
  // The log is numbered by the place of the run in the batch, so C2 gives BATCH2.LOG. A run that
  // ends well leaves none.
  const fs::path log = root.Work() / "BATCH2.LOG";
  EXPECT_TRUE(fs::exists(log));
  EXPECT_FALSE(fs::exists(root.Work() / "BATCH1.LOG"));
  // Status 3 marks the failed case, while the runs before and after it end at 0 as usual.
  EXPECT_EQ(Column("SELECT CaseName || ' ' || Status FROM tblCases WHERE CaseName LIKE 'C?' ORDER BY 1"),
            (Strings{"C1 0", "C2 3", "C3 0"}));
  // Nothing of the failed run may be imported, so C2 has no row here.
  EXPECT_EQ(Column("SELECT DISTINCT CaseName FROM tblTIDRESULTS WHERE Parameter = 'REG_OBJ' ORDER BY 1"),
            (Strings{"C1", "C3"}));
  EXPECT_NE(Summary().find("Run failed - see file " + log.string() + " for details."), std::string::npos) << Summary();
}

}  // namespace

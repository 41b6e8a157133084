// The run launch: the refusals before anything is written, the files and records of a launch, the
// editor's outcomes, failures and cancels that roll the database back, and runs of the GAMS
// stand-in started and watched to their end.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>

#include "launch_fixture.h"
#include "platform/launcher/scripted_run_starter.h"
#include "platform/launcher/shell_word.h"
#include "platform/qtlauncher/qt_run_starter.h"
#include "platform/settings/user_settings.h"
#include "runs/stop_watching.h"

namespace {

namespace fs = std::filesystem;
using runstest::LaunchTest;
using testsupport::QueryRows;
using testsupport::ReadFile;
using testsupport::WriteFile;
using Strings = std::vector<std::string>;

// The case tables as rows, to tell that a stop left the database as it was.
std::vector<testsupport::TextRow> CaseTables(dao::Database& db) {
  std::vector<testsupport::TextRow> rows;
  // Each list is sorted, so two snapshots compare equal whatever order the rows are stored in. The
  // case items are only counted, so a changed item with an unchanged count would not show.
  for (const char* sql : {"SELECT CaseName, Status, Description FROM tblCases ORDER BY CaseName",
                          "SELECT CaseName, ScenarioName FROM tblCasesScenarios ORDER BY 1, 2",
                          "SELECT CaseName, Region FROM tblCasesRegions ORDER BY 1, 2",
                          "SELECT CaseName, MilestoneYear FROM tblCasesMilestoneYears ORDER BY 1, 2",
                          "SELECT count(*) FROM tblCasesItems"})
    for (testsupport::TextRow& row : QueryRows(db, sql)) rows.push_back(std::move(row));
  return rows;
}

// Where a test here plugs in a run starter, it is the scripted one, whose recorded requests tell
// whether a start was attempted.
class RunLaunch : public LaunchTest {};

// DoNotRun stops the launch just before the start: the files, the case with its scenarios, regions
// and items, and the remembered options are all there, but the starter has no request and the
// watcher is off.
TEST_F(RunLaunch, GenerateFilesDoNotRunWritesEverythingAndStartsNothing) {
  launcher::ScriptedRunStarter starter;
  services.runStarter = &starter;
  // Leftovers of an earlier run: END_GAMS must still be present after the launch, while runrpt.inc
  // must be gone.
  WriteFile(root.GamsWork() / "END_GAMS", "an earlier run");
  WriteFile(root.GamsWork() / "runrpt.inc", "an earlier report file");
  state.DoNotRun = true;
  ASSERT_TRUE(Launch());
  for (const char* file : {"RUN1.GEN", "ZORRUN.CMD", "ZORRUN.sh", "BASE+REGION1.DD", "BASE+REGION2.DD",
                           "S1+REGION1.DDS", "S1+REGION2.DDS", "RUN1_TS.DDS", "RUN1.VDT", "END_GAMS"})
    EXPECT_TRUE(fs::exists(root.GamsWork() / file)) << file;
  EXPECT_FALSE(fs::exists(root.GamsWork() / "runrpt.inc"));
  // Status 4 is what the case list shows as "Run Pending...".
  EXPECT_EQ(Column("SELECT Status FROM tblCases WHERE CaseName = 'RUN1'"), Strings{"4"});
  EXPECT_EQ(Column("SELECT ScenarioName FROM tblCasesScenarios WHERE CaseName = 'RUN1' ORDER BY ScenarioOrder"),
            (Strings{"BASE", "S1"}));
  EXPECT_EQ(Column("SELECT Region FROM tblCasesRegions WHERE CaseName = 'RUN1' ORDER BY Region"),
            (Strings{"REGION1", "REGION2"}));
  // This compares texts, not numbers, which is enough here: a count other than 0 starts with a
  // digit from 1 to 9 and so sorts after "0".
  EXPECT_GT(Column("SELECT count(*) FROM tblCasesItems WHERE CaseName = 'RUN1'"), Strings{"0"});
  const scenarios::ListSnapshot cases = home.cases.Snapshot();
  // An ASSERT, because rows[0] is read next and must exist.
  ASSERT_EQ(cases.Size(), 1);
  EXPECT_EQ(cases.rows[0].Column(4), "Run Pending...");
  EXPECT_EQ(cases.rows[0].icon, 14);
  EXPECT_TRUE(starter.Requests().empty());
  EXPECT_FALSE(watcher.PollingGams());
  EXPECT_EQ(settings::GetSetting("Run Model Option", "RegenerateBaseDD"), "True");
  EXPECT_EQ(settings::GetSetting("Run Model Option", "GamsRestartModeOption"), "0");
  EXPECT_TRUE(prompt.Messages().empty());
}

// Both switches are needed. The first two rounds set one each and must not fill anything; the
// third sets both and must fill once, with the regions of the run.
TEST_F(RunLaunch, TheDerivedEmissionsAreFilledOnlyWithTheRunOptionAndTheProgramSwitchOn) {
  std::vector<Strings> fills;
  fillDerivedEmissions = [&fills](const Strings& regions) { fills.push_back(regions); };
  struct Case {
    bool option, enabled;
  };
  state.DoNotRun = true;
  int run = 0;
  for (const Case c : {Case{true, false}, Case{false, true}, Case{true, true}}) {
    // A new name each round, RUN1 to RUN3, so that no round finds the case of the one before and
    // asks about overwriting it.
    state.Name = "RUN" + std::to_string(++run);
    state.OptionFlags[static_cast<size_t>(runs::RunOption::DerivedEmissionsInDDFile)] = c.option;
    TheModel().DerivedEmissionsEnabled = c.enabled;
    ASSERT_TRUE(Launch()) << state.Name;
    // The list of fills is not cleared between rounds. The expected count still fits, because only
    // the last round adds to it.
    EXPECT_EQ(fills.size(), c.option && c.enabled ? 1U : 0U) << state.Name;
  }
  EXPECT_EQ(fills.front(), (Strings{"REGION1", "REGION2"}));
}

// One way to have a launch refused: the change that provokes it, the answers to the prompts, the
// text of the first message, and the calls the dialog must receive, in order. No calls means that
// the refusal leads the user to no particular field.
struct Refusal {
  const char* name;
  std::function<void(runs::RunDialogState&, dao::Database&)> change;
  std::vector<ui::Answer> answers;  // the refusal's message first
  std::string message;
  Strings dialogCalls;
};

// Runs the refusals one after another against the same database. The dialog state is restored for
// each row, but what a row writes to the database stays for the rows after it, so their order
// matters.
void ExpectRefusals(dao::Database& db, runs::RunDialogState& state, const std::vector<Refusal>& refusals,
                    const std::function<bool()>& launch, runstest::EventLoopPrompt& prompt,
                    runstest::ScriptedDialog& dialog, const fs::path& work) {
  const runs::RunDialogState loaded = state;
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.name);
    state = loaded;
    refusal.change(state, db);
    // Taken after the change, since a change may itself insert a case; only what the launch does
    // is to be compared.
    const auto before = CaseTables(db);
    prompt.Clear();
    dialog.calls.clear();
    for (ui::Answer answer : refusal.answers) prompt.Press(answer);
    EXPECT_FALSE(launch());
    // An ASSERT, as front() needs a message. A failure here leaves the helper, so the remaining
    // rows are not run.
    ASSERT_FALSE(prompt.Messages().empty());
    EXPECT_EQ(prompt.Messages().front().text, refusal.message);
    EXPECT_EQ(dialog.calls, refusal.dialogCalls);
    EXPECT_EQ(CaseTables(db), before);
    // The work folder may hold the save folder, but no file of the run.
    EXPECT_TRUE(testsupport::FilesIn(work).empty() || testsupport::FilesIn(work) == std::set<std::string>{"gamssave"});
  }
}

TEST_F(RunLaunch, RefusalsWriteNothing) {
  const ui::Answer OK = ui::Answer::OK, No = ui::Answer::No;
  // The ending of the messages in restart mode 1. In mode 2 the messages end differently and the
  // dialog is sent to its restart file instead.
  const std::string restartAdvice = "\r\n\r\nSelect a different Basis Restart option button.";
  // The names 2020 and 1E5 are both refused as numeric, the second because it reads as a number
  // with an exponent.
  const std::vector<Refusal> refusals = {
      {"2020", [](auto& s, auto&) { s.Name = "2020"; }, {OK},
       "A Run Name that comprises only numeric characters is not allowed! Please change the Run Name.", {"name"}},
      {"1E5", [](auto& s, auto&) { s.Name = "1E5"; }, {OK},
       "A Run Name that comprises only numeric characters is not allowed! Please change the Run Name.", {"name"}},
      {"a run name that leaves the work folder", [](auto& s, auto&) { s.Name = "../R"; }, {OK},
       "This run cannot be made, because the run name '../R' cannot stand in a GAMS file name: it holds a blank, a "
       "control character or one of the characters + \\ / : * ? \" < > |. Change the run name.",
       {"name"}},
      {"no milestone years", [](auto& s, auto&) { s.RunMilestoneYears.clear(); }, {OK},
       "You must have Milestone Years, and associated B and E specified!", {"milestone years"}},
      {"no region", [](auto& s, auto&) { s.RunRegions.clear(); }, {OK},
       "You must have at least one internal region specified!", {"regions"}},
      {"a scenario name that cannot name a file", [](auto& s, auto&) { s.Scenarios.Append({.name = "S/2"}); }, {OK},
       "This run cannot be made, because the name of scenario 'S/2' cannot stand in a GAMS file name: it holds a "
       "blank, a control character or one of the characters + \\ / : * ? \" < > |. Rename the scenario, or take it "
       "out of the run.",
       {"scenarios"}},
      {"stochastic variant without states of world", [](auto& s, auto&) { s.ModelDesc = "Standard TIMES+Stochastic"; }, {OK},
       "You selected a stochastic model variant, but none of the selected scenarios contains stochastic data!\r\n"
       "Either select a non-stochastic model variant, or add a scenario that contains stochastic data.",
       {"scenarios"}},
      {"placeholder rows answered No",
       [](auto&, dao::Database& db) {
         // One row in S1 with the placeholder in Item2, which the question counts as 0 TS and 1
         // TID records.
         db.Execute("INSERT INTO tblTIDDATA (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, "
                    "Parameter, Value) VALUES ('REGION2', '-', 'PP2', '-none-', '-', '-', '-', '-', 'S1', 'PRC_CAPACT', 1)");
       },
       {No},
       "There are records in Scenario(s) 'BASE','S1' and Region(s) 'REGION1','REGION2' that contain the place holder "
       "'-none-' as follows:\r\n\r\n    0 TS record(s)\r\n    1 TID record(s)\r\n\r\nYou may proceed, and these "
       "records will not be written to the GAMS data dictionary. \r\nDo you wish to proceed?",
       {}},
      {"default restart file empty",
       [](auto& s, auto& db) {
         // The placeholder row of the case before is still in the database, and its question would
         // come ahead of the restart file's message here and in the rows below.
         db.Execute("DELETE FROM tblTIDDATA WHERE Item2 = '-none-'");
         s.BasisRestartMode = 1;
         // A text of blanks counts as no file.
         s.RestartFile.text = "  ";
       },
       {OK}, "You have not specified a GAMS Restart File." + restartAdvice, {}},
      {"default restart file missing",
       [](auto& s, auto&) {
         s.BasisRestartMode = 1;
         s.RestartFile.text = "/nowhere/base.gdx";
       },
       {OK}, "The GAMS Restart File '/nowhere/base.gdx' does not exist." + restartAdvice, {}},
      {"user restart file empty",
       [](auto& s, auto&) {
         // The same empty file as in mode 1, but here the refusal calls the dialog for a restart
         // file.
         s.BasisRestartMode = 2;
         s.RestartFile.text = "";
       },
       {OK},
       "You have not specified a GAMS Restart File.\r\n\r\nThe [Modify...] button will be automatically clicked to "
       "enable you to select a valid GAMS Restart File.",
       {"restart file"}},
      {"user restart file missing",
       [](auto& s, auto&) {
         s.BasisRestartMode = 2;
         s.RestartFile.text = "/nowhere/base.gdx";
       },
       {OK},
       "The GAMS Restart File '/nowhere/base.gdx' does not exist.\r\n\r\nThe [Modify...] button will be "
       "automatically clicked to enable you to select a valid GAMS Restart File.",
       {"restart file"}},
      {"an existing case answered No",
       [](auto&, dao::Database& db) {
         // Stands last because the case stays in the database: a later row that got past the other
         // checks would meet the overwrite question.
         db.Execute("INSERT INTO tblCases (CaseName, Description, ModelDesc, Status) VALUES ('RUN1', 'Old', 'TIMES', 0)");
       },
       {No}, "Overwrite existing case RUN1?", {"name"}},
  };
  ExpectRefusals(Db(), state, refusals, [this] { return Launch(); }, prompt, dialog, root.GamsWork());
}

// The user agrees to overwrite RUN1 and then aborts in the editor. By then the old case has been
// given up, so it must come back whole, in the tables and in the list.
TEST_F(RunLaunch, EditorAbortLeavesTheDatabaseAsBeforeOk) {
  Db().Execute("INSERT INTO tblCases (CaseName, Description, ModelDesc, Status) VALUES ('RUN1', 'Old', 'TIMES', 0)");
  home.cases.AddRow(scenariotest::CaseRow("RUN1", "Imported...", 12));
  const auto before = CaseTables(Db());
  state.EditGams = true;
  editorAnswers = {runs::GenEditorDecision::Begin(false).Aborted()};
  // Answers the overwrite question, which comes before the editor opens.
  prompt.Press(ui::Answer::Yes);
  EXPECT_FALSE(Launch());
  EXPECT_EQ(edited, Strings{"RUN1.GEN"});
  EXPECT_EQ(CaseTables(Db()), before);
  EXPECT_EQ(home.cases.Snapshot().rows.at(0).Column(4), "Imported...");
  // The rollback covers the database and not the files: the GEN file that was edited stays. The
  // start script is absent, as the abort comes before it is written.
  EXPECT_TRUE(fs::exists(root.GamsWork() / "RUN1.GEN"));
  EXPECT_FALSE(fs::exists(root.GamsWork() / "ZORRUN.sh"));
}

// The first launch lacks RUNRPT.INC in the source folder and is refused without storing a case.
// The second finds it, copies it to the work folder and opens it in the editor.
TEST_F(RunLaunch, TheReportDirectivesFileOfTheOtherFamilyIsCopiedAndEdited) {
  launcher::ScriptedRunStarter starter;
  services.runStarter = &starter;
  state.EditRunRptInc = true;
  state.DoNotRun = true;
  prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(Launch());
  EXPECT_EQ(Last().text, "Your Report Directives File RUNRPT.INCis missing from the current Gams Source folder "
                         "Gams_SrcTI. Check your current File Location settings. If unable to resolve problem, "
                         "contact Veltrane!");
  EXPECT_TRUE(Column("SELECT CaseName FROM tblCases").empty());

  WriteFile(root.GamsSource() / "RUNRPT.INC", "report directives");
  // No answer is queued for this launch: DoNotRun is already set, so the editor's decision not to
  // start contradicts nothing and needs no question.
  editorAnswers = {runs::GenEditorDecision::DoNotStartRun()};
  EXPECT_TRUE(Launch());
  EXPECT_EQ(edited, Strings{"RUNRPT.INC"});
  EXPECT_EQ(ReadFile(root.GamsWork() / "RUNRPT.INC"), "report directives");
}

// Here DoNotRun is not set, so the editor's decision goes against what was asked for and the
// launch asks once more. No still counts as a successful launch: it returns true, with the case
// stored as pending and nothing started.
TEST_F(RunLaunch, CloseAndDoNotRunAnsweredNoKeepsTheRunPending) {
  launcher::ScriptedRunStarter starter;
  services.runStarter = &starter;
  state.EditGams = true;
  editorAnswers = {runs::GenEditorDecision::DoNotStartRun()};
  prompt.Press(ui::Answer::No);
  ASSERT_TRUE(Launch());
  EXPECT_EQ(Last().text,
            "You previously indicated that you wanted to carry out a model run, but have just indicated differently. "
            "Do you wish to carry out a model run?");
  EXPECT_EQ(Last().buttons, ui::Buttons::YesNo);
  EXPECT_EQ(Column("SELECT Status FROM tblCases WHERE CaseName = 'RUN1'"), Strings{"4"});
  EXPECT_EQ(home.cases.Snapshot().rows.at(0).Column(4), "Run Pending...");
  EXPECT_TRUE(starter.Requests().empty());
  EXPECT_FALSE(watcher.PollingGams());
}

// A run whose rows TIMES would not read is refused with the warning that names them, and that
// warning alone: nothing is stored, no file written.
TEST_F(RunLaunch, ARefusalOfTheRunFilesIsToldByItsOwnWarningAlone) {
  // The common start of the three warnings; each case adds the line that names its own rows.
  const std::string refused = "The files of the run RUN1 were not written: TIMES would not read labels of these rows.\n";
  const struct {
    const char* what;
    std::function<void(testsupport::ModelFixture&)> change;
    std::string warning;
  } cases[] = {
      // The case's cleanup keeps PP1's activity unit for the later cases.
      {"a placeholder left in a row",
       [](testsupport::ModelFixture& m) {
         // PP1 gets its activity unit, so that the placeholder <ProcPCG> is the only thing wrong
         // with the row.
         m.Unit("REGION1", "PP1", "TACT", "PJ")
             .TimeIndependent({.region = "REGION1", .parameter = "PRC_ACTUNT", .items = {"PP1", "-", "<ProcPCG>"}}, 1.0);
       },
       refused + "Rows that still hold a placeholder: PRC_ACTUNT in region REGION1: PP1.<ProcPCG>."},
      {"an item without its unit",
       [](testsupport::ModelFixture& m) {
         // PP2 has no TACT unit in REGION2, and the warning names that missing unit beside the
         // item.
         m.TimeIndependent({.region = "REGION2", .parameter = "PRC_ACTUNT", .items = {"PP2", "-", "NRG"}}, 1.0);
       },
       refused + "Items without the unit that their rows name: PP2 in region REGION2 (TACT)."},
      {"no money unit",
       [](testsupport::ModelFixture& m) {
         // The money unit is taken out of both tables and is not put back by the cleanup, so this
         // case has to stay last.
         m.Db().Execute("DELETE FROM tblITEMSUNITS WHERE UnitComponent = 'MONY'");
         m.Db().Execute("DELETE FROM tblUNITGROUPS WHERE UnitComponent = 'MONY'");
         m.TimeSeries({.region = "REGION1", .parameter = "ACT_COST", .items = {"PP1"}}, {0.5});
       },
       refused + "Parameters whose currency is the money unit (a unit of MONY), which the model lacks: ACT_COST."},
  };
  // One snapshot serves all the cases, since a refused run must leave the case tables as they were
  // before the first.
  const auto before = CaseTables(Db());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.change(model);
    prompt.Clear();
    dialog.calls.clear();
    prompt.Press(ui::Answer::OK);
    EXPECT_FALSE(Launch());
    // Compares the whole list of texts, so a second message after the warning would fail the test.
    EXPECT_EQ(prompt.Texts(), Strings{c.warning});
    EXPECT_EQ(dialog.calls, Strings{"files refused"});
    EXPECT_EQ(CaseTables(Db()), before);
    EXPECT_EQ(WorkFiles(), std::set<std::string>{"gamssave"});
    // Takes away the row of this case; otherwise the next launch would be refused for it as well,
    // and its warning would name more than its own rows.
    Db().Execute("DELETE FROM tblTIDDATA WHERE Parameter = 'PRC_ACTUNT'");
  }
}

// A cancel and a failed write end alike: the launch returns false with the same critical message,
// and the database is as it was before OK.
TEST_F(RunLaunch, AWriterFailureOrACancelRollsBack) {
  const std::string ddFailure =
      "Exiting frmGams::cmdOK_Click because of unexpected error in modRunModelUtils::CreateDDSFilesNew!";
  Db().Execute("INSERT INTO tblCases (CaseName, Description, ModelDesc, Status) VALUES ('RUN1', 'Old', 'TIMES', 0)");
  const auto before = CaseTables(Db());

  // Cancels the first time the progress is asked.
  progress.cancelWhen = [](const Strings&) { return true; };
  // Yes to overwriting the old RUN1, then OK to the failure message.
  prompt.Press(ui::Answer::Yes).Press(ui::Answer::OK);
  EXPECT_FALSE(Launch());
  EXPECT_EQ(Last().text, ddFailure);
  EXPECT_EQ(Last().icon, ui::Icon::Critical);
  EXPECT_EQ(CaseTables(Db()), before);

  // A work folder that cannot be written: the writer's own warning, then the launch's.
  progress.cancelWhen = {};
  // Without the old case there is no overwrite question, so the two answers below go to the two
  // warnings.
  Db().Execute("DELETE FROM tblCases WHERE CaseName = 'RUN1'");
  fs::remove_all(root.GamsWork());
  // A plain file under the folder's name makes every attempt to create a file inside it fail.
  WriteFile(root.GamsWork(), "a file where the work folder should be");
  prompt.Clear();
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK);
  EXPECT_FALSE(Launch());
  EXPECT_EQ(Last().text, ddFailure);
  EXPECT_TRUE(Column("SELECT CaseName FROM tblCases").empty());

  // A second OK asks about no case of the first.
  fs::remove(root.GamsWork());
  // The save folder lies inside the work folder, so this one call makes both again.
  fs::create_directories(root.GamsSave());
  prompt.Clear();
  state.DoNotRun = true;
  EXPECT_TRUE(Launch());
  // An overwrite question here would mean that the failed launch had left its RUN1 behind.
  EXPECT_TRUE(prompt.Messages().empty());
}

// Runs of the stand-in, started by the program's run starter and watched to their end.
class StandInRun : public LaunchTest {
 protected:
  void SetUp() override {
    LaunchTest::SetUp();
    // Set after the base class has prepared the services. They hold only a pointer; the starter
    // itself belongs to this fixture.
    services.runStarter = &starter;
  }
  void Mode(const std::string& mode) { WriteFile(root.GamsWork() / "FAKE_GAMS.mode", mode); }
  // Runs the event loop while it waits, so the watcher can do its polling. It gives up after 10
  // seconds and returns false, which the callers turn into a failed test.
  bool WaitUntilOff() {
    return QTest::qWaitFor([this] { return !watcher.PollingGams(); }, 10000);
  }
  launcher::QtRunStarter starter;
};

// The whole path: the launch starts the process, the watcher sees it end, the results are
// imported, and the case goes to status 0.
TEST_F(StandInRun, AnOrdinaryRunIsStartedWatchedAndImported) {
  Mode("ok");
  // The message at the end appears while the event loop runs in WaitUntilOff, so its answer has to
  // be queued beforehand.
  prompt.Press(ui::Answer::OK);
  ASSERT_TRUE(Launch());
  testsupport::RunGroup group(watcher.State().RunProcessGroup);
  EXPECT_TRUE(watcher.PollingGams());
  EXPECT_EQ(watcher.State().RunCaseName, "RUN1");
  ASSERT_TRUE(WaitUntilOff());
  EXPECT_EQ(Column("SELECT Status FROM tblCases WHERE CaseName = 'RUN1'"), Strings{"0"});
  EXPECT_EQ(Column("SELECT Region FROM tblTIDRESULTS WHERE CaseName = 'RUN1' AND Parameter = 'REG_OBJ' ORDER BY Region"),
            (Strings{"REGION1", "REGION2"}));
  // Searching backwards from position 0 can match only at the start, so this checks that the text
  // begins with the phrase.
  EXPECT_EQ(Last().text.rfind("Finished GAMS run RUN1\r\n*** Status: Normal completion", 0), 0u) << Last().text;
  const std::string save = (root.GamsSave() / "run1.gdx").string();
  EXPECT_EQ(ReadFile(root.GamsWork() / "ZOR_RUN.calls"),
            launcher::ShellWord(root.GamsSource().string()) + " 'START' 'RUN1' " +
                launcher::ShellWord(root.GamsSave().string()) + " " + launcher::ShellWord(save) + " '' ''\n");
  EXPECT_TRUE(fs::exists(root.GamsWork() / "END_GAMS"));
}

TEST_F(StandInRun, TheRunsEndByMode) {
  struct Case {
    const char* mode;
    std::string status;
    std::string endMessage;  // the start of the last message
    bool imported;
    bool errorFile;
  };
  // An error or an infeasible model gives status 3 and no import. In badlines the results are
  // imported and an error file is left as well. In nozot the run completes normally but there is
  // nothing to import, so the status is 1.
  const Case cases[] = {
      {"error", "3", "Finished GAMS run RUN1\r\n*** Error detected", false, false},
      {"infeasible", "3", "Finished GAMS run RUN1\r\n** Model status: INFEASIBLE **", false, false},
      {"badlines", "0", "Finished GAMS run RUN1\r\n*** Status: Normal completion", true, true},
      {"nozot", "1", "Finished GAMS run RUN1\r\n*** Status: Normal completion", false, false},
  };
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    Mode(c.mode);
    prompt.Clear();
    // The overwrite question comes before the run and the end message after it, so the answers are
    // queued in that order.
    if (!first) prompt.Press(ui::Answer::Yes);  // the case of the run before is overwritten
    first = false;
    // With an error file the end message asks whether to view it, which takes a No instead of an
    // OK.
    prompt.Press(c.errorFile ? ui::Answer::No : ui::Answer::OK);
    const bool launched = Launch();
    // Made before the launch is asserted, so that a failed check already leaves the test with the
    // process group in hand.
    testsupport::RunGroup group(watcher.State().RunProcessGroup);
    ASSERT_TRUE(launched);
    ASSERT_TRUE(WaitUntilOff());
    EXPECT_EQ(Column("SELECT Status FROM tblCases WHERE CaseName = 'RUN1'"), Strings{c.status});
    // In the last round this also shows that overwriting removed the results imported by badlines,
    // since nozot must end with none.
    EXPECT_EQ(Column("SELECT count(*) FROM tblTIDRESULTS WHERE CaseName = 'RUN1'") != Strings{"0"}, c.imported);
    EXPECT_EQ(fs::exists(root.GamsWork() / "RUN1.ERR"), c.errorFile);
    const std::string& end = Last().text;
    EXPECT_EQ(end.rfind(c.endMessage, 0), 0u) << end;
    if (c.errorFile) {
      EXPECT_NE(end.find("View error log file(s)?"), std::string::npos) << end;
      // The work folder is shared by the rounds; left in place, the file would fail the next
      // round's check that there is none.
      fs::remove(root.GamsWork() / "RUN1.ERR");
    }
    if (std::string(c.mode) == "nozot") {
      EXPECT_NE(end.find("Import not attempted."), std::string::npos) << end;
    }
  }
}

// The start is the last step, so its failure does not roll back: the case stays as pending and the
// files stay in the work folder, unlike after a writer's failure. Only the return value, the
// message and the idle watcher tell that nothing runs.
TEST_F(StandInRun, AStartFailureLeavesTheRunPendingAndTheWatcherOff) {
  settings::SaveSetting("File Locations", "TerminalCommand", "/nowhere/terminal -e");
  prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(Launch());
  EXPECT_EQ(Last().text, "Error occurred trying to run the batch file:\r\nThe program /nowhere/terminal was not found.");
  EXPECT_EQ(Last().icon, ui::Icon::Critical);
  EXPECT_FALSE(watcher.PollingGams());
  EXPECT_EQ(Column("SELECT Status FROM tblCases WHERE CaseName = 'RUN1'"), Strings{"4"});
  EXPECT_EQ(home.cases.Snapshot().rows.at(0).Column(4), "Run Pending...");
  EXPECT_TRUE(fs::exists(root.GamsWork() / "RUN1.GEN"));
}

// Without the end marker the watcher cannot tell that the run is over and goes on polling. Only
// the user's Yes to the stop question ends it, and the case then has status 2.
TEST_F(StandInRun, ARunWithoutMarkerIsWatchedUntilStopped) {
  Mode("nomarker");
  ASSERT_TRUE(Launch());
  testsupport::RunGroup group(watcher.State().RunProcessGroup);
  // Lets the event loop run for 300 ms, so the watcher has a chance to stop by mistake before the
  // check.
  QTest::qWait(300);
  EXPECT_TRUE(watcher.PollingGams());
  prompt.Press(ui::Answer::Yes);
  EXPECT_TRUE(runs::AskToStopWatchedRun(prompt, watcher));
  EXPECT_FALSE(watcher.PollingGams());
  EXPECT_EQ(Column("SELECT Status FROM tblCases WHERE CaseName = 'RUN1'"), Strings{"2"});
}

// A rule-based constraint UCPP in REGION1 over the items filter FPP (the process PP1), its rule
// row in S1 and its right-hand side in BASE.
class RuleBasedRun : public StandInRun {
 protected:
  void Build(testsupport::ModelFixture& fixture) override {
    fixture.Item("REGION1", "C", "UCPP", 8193, "Power plant activity");
    // The filter stands under region '-', not under REGION1, and its single cell holds the
    // condition = "PP1".
    fixture.Db().Execute("INSERT INTO tblItemsFilters (Region, Item, Component, Description, FilterFlags) "
                         "VALUES ('-', 'FPP', '1', 'Power plants', 1)");
    fixture.Db().Execute("INSERT INTO tblItemsFiltersCells (Region, Item, Row, Col, Included, Text) "
                         "VALUES ('-', 'FPP', 1, 1, 1, '= \"PP1\"')");
    // The rule row carries the filter FPP where an ordinary row would name a process; the launch
    // has to expand it. The right-hand side is an ordinary row that names no scenario and so
    // belongs to BASE.
    fixture.TimeSeries({.region = "REGION1", .parameter = "UCRULE_ACT", .items = {"UCPP", "-", "FPP", "ANNUAL", "-", "LHS"},
                        .scenario = "S1"},
                       {1, 1})
        .TimeIndependent({.region = "REGION1", .parameter = "UC__RHS", .items = {"UCPP", "-", "-", "-", "-", "UP"}}, 100);
  }
};

// Each region gets its own rules file, even one without rules: REGION2's holds a single remark.
TEST_F(RuleBasedRun, TheRulesFileHoldsTheExpandedRowsAndTheRunIsImported) {
  Mode("ok");
  prompt.Press(ui::Answer::OK);
  ASSERT_TRUE(Launch());
  testsupport::RunGroup group(watcher.State().RunProcessGroup);
  ASSERT_TRUE(WaitUntilOff());
  const std::string rules = ReadFile(root.GamsWork() / "RUN1_RULES+REGION1.DDS");
  EXPECT_NE(rules.find("PARAMETER UC_ACT /"), std::string::npos) << rules;
  // The process name shows that the filter was expanded; the rule itself names only FPP.
  EXPECT_NE(rules.find(".'PP1'"), std::string::npos) << rules;
  EXPECT_NE(rules.find("PARAMETER UC_RHS /"), std::string::npos) << rules;
  EXPECT_EQ(ReadFile(root.GamsWork() / "RUN1_RULES+REGION2.DDS"),
            "* There are no Rule-based constraints for region REGION2\r\n");
  EXPECT_EQ(Column("SELECT Status FROM tblCases WHERE CaseName = 'RUN1'"), Strings{"0"});
  EXPECT_EQ(Last().text.rfind("Finished GAMS run RUN1\r\n*** Status: Normal completion", 0), 0u) << Last().text;
}

// BASE and S1 with the states of world W001 to W003 in S1, and an unrelated case RUNA-OLD.
class StochasticLaunch : public StandInRun {
 protected:
  void Build(testsupport::ModelFixture& fixture) override {
    // The states belong to S1, so a run that includes S1 contains stochastic data.
    for (const char* world : {"W001", "W002", "W003"}) fixture.Item("_GLOBAL", "S", world, 0, "State", "S1");
    // A region's objective per state of world: the state at word 1, the region at word 2.
    fixture.Db().Execute("INSERT INTO tblGAMSTOZORVEL (Parameter, GAMSParam, TID, Total, NumArgs, `ItemPos-1`) "
                         "VALUES ('REG_OBJ', 'SREG_OBJ', 1, 0, 1, 1)");
    // Both names begin with RUNA-, but only RUNA-004 has the form of a state's case. It must
    // disappear when RUNA is run again, while RUNA-OLD must survive.
    fixture.Case("RUNA-OLD", 0, {"BASE"}, "Unrelated").Case("RUNA-004", 0, {"BASE"}, "Overwritten");
  }
};

// The name RUNA-001 stands for the stem RUNA and its first state. The run makes one case for each
// of the three states, while the files of the run carry the stem alone.
TEST_F(StochasticLaunch, ACaseForEveryStateOfWorldAndFilesAfterTheStem) {
  state.ModelDesc = "Standard TIMES+Stochastic";
  state.Name = "RUNA-001";
  Mode("ok");
  // Each line holds the state, the region and the value. The line "3 REGION2 300" must therefore
  // end up in case RUNA-003 with the value 300.
  WriteFile(root.Fixtures() / "RUNA.ZOT", "SREG_OBJ 1 REGION1 100\r\nSREG_OBJ 2 REGION1 200\r\nSREG_OBJ 3 REGION2 300\r\n");
  // Yes to overwriting the cases of the stem, then OK to the message at the end of the run.
  prompt.Press(ui::Answer::Yes).Press(ui::Answer::OK);
  ASSERT_TRUE(Launch());
  testsupport::RunGroup group(watcher.State().RunProcessGroup);
  EXPECT_EQ(prompt.Messages().front().text, "Overwrite existing cases RUNA-*?");
  EXPECT_EQ(watcher.State().RunStochasticStem, "RUNA");
  ASSERT_TRUE(WaitUntilOff());
  // RUNA-004 is gone although the new run has only three states, and RUNA-OLD is kept although the
  // question spoke of RUNA-*. Nz turns the missing state of RUNA-OLD into an empty text.
  EXPECT_EQ(Column("SELECT CaseName || ' ' || Nz(StateOfWorld, '') FROM tblCases ORDER BY CaseName"),
            (Strings{"RUNA-001 01", "RUNA-002 02", "RUNA-003 03", "RUNA-OLD "}));
  EXPECT_EQ(Column("SELECT CaseName || ' ' || Region || ' ' || Value FROM tblTIDRESULTS ORDER BY CaseName"),
            (Strings{"RUNA-001 REGION1 100.0", "RUNA-002 REGION1 200.0", "RUNA-003 REGION2 300.0"}));
  EXPECT_EQ(Column("SELECT Status FROM tblCases WHERE CaseName LIKE 'RUNA-00?' ORDER BY CaseName"),
            (Strings{"0", "0", "0"}));
  for (const char* file : {"RUNA.GEN", "RUNA_TS.DDS", "RUNA.VDT"}) EXPECT_TRUE(fs::exists(root.GamsWork() / file)) << file;
  const std::string calls = ReadFile(root.GamsWork() / "ZOR_RUN.calls");
  EXPECT_NE(calls.find(" 'START' 'RUNA' "), std::string::npos) << calls;
  EXPECT_NE(calls.find("/runa-001.gdx' '' 'STOCH'\n"), std::string::npos) << calls;
}

// The loaded state already includes S1 with its states of world, so the first row needs no change
// to be refused for its non-stochastic variant.
TEST_F(StochasticLaunch, StochasticRefusals) {
  const ui::Answer OK = ui::Answer::OK;
  const std::vector<Refusal> refusals = {
      {"states of world without a stochastic variant", [](auto&, auto&) {}, {OK},
       "You selected a non-stochastic model variant, but one of the selected scenarios contains stochastic data!\r\n"
       "Either select a stochastic model variant, or remove all scenarios that contains stochastic data.",
       {"scenarios"}},
      {"a stochastic name without -001",
       [](auto& s, auto&) {
         // The variant has to be set along with the name; otherwise this row would run into the
         // mismatch of the first one.
         s.ModelDesc = "Standard TIMES+Stochastic";
         s.Name = "RUNA";
       },
       {OK}, "ZORVEL requires Name for a stochastic run end to with '-001'.", {"name"}},
  };
  ExpectRefusals(Db(), state, refusals, [this] { return Launch(); }, prompt, dialog, root.GamsWork());
}

}  // namespace

// The run commands of the home page: Batch Run with its warning and its question while a run is
// watched (a run without a terminal window is interrupted, one in a terminal is left to the user),
// and the viewers of a case's run files.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "../cases/case_dialogs_double.h"
#include "run_watcher_fixture.h"
#include "runs/forms/run_file_viewers.h"
#include "runs/home_commands.h"
#include "scenarios/home_events.h"

namespace {

namespace fs = std::filesystem;
using launcher::ScriptedLauncher;
using runstest::WatcherTest;

// Both stop questions end with this text. The tests put the sentence for an interrupted run or for
// a run in a terminal in front of it and compare the whole message.
const char* const kStopQuestionEnd =
    "\r\n\r\nAre you sure that you wish to stop the GAMS job that is currently running?";

// A sleeping child leading its own process group, as a started run does.
class SleepingRun {
 public:
  // Child and parent both call setpgid. Whichever gets there first, the group exists before the
  // constructor returns, so a test can hand Group() to the watcher at once. With the parent's call
  // alone, the child could still be in the test's own group when it is signalled. If exec fails,
  // _exit ends the child without running the test program's exit handlers.
  SleepingRun() {
    pid_ = ::fork();
    if (pid_ == 0) {
      ::setpgid(0, 0);
      ::execlp("sleep", "sleep", "30", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::setpgid(pid_, pid_);
  }
  // Kills and reaps a child that is still running, so no sleeper or zombie outlives the test.
  // After EndingSignal has reaped the child, its pid may belong to another process, and reaped_
  // keeps the destructor from signalling that one.
  ~SleepingRun() {
    if (!reaped_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  SleepingRun(const SleepingRun&) = delete;
  SleepingRun& operator=(const SleepingRun&) = delete;

  // The child leads its own group, so its pid is also the group id.
  pid_t Group() const { return pid_; }
  // The signal that ended the child within a second; 0 while it still runs.
  int EndingSignal() {
    // Polls 100 times, 10 ms apart. WNOHANG makes waitpid return 0 while the child runs, and a
    // match means it has been reaped and must not be waited for again. An exit without a signal
    // gives -1, which keeps it apart from both a signal number and the 0 of a running child. A
    // test that expects 0 therefore takes the full second.
    int status = 0;
    for (int wait = 0; wait < 100; ++wait) {
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        reaped_ = true;
        return WIFSIGNALED(status) ? WTERMSIG(status) : -1;
      }
      ::usleep(10000);
    }
    return 0;
  }

 private:
  pid_t pid_ = -1;
  bool reaped_ = false;
};

// The batch run dialog is shown only where a test expects it.
class RunCommands : public WatcherTest {
 protected:
  // The double is a member of the fixture, so the pointer kept in services stays valid for as long
  // as a test body uses it.
  RunCommands() { services.caseDialogs = &caseDialogs; }
  casestest::CaseDialogsDouble caseDialogs;
};

// The periods check comes before the stop question. With a watched run there is still just the one
// warning, the watch goes on, and BatchRun is not set.
TEST_F(RunCommands, BatchRunWithoutResultsPeriodsOnlyWarns) {
  model.Model().Periods.ResultsPeriodCount = 0;
  for (bool watching : {false, true}) {
    SCOPED_TRACE(watching);
    watcher.SetPollingGams(watching);
    prompt.Clear();
    // One answer is queued for the one warning expected in this round.
    prompt.Press(ui::Answer::OK);
    runs::cmdHomeBatchRun_Click(services, model.Model());
    ASSERT_EQ(prompt.Messages().size(), 1u);
    EXPECT_EQ(Last().title, "No Results Time Periods");
    EXPECT_EQ(Last().text,
              "You cannot carry out Batch Run because this database does not have any Results Time Periods "
              "specified.\r\nYou should invoke 'File, Add New Time Periods to Database' and add Results Time Periods!");
    EXPECT_EQ(Last().icon, ui::Icon::Exclamation);
    EXPECT_EQ(watcher.PollingGams(), watching);
    EXPECT_FALSE(watcher.State().BatchRun);
  }
}

TEST_F(RunCommands, BatchRunOpensTheBatchDialogWhenNothingIsWatched) {
  int shown = 0;
  // The callback runs while the dialog would be open, so its check shows that BatchRun is set
  // before the dialog is shown and not only once the command returns.
  caseDialogs.batchRun = [this, &shown] {
    EXPECT_TRUE(watcher.State().BatchRun);
    ++shown;
  };
  runs::cmdHomeBatchRun_Click(services, model.Model());
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(watcher.State().BatchRun);
  EXPECT_TRUE(prompt.Messages().empty());
}

// After No the command changes nothing: the watch goes on, the process gets no signal and the
// batch dialog does not open.
TEST_F(RunCommands, NoToTheStopQuestionKeepsWatching) {
  SleepingRun run;
  // With a process group given and RunInTerminal left alone, the question offers an interrupt. The
  // terminal test below sets the flag to get the other wording.
  watcher.State().RunProcessGroup = run.Group();
  watcher.SetPollingGams(true);
  prompt.Press(ui::Answer::No);
  runs::cmdHomeBatchRun_Click(services, model.Model());
  EXPECT_EQ(Last().text, "To stop the GAMS job that is currently running, ZORVEL will interrupt it, as Ctrl-C would." +
                             std::string(kStopQuestionEnd));
  EXPECT_EQ(Last().buttons, ui::Buttons::YesNo);
  EXPECT_EQ(Last().icon, ui::Icon::Question);
  // The second button of a Yes/No question is No, so pressing Enter by mistake does not stop the
  // run.
  EXPECT_EQ(Last().defaultButton, 2);
  EXPECT_TRUE(watcher.PollingGams());
  EXPECT_EQ(run.EndingSignal(), 0);
  EXPECT_FALSE(watcher.State().BatchRun);
}

TEST_F(RunCommands, YesInterruptsARunWithoutTerminalAndStopsWatching) {
  SleepingRun run;
  watcher.State().RunProcessGroup = run.Group();
  watcher.SetPollingGams(true);
  prompt.Press(ui::Answer::Yes);
  runs::cmdHomeBatchRun_Click(services, model.Model());
  EXPECT_FALSE(watcher.PollingGams());
  EXPECT_EQ(window.captions, (std::vector<std::string>{"Run Model...", "Batch Run..."}));
  // An untouched sleep of 30 seconds outlasts the one-second wait, so an end by SIGINT within that
  // time can only come from the command.
  EXPECT_EQ(run.EndingSignal(), SIGINT);
}

// Asked through RunModelScenario, which shows that the Run command puts the same kind of stop
// question as Batch Run. Yes ends the watch, but no scenario is returned here.
TEST_F(RunCommands, YesLeavesARunInATerminalToTheUser) {
  SleepingRun run;
  runs::RunState& state = watcher.State();
  // The group is filled in although no signal is expected. That way it is RunInTerminal, and not a
  // lack of a target, that keeps the process running.
  state.RunProcessGroup = run.Group();
  state.RunInTerminal = true;
  watcher.SetPollingGams(true);
  prompt.Press(ui::Answer::Yes);
  EXPECT_EQ(runs::RunModelScenario(services, model.Model()), std::nullopt);
  EXPECT_EQ(Last().text,
            "To stop the GAMS job that is currently running, you first need to enter Ctrl-C in the terminal window "
            "where the GAMS run is occurring. When the GAMS run has stopped, click on the 'Yes' button." +
                std::string(kStopQuestionEnd));
  EXPECT_FALSE(watcher.PollingGams());
  EXPECT_EQ(run.EndingSignal(), 0);
}

// The Run command's choice of the scenario the run dialog opens with.
class RunModelCommand : public WatcherTest {
 protected:
  // A row of lvSelectedScenarios: name, description, modified.
  void Selected(const std::string& name, const std::string& modified) {
    // The description is stored with a blank on either side. The expected question reads "S1 : S1
    // text", so the command has to trim it.
    home.selectedScenarios.AddRow({name, {name, " " + name + " text ", modified}, name == "BASE" ? 15 : 16});
  }
  // Records the scenario of each run dialog the command would open.
  void RunModel() {
    // A command that ends without a scenario adds nothing, so an empty list means that no dialog
    // would have opened.
    if (const std::optional<std::string> scenario = runs::RunModelScenario(services, model.Model()))
      opened.push_back(*scenario);
  }

  std::vector<std::string> opened;
};

TEST_F(RunModelCommand, TheScenarioToOpenWith) {
  // One round of the table. The rows are pairs of name and modification date in list order, and
  // current is the row selected beforehand. Answers also tell whether the question is expected: an
  // empty list means that no message may appear. An unset selectedAfter means the selection must
  // stay as it was in current.
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> rows;
    std::optional<int> current;
    std::vector<ui::Answer> answers;
    std::vector<std::string> opened;
    std::optional<int> selectedAfter;
  };
  // In the third case row 1 is selected, but it is _DELETED, so it counts as no selection; BASE is
  // the only candidate left, is taken without a question and becomes the selected row 0. In the
  // fourth, S1 and S2 share 2024/06/01 10:00 and the upper one, S1 in row 1, is proposed. The
  // lower-case "_deleted" in the second case shows that the name is matched without regard to
  // case.
  const Case cases[] = {
      {"a selected scenario", {{"BASE", "2024/01/01 00:00"}, {"S1", "2023/01/01 00:00"}}, 1, {}, {"S1"}, 1},
      {"only BASE beside _DELETED, no question", {{"BASE", "2024/01/01 00:00"}, {"_deleted", "2025/01/01 00:00"}},
       std::nullopt, {}, {"BASE"}, 0},
      {"_DELETED selected counts as none", {{"BASE", "2024/01/01 00:00"}, {"_DELETED", "2025/01/01 00:00"}}, 1, {},
       {"BASE"}, 0},
      {"the newest of equal dates is the upper one",
       {{"BASE", "2024/01/01 00:00"}, {"S1", "2024/06/01 10:00"}, {"S2", "2024/06/01 10:00"}}, std::nullopt,
       {ui::Answer::Yes}, {"S1"}, 1},
      {"No ends the command", {{"BASE", "2024/01/01 00:00"}, {"S1", "2024/06/01 10:00"}}, std::nullopt,
       {ui::Answer::No}, {}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one fixture, so rows, selection, messages and opened scenarios are cleared
    // before the next round.
    home.selectedScenarios.RemoveAllRows();
    home.selectedScenarios.SetCurrentRow(std::nullopt);
    prompt.Clear();
    opened.clear();
    for (const auto& [name, modified] : c.rows) Selected(name, modified);
    // Set after the rows are added, because the index refers to one of them.
    home.selectedScenarios.SetCurrentRow(c.current);
    for (ui::Answer answer : c.answers) prompt.Press(answer);
    RunModel();
    EXPECT_EQ(opened, c.opened);
    EXPECT_EQ(home.selectedScenarios.Snapshot().current, c.selectedAfter ? c.selectedAfter : c.current);
    if (!c.answers.empty()) {
      // The text names S1 outright, as S1 is the scenario proposed in both cases that ask. A new
      // case proposing another scenario would need its own text.
      EXPECT_EQ(Last().text,
                "You have not selected a scenario to run.\r\nThe most recently modified scenario is:\r\n    S1 : S1 "
                "text\r\nIs this the scenario that you wish to run?");
      EXPECT_EQ(Last().buttons, ui::Buttons::YesNo);
    } else {
      EXPECT_TRUE(prompt.Messages().empty());
    }
  }
}

// Two reasons to stop, in the order the command checks them. The second half restores a positive
// period count, since otherwise the warning would come up again before the stop question.
TEST_F(RunModelCommand, NoResultsPeriodsOrAWatchedRunOpenNoDialog) {
  Selected("BASE", "2024/01/01 00:00");
  model.Model().Periods.ResultsPeriodCount = 0;
  prompt.Press(ui::Answer::OK);
  RunModel();
  EXPECT_EQ(Last().title, "No Results Time Periods");
  EXPECT_EQ(Last().text.rfind("You cannot carry out Run Model because", 0), 0u);

  model.Model().Periods.ResultsPeriodCount = 3;
  watcher.SetPollingGams(true);
  prompt.Press(ui::Answer::No);
  RunModel();
  EXPECT_NE(Last().text.find("Are you sure that you wish to stop the GAMS job"), std::string::npos);
  EXPECT_TRUE(watcher.PollingGams());
  EXPECT_TRUE(opened.empty());
}

// Two cases of one stochastic run, S-001 and S-002, whose common stem is S, and the ordinary case
// C1. No case is chosen until a test calls Choose.
class RunFileViewers : public WatcherTest {
 protected:
  void SetUp() override {
    WatcherTest::SetUp();
    model.Case("S-001", "Stochastic TIMES", "01").Case("S-002", "Stochastic TIMES", "02");
    for (const char* name : {"C1", "S-001", "S-002"}) home.cases.AddRow(scenariotest::CaseRow(name, "Imported...", 12));
  }
  void Choose(const std::string& caseName) {
    scenarios::SetCaseAsSingleSelectedCaseInCasesListview(prompt, home, caseName);
  }
  // The request expected for a file in the GAMS work folder. The path is in quotes, so a folder
  // name with blanks stays one argument.
  ScriptedLauncher::Request Editor(const std::string& file) {
    return {ScriptedLauncher::Kind::Program, "/usr/bin/editor \"" + (root.GamsWork() / file).string() + "\""};
  }
};

// Both files exist, so the silence comes from the missing choice and not from a missing file.
TEST_F(RunFileViewers, WithoutAChosenCaseTheCaseViewersDoNothing) {
  Drop("C1.LST");
  Drop("C1.OUT");
  runs::cmdViewLst_Click(prompt, launch, home, model.Db(), settings);
  runs::cmdCaseView_Click(prompt, launch, home, model.Db(), settings);
  EXPECT_TRUE(launch.Requests().empty());
  EXPECT_TRUE(prompt.Messages().empty());
}

// The listing belongs to the whole stochastic run and is found by its stem, S.LST for S-002, while
// the output file carries the full case name, S-002.OUT.
TEST_F(RunFileViewers, AStochasticCaseShowsItsStemsListingAndItsOwnOutput) {
  Drop("S.LST");
  Drop("S-002.OUT");
  Choose("S-002");
  runs::cmdViewLst_Click(prompt, launch, home, model.Db(), settings);
  runs::cmdCaseView_Click(prompt, launch, home, model.Db(), settings);
  EXPECT_EQ(launch.Requests(), (std::vector<ScriptedLauncher::Request>{Editor("S.LST"), Editor("S-002.OUT")}));
  EXPECT_TRUE(prompt.Messages().empty());
}

// No run file is put in place here, so each command has to warn. The first two rows show the name
// used: the stem S for the listing, the full S-002 for the output.
TEST_F(RunFileViewers, AMissingFileIsNamedOnceAndOpensNothing) {
  struct Case {
    const char* caseName;
    void (*command)(ui::Prompt&, launcher::Launcher&, scenarios::HomePage&, dao::Database&, const core::Settings&);
    std::string warning;
  } cases[] = {
      {"S-002", runs::cmdViewLst_Click, "The *.LST file associated with case S is missing!"},
      {"S-002", runs::cmdCaseView_Click, "The *.OUT file associated with case S-002 is missing!"},
      {"C1", runs::cmdViewLst_Click, "The *.LST file associated with case C1 is missing!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.warning);
    Choose(c.caseName);
    // Cleared after the case is chosen, so the count below covers the viewer command alone.
    prompt.Clear();
    prompt.Press(ui::Answer::OK);
    c.command(prompt, launch, home, model.Db(), settings);
    ASSERT_EQ(prompt.Messages().size(), 1u);
    EXPECT_EQ(Last().text, c.warning);
    EXPECT_EQ(Last().icon, ui::Icon::Exclamation);
  }
  EXPECT_TRUE(launch.Requests().empty());
}

// The case is chosen before the table is dropped, so the failure arises inside the viewer
// commands. Only the start of the text, up to the error number, is compared.
TEST_F(RunFileViewers, AFailureIsShownOnceWithTheViewersText) {
  Choose("C1");
  model.Db().DropTable("tblCasesRegions");
  const std::pair<
      void (*)(ui::Prompt&, launcher::Launcher&, scenarios::HomePage&, dao::Database&, const core::Settings&),
      std::string>
      viewers[] = {
      {runs::cmdViewLst_Click, "Error Displaying the GAMS Listing file: 3078 "},
      {runs::cmdCaseView_Click, "Error Displaying the GAMS output file: 3078 "}};
  for (const auto& [command, head] : viewers) {
    prompt.Clear();
    prompt.Press(ui::Answer::OK);
    command(prompt, launch, home, model.Db(), settings);
    ASSERT_EQ(prompt.Messages().size(), 1u);
    EXPECT_TRUE(Last().text.starts_with(head)) << Last().text;
    EXPECT_EQ(Last().buttons, ui::Buttons::OK);
  }
  EXPECT_TRUE(launch.Requests().empty());
}

// This command takes neither the home page nor the database, so it works without a chosen case. A
// missing log is reported as information, where a missing case file gives an exclamation.
TEST_F(RunFileViewers, TheQualityCheckLogNeedsNoCase) {
  prompt.Press(ui::Answer::OK);
  runs::cmdViewQC_Click(prompt, launch, settings);
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(Last().text, "The GAMS Quality Assurance Check File (QA_CHECK.LOG) is missing!");
  EXPECT_EQ(Last().icon, ui::Icon::Information);
  EXPECT_TRUE(launch.Requests().empty());

  Drop("QA_CHECK.LOG", "checks\n");
  runs::cmdViewQC_Click(prompt, launch, settings);
  EXPECT_EQ(launch.Requests(), std::vector<ScriptedLauncher::Request>{Editor("QA_CHECK.LOG")});
}

}  // namespace

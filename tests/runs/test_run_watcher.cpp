// The run watcher on a single run: markers dropped into the GAMS work folder while it ticks every
// few milliseconds, the status, the import and the message they give; ticks that never nest; and
// runs whose case has gone.

#include <gtest/gtest.h>


#include <cctype>
#include <optional>

#include "platform/settings/user_settings.h"
#include "run_watcher_fixture.h"

namespace {

namespace fs = std::filesystem;
using runstest::WatcherTest;

// One row of the SingleRunEnd table. The fields up to importAutomatically set up the run and the
// rest are what it must give. Rows are written with designated initializers, which C++ accepts
// only in declaration order, so moving a field can stop the table from compiling.
struct SingleRun {
  const char* name;
  std::string caseName = "C1";
  std::string marker = "END_GAMS";
  std::string markerText = {};
  // Without a value no results file is written at all. An engaged but empty string would write an
  // empty file, which is a different situation.
  std::optional<std::string> results = {};  // <case>.ZOT
  bool importAutomatically = true;
  // What the run gives.
  long long status = 0;
  int icon = 0;
  std::string title = {};
  std::string text = {};
  // Left at 0 in the failing rows even though they supply a results line, which shows that the
  // file was there and was not imported.
  size_t resultRows = 0;
};

const char* const kImported = "Model Run and Automatic Import of Results";

// The rows pair the case status with its picture: 0 with 12, 1 with 13 and 3 with 1. The ERRORTEST
// row has a clean marker, so the word ERROR in the case name, which also appears in the message,
// must not turn the run into a failed one.
std::vector<SingleRun> SingleRuns() {
  return {
      {.name = "clean marker, results imported",
       .markerText = "Normal completion\r\nSolved\r\n",
       .results = runstest::Whole("GB REG1 P 1\r\n"),
       .status = 0,
       .icon = 12,
       .title = kImported,
       .text = "Finished GAMS run C1\r\nNormal completion\r\nSolved\r\n\r\n1 records imported.",
       .resultRows = 1},
      {.name = "infeasible in lower case",
       .markerText = "Model status: infeasible\n",
       .results = runstest::Whole("GB REG1 P 1\n"),
       .status = 3,
       .icon = 1,
       .title = kImported,
       .text = "Finished GAMS run C1\r\nModel status: infeasible"},
      {.name = "error detected",
       .markerText = "*** Error detected\n",
       .results = runstest::Whole("GB REG1 P 1\n"),
       .status = 3,
       .icon = 1,
       .title = kImported,
       .text = "Finished GAMS run C1\r\n*** Error detected"},
      {.name = "a case named ERRORTEST",
       .caseName = "ERRORTEST",
       .markerText = "Normal completion\n",
       .results = runstest::Whole("GB REG1 P 1\n"),
       .status = 0,
       .icon = 12,
       .title = kImported,
       .text = "Finished GAMS run ERRORTEST\r\nNormal completion\r\n\r\n1 records imported.",
       .resultRows = 1},
      {.name = "empty marker, no automatic import",
       .importAutomatically = false,
       .status = 1,
       .icon = 13,
       .title = "Model Run",
       .text = "Finished GAMS run C1"},
      {.name = "marker in lower case",
       .marker = "end_gams",
       .importAutomatically = false,
       .status = 1,
       .icon = 13,
       .title = "Model Run",
       .text = "Finished GAMS run C1"},
      {.name = "no results file",
       .markerText = "Normal completion\n",
       .status = 1,
       .icon = 13,
       .title = kImported,
       .text = "Finished GAMS run C1\r\nNormal completion\r\n\r\nThe *.ZOT file associated with Case C1 is missing!  "
               "Import not attempted."},
  };
}

class SingleRunEnd : public WatcherTest, public ::testing::WithParamInterface<SingleRun> {};

// Sets up one run, lets the watcher find its marker and then checks everything the end of a run
// touches: database, case list, message box, window and timer.
TEST_P(SingleRunEnd, GivesTheCaseItsStatusAndTheUserItsMessage) {
  const SingleRun& run = GetParam();
  RunningCase(run.caseName);
  settings::SaveSetting("Run Model Option", "ImportResultsAutomatically", run.importAutomatically ? "True" : "False");
  // The results must lie in the folder before the marker does, because a tick that finds the
  // marker goes straight on to the import.
  if (run.results) Drop(run.caseName + ".ZOT", *run.results);
  watcher.State().RunCaseName = run.caseName;
  watcher.SetPollingGams(true);
  // Checked before the marker is dropped, since the end of the run replaces both captions. The
  // comparison further down sees two entries again, not four.
  EXPECT_EQ(window.captions, (std::vector<std::string>{"Stop Run", "Stop Run"}));

  int ended = 0;
  watcher.OnRunEndHandled([&ended] { ++ended; });
  Drop(run.marker, run.markerText);
  // The reply is queued before the wait because the box opens inside it, while the event loop is
  // turning.
  prompt.Press(ui::Answer::OK);
  ASSERT_TRUE(WaitUntilOff());

  EXPECT_EQ(model.Status(run.caseName), run.status);
  EXPECT_EQ(Icon(run.caseName), run.icon);
  EXPECT_EQ(home.cases.Highlighted(), std::vector<std::string>{run.caseName});
  EXPECT_EQ(model.Rows(run.caseName).size(), run.resultRows);
  // An assertion rather than an expectation, so that Last() is not read when no message was shown.
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(Last().title, run.title);
  EXPECT_EQ(Last().text, run.text);
  EXPECT_EQ(Last().icon, ui::Icon::Information);
  EXPECT_EQ(window.captions, (std::vector<std::string>{"Run Model...", "Batch Run..."}));
  EXPECT_TRUE(window.folderLocations);
  EXPECT_EQ(window.broughtForward, 1);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(watcher.timGAMS().isActive());
}

INSTANTIATE_TEST_SUITE_P(Markers, SingleRunEnd, ::testing::ValuesIn(SingleRuns()),
                         [](const ::testing::TestParamInfo<SingleRun>& info) {
                           std::string name;
                           // GoogleTest accepts no spaces or punctuation in a parameter name, so
                           // just letters and digits are kept: "no results file" becomes
                           // "noresultsfile". Names must stay unique after this, so two rows may
                           // not differ in punctuation alone. The cast is needed because isalnum
                           // is undefined for negative char values.
                           for (const char* c = info.param.name; *c; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           return name;
                         });

TEST_F(WatcherTest, WithoutTheMarkerNothingChanges) {
  RunningCase("C1");
  watcher.State().RunCaseName = "C1";
  Drop("END_GAMS.1");  // another run's marker
  watcher.SetPollingGams(true);
  // At the five-millisecond interval implied further down, where 100 is twenty intervals, this
  // leaves room for about twelve ticks.
  QTest::qWait(60);
  EXPECT_TRUE(watcher.PollingGams());
  EXPECT_TRUE(watcher.timGAMS().isActive());
  EXPECT_EQ(model.Status("C1"), 2);
  EXPECT_EQ(Icon("C1"), 14);
  EXPECT_EQ(window.broughtForward, 0);
  EXPECT_TRUE(prompt.Messages().empty());
}

TEST_F(WatcherTest, AStochasticRunGivesEveryCaseOfItsStemTheStatus) {
  // substr(3) drops "S-0", so the second arguments are "01", "02" and "03".
  for (const char* name : {"S-001", "S-002", "S-003"}) RunningCase(name, std::string(name).substr(3));
  // Shares the beginning of its name with the others but is set up without the second argument. It
  // must keep status 2, so matching names by the stem alone would be too broad.
  RunningCase("S-OLD");
  settings::SaveSetting("Run Model Option", "ImportResultsAutomatically", "False");
  runs::RunState& run = watcher.State();
  run.RunCaseName = "S-001";
  run.RunStochasticStem = "S";
  watcher.SetPollingGams(true);
  Drop("END_GAMS", "Normal completion\n");
  prompt.Press(ui::Answer::OK);
  ASSERT_TRUE(WaitUntilOff());
  for (const char* name : {"S-001", "S-002", "S-003"}) {
    EXPECT_EQ(model.Status(name), 1) << name;
    EXPECT_EQ(Icon(name), 13) << name;
  }
  EXPECT_EQ(model.Status("S-OLD"), 2);
  EXPECT_EQ(Icon("S-OLD"), 14);
  // The status goes to the whole family, but the highlight goes to the case in RunCaseName and the
  // message names the stem.
  EXPECT_EQ(home.cases.Highlighted(), std::vector<std::string>{"S-001"});
  EXPECT_EQ(Last().text, "Finished stochastic GAMS run S\r\nNormal completion");
}

TEST_F(WatcherTest, ATicksMessageBoxMeetsNoSecondTick) {
  RunningCase("C1");
  settings::SaveSetting("Run Model Option", "ImportResultsAutomatically", "False");
  watcher.State().RunCaseName = "C1";
  int ended = 0;
  watcher.OnRunEndHandled([&ended] { ++ended; });
  watcher.SetPollingGams(true);
  Drop("END_GAMS");
  prompt.eventLoopWhileShown = 100;  // twenty intervals
  // Calls the handler directly from inside the open box. Without a guard against re-entry the
  // marker would be handled twice, giving a second message and a depth of 2.
  prompt.whileShown = [this] { watcher.timGAMS_Timer(); };  // a tick delivered by the box's event loop
  prompt.Press(ui::Answer::OK);
  ASSERT_TRUE(QTest::qWaitFor([&] { return ended > 0; }, 5000));
  // Gives a late tick time to show another box or call the callback again before the counts are
  // checked.
  QTest::qWait(30);
  EXPECT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.deepest, 1);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(window.imports, 0);
}

TEST_F(WatcherTest, ALastingFailureShowsOncePerTickUntilItGoes) {
  RunningCase("C1");
  watcher.State().RunCaseName = "C1";
  // SQLite raises this error on every update that sets Status, so the watcher finds the marker but
  // cannot store the result until the trigger is dropped.
  model.Db().Execute(
      "CREATE TRIGGER refuse_status BEFORE UPDATE OF Status ON tblCases BEGIN SELECT RAISE(ABORT, 'refused'); END");
  Drop("END_GAMS", "Normal completion\n");
  Drop("C1.ZOT", runstest::Whole("GB REG1 P 1\n"));
  watcher.SetPollingGams(true);
  prompt.eventLoopWhileShown = 50;
  bool watchingDuringBox = false;
  prompt.whileShown = [&] {
    watchingDuringBox = watcher.PollingGams();
    watcher.timGAMS_Timer();
  };
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK);
  // The watch stays on while the failure lasts, so WaitUntilOff would not return true here. Two
  // used replies mean two failed ticks.
  ASSERT_TRUE(QTest::qWaitFor([&] { return prompt.PendingReplies() == 0; }, 5000));
  EXPECT_EQ(prompt.deepest, 1);
  ASSERT_EQ(prompt.Messages().size(), 2u);
  for (const ui::Message& message : prompt.Messages()) {
    // The text between this beginning and the ending carries the cause and is not compared.
    EXPECT_TRUE(message.text.starts_with("Unexpected error in frmHome::timGAMS_Timer - ")) << message.text;
    EXPECT_TRUE(message.text.ends_with(".\nPlease contact Veltrane!")) << message.text;
    EXPECT_EQ(message.icon, ui::Icon::Critical);
  }
  EXPECT_TRUE(watchingDuringBox);
  EXPECT_EQ(model.Status("C1"), 2);
  EXPECT_TRUE(watcher.PollingGams());
  EXPECT_EQ(window.imports, 0);

  // Once the trigger has gone the next tick handles the marker.
  prompt.eventLoopWhileShown = 0;
  prompt.whileShown = nullptr;
  model.Db().Execute("DROP TRIGGER refuse_status");
  prompt.Press(ui::Answer::OK);
  // Neither file is dropped again, so this passes only if the failed ticks left both the marker
  // and the results in place.
  ASSERT_TRUE(WaitUntilOff());
  EXPECT_EQ(model.Status("C1"), 0);
  EXPECT_EQ(window.imports, 1);
  EXPECT_EQ(Last().title, "Model Run and Automatic Import of Results");
}

TEST_F(WatcherTest, AnAutomaticImportOfAResultsFileCutShortKeepsTheEarlierResults) {
  RunningCase("C1");
  model.OldResults("C1");
  const std::vector<testsupport::TextRow> before = model.Rows("C1");
  watcher.State().RunCaseName = "C1";
  settings::SaveSetting("Run Model Option", "ImportResultsAutomatically", "True");
  // The first line is complete and the second has no line ending. The file is refused as a whole:
  // not even the first line may replace the earlier rows.
  Drop("C1.ZOT", "GB REG1 P 1\r\nGB REG2 P 2");
  watcher.SetPollingGams(true);
  Drop("END_GAMS", "Normal completion\r\n");
  // The message ends in a question about the error log, so the reply is No instead of OK.
  prompt.Press(ui::Answer::No);
  ASSERT_TRUE(WaitUntilOff());
  EXPECT_EQ(model.Status("C1"), 1);
  EXPECT_EQ(Icon("C1"), 13);
  EXPECT_EQ(model.Rows("C1"), before);
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(Last().text, "Finished GAMS run C1\r\nNormal completion\r\n\r\nThe results file " +
                             (root.GamsWork() / "C1.ZOT").string() +
                             " ends in the middle of a line: it was cut short before the run wrote it whole. The "
                             "earlier results are kept.\r\n\r\nView error log file(s)?");
}

TEST_F(WatcherTest, ACaseDeletedDuringTheWatchEndsItWithOneMessage) {
  RunningCase("C1");
  watcher.State().RunCaseName = "C1";
  watcher.SetPollingGams(true);
  // Lets some ticks pass while the case still exists, so that it disappears in the middle of the
  // watch.
  QTest::qWait(20);
  // Rows that name the case go before the case itself, an order that also holds where foreign keys
  // are enforced.
  model.Db().Execute(
      "DELETE FROM tblCasesScenarios WHERE CaseName = 'C1'; DELETE FROM tblCasesMilestoneYears WHERE CaseName = 'C1'; "
      "DELETE FROM tblCases WHERE CaseName = 'C1'");
  Drop("END_GAMS", "Normal completion\n");
  Drop("C1.ZOT", runstest::Whole("GB REG1 P 1\n"));
  prompt.Press(ui::Answer::OK);
  ASSERT_TRUE(WaitUntilOff());
  QTest::qWait(30);
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(Last().title, "Model Run");
  EXPECT_EQ(Last().text, "Finished GAMS run C1\r\nNormal completion");
  // A whole results file is present, yet no import is tried, and the title accordingly says
  // nothing of one.
  EXPECT_EQ(window.imports, 0);
  EXPECT_EQ(Icon("C1"), 14);
}

}  // namespace

// The run watcher on a batch: each run's end in the case list, the batch dialog and the summary
// log, the automatic import after the last run, the compaction and the closing question.

#include <gtest/gtest.h>

#include "core/text_helpers.h"
#include "platform/settings/user_settings.h"
#include "run_watcher_fixture.h"
#include "scenarios/case_status.h"
#include "support/environment.h"

namespace {

namespace fs = std::filesystem;
using runstest::WatcherTest;

// Puts the watcher into batch mode. The watcher's state and the recording window point at each
// other, and both belong to the fixture, so neither owns the other.
class BatchRun : public WatcherTest {
 protected:
  void SetUp() override {
    // Runs first so that the batch fields are laid over whatever the base fixture sets up.
    WatcherTest::SetUp();
    runs::RunState& run = watcher.State();
    run.BatchRun = true;
    run.BatchWindow = &batch;
    batch.runState = &run;
  }

  // Sets the table and the count together, as they must agree. Call it before polling starts,
  // because switching the watch on already begins the batch. The count is 16 bits wide, which
  // limits a batch to 32767 entries.
  void Batch(const std::vector<runs::BatchRunEntry>& entries) {
    watcher.State().BatchRunTables = entries;
    model.Model().BatchRunCount = static_cast<std::int16_t>(entries.size());
  }
  fs::path SummaryLog() const { return root.Work() / "BatchRunSummary.log"; }
  // Reads three fixed cases, so a test that uses it has to create C1, C2 and C3 first.
  std::map<std::string, long long> Statuses() {
    return {{"C1", model.Status("C1")}, {"C2", model.Status("C2")}, {"C3", model.Status("C3")}};
  }

  runstest::RecordingBatchWindow batch;
};

TEST_F(BatchRun, FollowsItsRunsAndImportsThoseThatDidNotFail) {
  for (const char* name : {"C1", "C2", "C3"}) RunningCase(name);
  Batch({{"C1", "BASE+S1", false, {"REG1"}}, {"C2", "BASE", false, {"REG1", "REG2"}}, {"C3", "BASE", false, {"REG2"}}});
  Drop("C1.ZOT", runstest::Whole("GB REG1 P 1\n"));
  Drop("C3.ZOT", runstest::Whole("GB REG2 P 3\n"));
  std::map<std::string, long long> statusesBeforeImport;
  // Keeps the statuses as they stand at the first import. The empty() test stops the second import
  // from overwriting them, when C1 would already be 0 instead of 1.
  window.beforeImport = [&] {
    if (statusesBeforeImport.empty()) statusesBeforeImport = Statuses();
  };

  watcher.SetPollingGams(true);
  // Runs are counted from 1, and the index is set as soon as polling is switched on, before a tick
  // has come.
  EXPECT_EQ(watcher.State().BatchRunIndex, 1);
  Drop("END_GAMS.1", "Normal completion\r\n");
  Drop("END_GAMS.2", "Normal completion\r\n");
  // Run 2 has the same marker text as run 1 but ends with status 3. Its missing results file does
  // not explain that, since the next test gives such a case status 1; this log is what sets the
  // run apart.
  testsupport::WriteFile(root.Work() / "BATCH2.LOG", "gams log\n");
  Drop("END_GAMS.3");
  prompt.Press(ui::Answer::Yes);
  ASSERT_TRUE(WaitUntilOff());

  // C3 already has its finished status here, which proves that imports wait for the last run
  // instead of following each one.
  EXPECT_EQ(statusesBeforeImport, (std::map<std::string, long long>{{"C1", 1}, {"C2", 3}, {"C3", 1}}));
  EXPECT_EQ(Statuses(), (std::map<std::string, long long>{{"C1", 0}, {"C2", 3}, {"C3", 0}}));
  EXPECT_EQ(model.Rows("C1").size(), 1u);
  EXPECT_EQ(model.Rows("C3").size(), 1u);
  EXPECT_EQ(window.imports, 2);
  EXPECT_EQ(home.cases.Icons(), (std::vector<int>{12, 1, 12}));
  // The pictures each run was given, in order. Runs 1 and 3 go from 13, finished, to 12, imported;
  // run 2 gets 1 and no second picture because its import is skipped.
  EXPECT_EQ(batch.icons, (std::map<int, std::vector<int>>{{1, {13, 12}}, {2, {1}}, {3, {13, 12}}}));
  const std::string at = " at 2025/01/02 03:04:05";
  EXPECT_EQ(batch.progress, (std::vector<std::string>{
                                "++++ Started a batch of 3 runs" + at,
                                "Finished run 1 of batch of 3 runs" + at,
                                "Finished run 2 of batch of 3 runs" + at,
                                "Finished run 3 of batch of 3 runs" + at,
                                "++++ Started Automatic Import of Results for batch of 3 runs" + at,
                                "Finished Import of Results for GAMS Run 1 (C1)",
                                "GAMS Run 2 (C2) failed. Import of Results not attempted.",
                                "Finished Import of Results for GAMS Run 3 (C3)",
                                "++++ Finished Automatic Import of Results for batch of 3 runs" + at,
                            }));
  EXPECT_EQ(batch.over, 1);

  const fs::path golden = fs::path(testsupport::SourceFolder()) / "tests/runs/batch_golden/BatchRunSummary.log";
  // The work folder differs between machines and runs, so its path is replaced before the
  // comparison with the stored log.
  EXPECT_EQ(modUtilities::ReplaceAll(testsupport::ReadFile(SummaryLog()), root.Work().string(), "<WORK>"),
            testsupport::ReadFile(golden));

  // "Batch Run Option" / AutoRepairAndCompact is absent: the dialog closes and the database is compacted.
  EXPECT_EQ(batch.unloaded, 1);
  EXPECT_EQ(session.compactions, 1);
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(Last().text,
            "Finished Batch Run involving 3 GAMS runs.\r\nAutomatic Repair and Compact of the Database was carried "
            "out.\r\nDo you wish to see the BatchRunSummary logfile?");
  EXPECT_EQ(Last().buttons, ui::Buttons::YesNo);
  // Answering Yes opens the log in the editor. The path is passed in quotes, so a folder name with
  // spaces stays one argument.
  EXPECT_EQ(launch.Requests(), (std::vector<launcher::ScriptedLauncher::Request>{
                                   {launcher::ScriptedLauncher::Kind::Program,
                                    "/usr/bin/editor \"" + SummaryLog().string() + "\""}}));
}

// The batch dialog shows each run's case as the case list shows it after the import: a results
// file that is missing, or that holds no result line, leaves the case Not Imported.
TEST_F(BatchRun, EachRunsPictureFollowsItsCaseAfterTheImport) {
  for (const char* name : {"C1", "C2", "C3"}) RunningCase(name);
  Batch({{"C1", "BASE", false, {"REG1"}}, {"C2", "BASE", false, {"REG1"}}, {"C3", "BASE", false, {"REG1"}}});
  settings::SaveSetting("Batch Run Option", "AutoRepairAndCompact", "False");
  Drop("C1.ZOT", runstest::Whole("GB REG1 P 1\n"));
  // C2 gets no file and C3 gets one without a result line, the two ways to end as Not Imported
  // although the run itself succeeded.
  Drop("C3.ZOT", runstest::Whole(""));
  watcher.SetPollingGams(true);
  for (const char* marker : {"END_GAMS.1", "END_GAMS.2", "END_GAMS.3"}) Drop(marker, "Normal completion\n");
  prompt.Press(ui::Answer::No);
  ASSERT_TRUE(WaitUntilOff());

  const int imported = scenarios::LookOf(scenarios::CaseStatus::Imported).icon;
  const int notImported = scenarios::LookOf(scenarios::CaseStatus::NotImported).icon;
  // Counts attempts, not successes: all three runs are tried and one brings in results.
  EXPECT_EQ(window.imports, 3);
  EXPECT_EQ(Statuses(), (std::map<std::string, long long>{{"C1", 0}, {"C2", 1}, {"C3", 1}}));
  EXPECT_EQ(home.cases.Icons(), (std::vector<int>{imported, notImported, notImported}));
  for (int run = 1; run <= 3; ++run) {
    SCOPED_TRACE(run);
    // Indexing the map creates an empty list for a run that was never given a picture, and back()
    // on that would be undefined, so the test stops here first.
    ASSERT_FALSE(batch.icons[run].empty());
    // Runs count from 1 and list rows from 0, so run 2 is compared with row 1. This relies on the
    // cases being created in batch order.
    EXPECT_EQ(batch.icons[run].back(), home.cases.Icons().at(static_cast<size_t>(run - 1)));
  }
}

TEST_F(BatchRun, ASecondBatchStartsANewLog) {
  RunningCase("C1");
  Batch({{"C1", "BASE", false, {"REG1"}}});
  testsupport::WriteFile(SummaryLog(), "an earlier batch\n");
  settings::SaveSetting("Batch Run Option", "AutoRepairAndCompact", "False");
  // A batch reads its import setting from its own section, not from "Run Model Option" as a single
  // run does.
  settings::SaveSetting("Batch Run Option", "ImportResultsAutomatically", "False");
  watcher.SetPollingGams(true);
  Drop("END_GAMS.1", "Normal completion\n");
  prompt.Press(ui::Answer::No);
  ASSERT_TRUE(WaitUntilOff());

  EXPECT_EQ(model.Status("C1"), 1);
  EXPECT_EQ(window.imports, 0);
  // With the compaction switched off the dialog stays open, and the closing message leaves out the
  // sentence about it.
  EXPECT_EQ(batch.unloaded, 0);
  EXPECT_EQ(session.compactions, 0);
  EXPECT_EQ(Last().text, "Finished Batch Run involving 1 GAMS runs.\r\nDo you wish to see the BatchRunSummary logfile?");
  EXPECT_TRUE(launch.Requests().empty());
  // The whole file is compared, so a line left over from the earlier batch would fail the test.
  EXPECT_EQ(testsupport::ReadFile(SummaryLog()),
            "++++ Started a batch of 1 runs at 2025/01/02 03:04:05\n\n\n"
            "Finished GAMS run C1 involving scenarios BASE\n"
            "                     and regions 'REG1'\n"
            "Normal completion\n"
            "Finished run 1 of batch of 1 runs at 2025/01/02 03:04:05\n\n\n");
}

TEST_F(BatchRun, ARunWhoseCaseHasGoneCountsAsFailedAndTheBatchGoesOn) {
  RunningCase("C1");
  // GONE is listed in the batch but never created in the database. Its marker reports a normal
  // completion, so the failure comes from the missing case alone.
  Batch({{"GONE", "BASE", false, {"REG1"}}, {"C1", "BASE", false, {"REG1"}}});
  settings::SaveSetting("Batch Run Option", "AutoRepairAndCompact", "False");
  Drop("C1.ZOT", runstest::Whole("GB REG1 P 1\n"));
  watcher.SetPollingGams(true);
  Drop("END_GAMS.1", "Normal completion\n");
  Drop("END_GAMS.2", "Normal completion\n");
  prompt.Press(ui::Answer::No);
  ASSERT_TRUE(WaitUntilOff());
  // Run 1 gets the failed picture, and run 2 still goes through both finished and imported.
  EXPECT_EQ(batch.icons, (std::map<int, std::vector<int>>{{1, {1}}, {2, {13, 12}}}));
  EXPECT_EQ(model.Status("C1"), 0);
  EXPECT_NE(testsupport::ReadFile(SummaryLog()).find("GAMS Run 1 (GONE) failed. Import of Results not attempted."),
            std::string::npos);
}

TEST_F(BatchRun, AResultsFileCutShortIsNotImportedAndTheSummarySaysWhy) {
  RunningCase("C1");
  model.OldResults("C1");
  const std::vector<testsupport::TextRow> before = model.Rows("C1");
  Batch({{"C1", "BASE", false, {"REG1"}}});
  settings::SaveSetting("Batch Run Option", "AutoRepairAndCompact", "False");
  // The last line has no line ending. As in a single run, the case ends with status 1 and its
  // earlier rows stay.
  Drop("C1.ZOT", "GB REG1 P 1\r\nGB REG2 P 2");
  watcher.SetPollingGams(true);
  Drop("END_GAMS.1", "Normal completion\n");
  prompt.Press(ui::Answer::No);
  ASSERT_TRUE(WaitUntilOff());
  EXPECT_EQ(model.Status("C1"), 1);
  EXPECT_EQ(model.Rows("C1"), before);
  const std::string summary = testsupport::ReadFile(SummaryLog());
  // A batch writes the reason to the summary log, where a single run puts it in its message box.
  EXPECT_NE(summary.find("The results file " + (root.GamsWork() / "C1.ZOT").string() +
                         " ends in the middle of a line: it was cut short before the run wrote it whole. The earlier "
                         "results are kept."),
            std::string::npos)
      << summary;
}

}  // namespace

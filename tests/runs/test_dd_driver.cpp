/*
 * Runs the driver that writes a run's data dictionary files against a small model and checks which
 * files appear, in what order and with what bytes. The fixture fills the model, opens it and
 * readies the prompt; a test then calls CreateDDSFilesNew and looks at the work folder, the
 * recorded placements or the prompt's texts. Folder, prompt and open model last for the whole
 * test, so a second call meets the files of the first unless the test removes them. Answers to
 * expected messages are queued before the call that shows them.
 */
#include <gtest/gtest.h>

#include <QDateTime>

#include <chrono>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/settings.h"
#include "dd_run_state.h"
#include "file_placements.h"
#include "runs/dd_driver.h"
#include "support/files.h"
#include "support/handed_model.h"
#include "support/model_fixture.h"
#include "support/run_root.h"
#include "support/strict_prompt.h"

namespace {

namespace fs = std::filesystem;
using testsupport::FilesIn;
using testsupport::ReadFile;
using testsupport::WriteFile;
using Names = std::vector<std::string>;

// Internal regions R1, R2 and R3, external region X1; scenarios BASE and S1. Trade rows from R1 to
// R2, to X1 and to R3, which is outside the runs; a global parameter in _GLOBAL and in R1; S1 has
// rows in R1 only.
class DdDriver : public ::testing::Test {
 protected:
  void SetUp() override {
    modMARKAL_TIMES::SetModelFamily(settings.Family, false);
    model.Region("R1").Region("R2").Region("R3").Region("X1", false).Scenario("S1");
    model.Item("R1", "T", "TRADEP", 1, "Trade process").Item("R1", "E", "ELC", 69, "Electricity");
    model.Item("R2", "T", "PP", 1, "Power plant").Item("R1", "E", "ELC", 69, "", "S1");
    for (const char* to : {"R2", "X1", "R3"})
      model.TimeIndependent(
          {.region = "R1", .parameter = "TOP_IRE", .items = {"TRADEP", "ELC", "-", "-", "-", "ELC"}, .region2 = to},
          1.0);
    // The values 1 and 2 differ so that the trade file shows which G_CYCLE row came from _GLOBAL
    // and which from R1.
    model.TimeIndependent({.region = "_GLOBAL", .parameter = "G_CYCLE", .items = {"-", "-", "-", "-", "-", "SEASON"}}, 1.0)
        .TimeIndependent({.region = "R1", .parameter = "G_CYCLE", .items = {"-", "-", "-", "-", "-", "DAYNITE"}}, 2.0)
        .TimeIndependent({.region = "R1", .parameter = "PRC_CAPACT", .items = {"TRADEP"}}, 31.536)
        .TimeIndependent({.region = "R2", .parameter = "PRC_CAPACT", .items = {"PP"}}, 30.0)
        .TimeIndependent({.region = "R1", .parameter = "PRC_CAPACT", .items = {"TRADEP"}, .scenario = "S1"}, 40.0)
        .TimeSeries({.region = "R1", .parameter = "COM_PROJ", .items = {"-", "ELC"}, .scenario = "S1"},
                    {1, 2, 3, 4, 5, 6});
    // The model is opened only after all its rows are in, and the run set-up needs the opened
    // model, so these two steps come last and in this order.
    opened.emplace(model);
    ddtest::SetUpForRuns(prompt, TheModel());
  }

  // The name doubles as the prefix of the run's own files, such as RUN1_TS.DDS. The default
  // regions leave out R3, so a row that leads there must not be written.
  static runs::DdRun Run(const std::string& name, std::vector<std::string> regions = {"R1", "R2"},
                         const std::string& scenarios = "BASE+S1") {
    return {name, false, "Run " + name, scenarios, std::move(regions)};
  }

  fs::path Work(const std::string& name) const { return root.GamsWork() / name; }

  // The names in the GAMS work folder besides its save folder.
  std::set<std::string> WorkFiles() const {
    // A set holds the names without the order of writing; a test of the order uses FilePlacements.
    std::set<std::string> names = FilesIn(root.GamsWork());
    names.erase(core::kGamsSaveSubfolder);
    return names;
  }

  database::OpenModel& TheModel() { return opened->Model(); }
  dao::Database& Db() { return opened->Db(); }

  testsupport::ModelFixture model;
  // Built in SetUp because it takes the filled model. It is declared after the model it was built
  // from, so it is destroyed first.
  std::optional<testsupport::HandedModel> opened;
  testsupport::RunRoot root;
  // Built from root, which must therefore be declared above it.
  core::Settings settings = ddtest::RunSettings(root);
  testsupport::StrictPrompt prompt;
};

TEST_F(DdDriver, ASingleRunWritesItsFilesInOrderWithCaptions) {
  // With this flag set the run also writes one RUN1_RULES file per region; the batch test below
  // leaves it alone and gets none.
  TheModel().Flags.RATRULEAware = true;
  ddtest::FilePlacements placed(root.GamsWork());
  ddtest::RecordedProgress progress;
  EXPECT_TRUE(modRunModelUtils::CreateDDSFilesNew(prompt, TheModel(), settings, false, {Run("RUN1")}, {}, &progress));

  // The order is the time-slice file, then for each region its BASE file and its S1 file, then the
  // trade file of each scenario, the rules files by region, and the VDT file last.
  const Names written = {"RUN1_TS.DDS",       "BASE+R1.DD",        "S1+R1.DDS",    "BASE+R2.DD",
                         "S1+R2.DDS",         "BASE+TRADE.DD",     "S1+TRADE.DDS", "RUN1_RULES+R1.DDS",
                         "RUN1_RULES+R2.DDS", "RUN1.VDT"};
  // The list checks the order of placement; the set below checks that nothing else, such as a
  // temporary file, stays in the folder.
  EXPECT_EQ(placed.Take(), written);
  EXPECT_EQ(WorkFiles(), std::set<std::string>(written.begin(), written.end()));
  // S1 has no rows for R2, yet its file is still created, with no bytes in it.
  EXPECT_EQ(fs::file_size(Work("S1+R2.DDS")), 0u);
  EXPECT_EQ(ReadFile(Work("RUN1_RULES+R2.DDS")), "* There are no Rule-based constraints for region R2\r\n");

  const std::string first = "Generation of DD/DDS File " + Work("BASE+R1.DD").string() + ":\n";
  // The checks below take the first three texts and the last two, so a shorter list has to end the
  // test here.
  ASSERT_GE(progress.texts.size(), 3u);
  EXPECT_EQ(Names(progress.texts.begin(), progress.texts.begin() + 3),
            (Names{first + "Creating SETS", first + "Creating TID Data", ""}));
  // The items filters are resolved for the rules files once every data-dictionary file is written.
  EXPECT_EQ(progress.texts[progress.texts.size() - 2],
            "Please wait: Processing Items Filters re generation of RULES DDSs");
  EXPECT_EQ(progress.texts.back(), "");
  // Since the fractions never go down, checking the first against 0 and the last against 1 bounds
  // those in between as well.
  EXPECT_TRUE(std::is_sorted(progress.fractions.begin(), progress.fractions.end()));
  EXPECT_GE(progress.fractions.front(), 0);
  EXPECT_LE(progress.fractions.back(), 1);
}

// IRE rows go only to the trade file, from a run region to "-", a run region or an external
// region; a global parameter's rows go to the trade file from _GLOBAL and the run's regions, and
// to no regional file, so that the one entry is written once.
TEST_F(DdDriver, TradeRowsAndGlobalParameters) {
  // Both passes use the same folder. The second has no external regions, so the row to X1 must go,
  // which shows only because a trade file is rewritten even when a new one is there.
  for (const bool externalRegion : {true, false}) {
    if (!externalRegion) {
      TheModel().gcolExternalRegions.Clear();
      prompt.Press(ui::Answer::OK);  // of the files kept from the first run
    }
    EXPECT_TRUE(modRunModelUtils::CreateDDSFilesNew(prompt, TheModel(), settings, false, {Run("RUN1")}, {}, nullptr));
    const std::string lineToR2 = "  'R1'.'ELC'.'R2'.'ELC'.'TRADEP'\r\n";
    const std::string lineToX1 = "  'R1'.'ELC'.'X1'.'ELC'.'TRADEP'\r\n";
    // The _GLOBAL row with 1 comes before R1's row with 2, and both share one G_CYCLE block. The
    // row from R1 to R3 appears in neither pass.
    EXPECT_EQ(ReadFile(Work("BASE+TRADE.DD")),
              "PARAMETER G_CYCLE /\r\n"
              "  'SEASON' 1\r\n"
              "  'DAYNITE' 2\r\n"
              "/;\r\n"
              "SET TOP_IRE /\r\n" +
                  lineToR2 + (externalRegion ? lineToX1 : "") + "/;\r\n");
    const std::string regional = ReadFile(Work("BASE+R1.DD"));
    EXPECT_EQ(regional.find("G_CYCLE"), std::string::npos);
    EXPECT_EQ(regional.find("TOP_IRE"), std::string::npos);
  }
}

// A clock time of the local time zone, as the database keeps ModifyDate.
QDateTime Reference() {
  const QDateTime now = QDateTime::currentDateTime();
  // ModifyDate is stored in whole seconds, so the milliseconds are dropped to make offsets such as
  // 999 exact. The hour back leaves room between a change and the start of a batch, which is about
  // now.
  return now.addMSecs(-now.time().msec()).addSecs(-3600);
}

void SetFileTime(const fs::path& path, const QDateTime& time) {
  // last_write_time takes a time of the file clock, so the instant goes from milliseconds since
  // the epoch to system time and from there to the file clock.
  const std::chrono::sys_time<std::chrono::milliseconds> instant{std::chrono::milliseconds(time.toMSecsSinceEpoch())};
  fs::last_write_time(path, std::chrono::file_clock::from_sys(instant));
}

// Outside a batch a file is kept only from one full second after the change: at 999 ms it is
// rewritten, at 1000 ms it stays. A scenario other than BASE is held against BASE's change too. A
// batch compares with its own start instead of the change. Trade files are rewritten in every case
// here.
TEST_F(DdDriver, CacheRule) {
  struct Case {
    const char* what;
    const char* file;
    // Counted from the change, so -1000 makes the file one second older than it.
    std::optional<int> fileAfterChangeMs;  // nothing: no file
    bool batch;
    runs::DdRegenerateOptions regenerate;
    bool written;
    // Empty where the message does not speak of the file: it was missing, its regeneration was
    // asked for, it is a trade file, or a batch rewrote it.
    std::string told;  // what the message of the kept files says of the file
    // Moves the change away from the reference an hour ago: 3 * 3600 puts it two hours ahead of
    // now, and a file one hour older than that is still newer than the batch start.
    int changeAfterReferenceS = 0;
    int baseChangeLaterS = 0;  // BASE changed so many seconds later than the other scenarios
  };
  const runs::DdRegenerateOptions none, base{.baseDD = true}, nonBase{.nonBaseDDs = true};
  const std::string unchanged = "left unchanged", baseChanged = "rewritten, scenario 'BASE' changed since it was written";
  // With BASE changed 2 s later, an S1 file at 1 s is newer than its own scenario's change but
  // older than BASE's, so it is rewritten. With BASE changed 2 s earlier, a BASE file at -1 s is
  // one second newer than BASE's change, so it stays although S1 changed later.
  const Case cases[] = {
      {"missing", "BASE+R1.DD", std::nullopt, false, none, true, ""},
      {"older than the change", "BASE+R1.DD", -1000, false, none, true, baseChanged},
      {"in the second of the change", "BASE+R1.DD", 500, false, none, true, baseChanged},
      {"newer than the change", "BASE+R1.DD", 1000, false, none, false, unchanged},
      {"newer, BASE regenerated", "BASE+R1.DD", 1000, false, base, true, ""},
      {"newer, others regenerated", "BASE+R1.DD", 1000, false, nonBase, false, unchanged},
      {"other scenario in the second of the change", "S1+R1.DDS", 999, false, none, true,
       "rewritten, scenario 'S1' changed since it was written"},
      {"other scenario newer", "S1+R1.DDS", 1000, false, none, false, unchanged},
      {"other scenario newer, others regenerated", "S1+R1.DDS", 1000, false, nonBase, true, ""},
      {"other scenario newer, BASE regenerated", "S1+R1.DDS", 1000, false, base, false, unchanged},
      // Its rows take names and directions from BASE too.
      {"other scenario newer, BASE changed after it", "S1+R1.DDS", 1000, false, none, true, baseChanged, 0, 2},
      {"BASE newer than its change, older than the other scenario's", "BASE+R1.DD", -1000, false, none, false,
       unchanged, 0, -2},
      {"trade file newer", "BASE+TRADE.DD", 1000, false, none, true, ""},
      {"batch: newer than the change, older than the batch start", "BASE+R1.DD", 1000, true, none, true, ""},
      {"batch: newer than the batch start, older than the change", "BASE+R1.DD", -3600 * 1000, true, none, false,
       unchanged, 3 * 3600},
      {"batch: trade file newer than the batch start", "BASE+TRADE1.DD", 7200 * 1000, true, none, true, ""},
  };
  ddtest::LetKeptFilesMessagePass(prompt);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QDateTime reference = Reference();
    const QDateTime change = reference.addSecs(c.changeAfterReferenceS);
    // This sets every scenario, BASE included, so BASE's own time has to be written after it.
    Db().Execute("UPDATE tblScenarios SET ModifyDate = ?",
                                  {change.toString("yyyy-MM-dd HH:mm:ss").toStdString()});
    Db().Execute("UPDATE tblScenarios SET ModifyDate = ? WHERE ScenarioName = 'BASE'",
                 {change.addSecs(c.baseChangeLaterS).toString("yyyy-MM-dd HH:mm:ss").toStdString()});
    // Files of earlier cases are still in the folder; without this a case that wants no file could
    // find one.
    fs::remove(Work(c.file));
    if (c.fileAfterChangeMs) {
      // The content comes first because writing would reset the file's time. The text "old" is the
      // mark: if it is still there, the driver did not write the file.
      WriteFile(Work(c.file), "old");
      SetFileTime(Work(c.file), change.addMSecs(*c.fileAfterChangeMs));
    }
    ASSERT_TRUE(modRunModelUtils::CreateDDSFilesNew(prompt, TheModel(), settings, c.batch, {Run("RUN1", {"R1"})}, c.regenerate, nullptr));
    EXPECT_EQ(ReadFile(Work(c.file)) != "old", c.written);
    EXPECT_EQ(ddtest::KeptFileFate(prompt.Texts(), Work(c.file).string()), c.told);
    // The next case must find only its own message when it looks up the file's fate.
    prompt.Clear();
  }
}

TEST_F(DdDriver, ABatchWritesASharedFileOnceAndEachRunItsOwnFiles) {
  WriteFile(Work("S1+R1.DDS"), "old");
  SetFileTime(Work("S1+R1.DDS"), Reference());
  ddtest::FilePlacements placed(root.GamsWork());
  // Even with regeneration asked for, the R1 files that both runs use are placed once, during
  // RUN1. RUN2 adds only its time-slice, trade and VDT files; the trade files carry the number of
  // the run because they depend on its regions.
  const runs::DdRegenerateOptions all{true, true, true};
  EXPECT_TRUE(modRunModelUtils::CreateDDSFilesNew(prompt, TheModel(), settings, true, {Run("RUN1"), Run("RUN2", {"R1"})}, all, nullptr));
  EXPECT_EQ(placed.Take(), (Names{"RUN1_TS.DDS", "BASE+R1.DD", "S1+R1.DDS", "BASE+R2.DD", "S1+R2.DDS",
                                  "BASE+TRADE1.DD", "S1+TRADE1.DDS", "RUN1.VDT", "RUN2_TS.DDS", "BASE+TRADE2.DD",
                                  "S1+TRADE2.DDS", "RUN2.VDT"}));
  // The fixture's trade and global rows are all in BASE, so the different regions of the two runs
  // make no difference for S1.
  EXPECT_EQ(ReadFile(Work("S1+TRADE1.DDS")), ReadFile(Work("S1+TRADE2.DDS")));
}

// A file that fails is not put in place: an older copy stays as it was (and stays due); the files
// before it are complete, and the driver stops with false.
TEST_F(DdDriver, AFailedSectionKeepsTheOlderFileAndFailsTheDriver) {
  // A good run first supplies the bytes that the files before the failure must have again.
  ASSERT_TRUE(modRunModelUtils::CreateDDSFilesNew(prompt, TheModel(), settings, false, {Run("RUN1")}, {}, nullptr));
  const std::string baseR1 = ReadFile(Work("BASE+R1.DD")), s1R1 = ReadFile(Work("S1+R1.DDS"));
  // WorkFiles returns a set of its own, so removing files does not disturb the loop. With the
  // folder empty, every file is due again.
  for (const std::string& name : WorkFiles()) fs::remove(Work(name));

  Db().Execute(
      "INSERT INTO tblTIDDATA (Region, Item1, ScenarioName, Parameter, Value) VALUES ('R2', 'PP', 'BASE', "
      "'NCAP_TLIFE', 30)");
  // The new R2 row uses a parameter whose width entry is now gone, which makes the section fail in
  // BASE+R2.DD, after both R1 files are done.
  TheModel().gcolDataParamIndexWidth.Remove("NCAP_TLIFE");
  WriteFile(Work("BASE+R2.DD"), "old");
  // A day back, so that a rewrite or a replaced copy would show in the time as well as in the
  // text.
  const fs::file_time_type oldTime = fs::last_write_time(Work("BASE+R2.DD")) - std::chrono::hours(24);
  fs::last_write_time(Work("BASE+R2.DD"), oldTime);

  prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(modRunModelUtils::CreateDDSFilesNew(prompt, TheModel(), settings, false, {Run("RUN1")}, {}, nullptr));
  EXPECT_EQ(prompt.Texts(), Names{"Unexpected error in modRunModelUtils::CreateSingleDDSFileTID 5 Invalid procedure "
                                  "call or argument.\nPlease contact Veltrane!"});
  EXPECT_EQ(ReadFile(Work("BASE+R2.DD")), "old");
  EXPECT_EQ(fs::last_write_time(Work("BASE+R2.DD")), oldTime);
  EXPECT_EQ(ReadFile(Work("BASE+R1.DD")), baseR1);
  EXPECT_EQ(ReadFile(Work("S1+R1.DDS")), s1R1);
  // BASE+R2.DD is the old copy; S1+R2.DDS, the trade files and the VDT file come later in the
  // order and are never reached.
  EXPECT_EQ(WorkFiles(), (std::set<std::string>{"RUN1_TS.DDS", "BASE+R1.DD", "S1+R1.DDS", "BASE+R2.DD"}));
}

TEST_F(DdDriver, AFailedTimeSliceFileFailsTheDriver) {
  fs::create_directory(Work("RUN1_TS.DDS"));  // no file can take its name
  prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(modRunModelUtils::CreateDDSFilesNew(prompt, TheModel(), settings, false, {Run("RUN1")}, {}, nullptr));
  ASSERT_EQ(prompt.Texts().size(), 1u);
  EXPECT_TRUE(prompt.Texts()[0].starts_with("Unexpected error in modRunModelUtils::CreateTIMES_ALL_TS_DDSFile 75 "))
      << prompt.Texts()[0];
  // The one name is the directory made above: no temporary file is left, and no region file was
  // started.
  EXPECT_EQ(WorkFiles(), std::set<std::string>{"RUN1_TS.DDS"});
}

TEST_F(DdDriver, ARunOfMoreThanAHundredScenariosIsRefused) {
  std::string scenarios = "BASE";
  // BASE and S1 to S100 make 101 names. The fixture adds only S1, but the run is refused for their
  // number.
  for (int i = 1; i <= 100; ++i) scenarios += "+S" + std::to_string(i);
  prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(modRunModelUtils::CreateDDSFilesNew(prompt, TheModel(), settings, false, {Run("RUN1", {"R1"}, scenarios)}, {}, nullptr));
  EXPECT_EQ(prompt.Texts(), Names{"Unexpected error in modRunModelUtils::CreateDDSFilesNew 9 Subscript out of "
                                  "range.\nPlease contact Veltrane!"});
  // Not even the time-slice file, which is normally the first, has been written.
  EXPECT_EQ(WorkFiles(), std::set<std::string>{});
}

TEST_F(DdDriver, ACancelStopsAtTheFileUnderWayAndLeavesNoTemporaryFile) {
  ASSERT_TRUE(modRunModelUtils::CreateDDSFilesNew(prompt, TheModel(), settings, false, {Run("RUN1")}, {}, nullptr));
  const std::string baseR1 = ReadFile(Work("BASE+R1.DD"));
  for (const std::string& name : WorkFiles()) fs::remove(Work(name));

  ddtest::RecordedProgress progress;
  // Cancels once the latest caption names S1+R1.DDS, the third file in order. The check for an
  // empty list is needed because back() must not be called on one.
  progress.cancelWhen = [](const Names& texts) {
    return !texts.empty() && texts.back().find("S1+R1.DDS") != std::string::npos;
  };
  EXPECT_FALSE(modRunModelUtils::CreateDDSFilesNew(prompt, TheModel(), settings, false, {Run("RUN1")}, {}, &progress));
  // The two files placed before the cancel stay and are complete; the one under way leaves nothing
  // behind.
  EXPECT_EQ(WorkFiles(), (std::set<std::string>{"RUN1_TS.DDS", "BASE+R1.DD"}));
  EXPECT_EQ(ReadFile(Work("BASE+R1.DD")), baseR1);
}

}  // namespace

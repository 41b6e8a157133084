#include <filesystem>

#include "platform/launcher/scripted_launcher.h"
#include "support/environment.h"
#include "support/files.h"
#include "support/run_root.h"
#include "time_slice_test.h"
#include "timeslices/home_commands.h"
#include "timeslices/integrity_check.h"

namespace {

namespace fs = std::filesystem;
using timeslicetest::Names;

// Internal regions R1, R2 and R3 and the external region X. Each internal region holds ANNUAL, the
// seasons S and W under ANNUAL, and the Day-Night slices SD and SN under S; X holds a season XS
// without a parent. _GLOBAL and "-" hold a Seasonal slice GS without a parent, which no check
// looks at.
class IntegrityCheck : public timeslicetest::TimeSliceTest {
 protected:
  void SetUp() override {
    TimeSliceTest::SetUp();
    model.Region("R1").Region("R2").Region("R3").Region("X", false);
    for (const char* region : {"R1", "R2", "R3", "_GLOBAL"}) Opened().gcolInternalRegions.Add(region, region);
    Db().Execute("DELETE FROM tblITEMS WHERE Component = 'W'");
    for (const char* region : {"R1", "R2", "R3"}) {
      Slice(region, "ANNUAL", 2, {}, "Annual");
      Slice(region, "S", 4, "ANNUAL", "Summer");
      Slice(region, "W", 4, "ANNUAL", "Winter");
      Slice(region, "SD", 16, "S", "Summer day");
      Slice(region, "SN", 16, "S", "Summer night");
    }
    Slice("X", "XS", 4);
    Slice("_GLOBAL", "GS", 4);
    Slice("-", "GS", 4);
  }

  std::string Log(const database::OpenModel& open, bool& passed) {
    modNewTimeSliceTIMES::IntegrityLog log;
    passed = modNewTimeSliceTIMES::RunTimeSliceIntegrityChecks(prompt, open, log);
    std::string text;
    for (const std::string& line : log) text += line + "\n";
    return text;
  }

  // Compares with the golden log; the text written is left in the build folder for a look.
  void ExpectGolden(const std::string& name, bool expectPassed) {
    bool passed = false;
    const std::string text = Log(Opened(), passed);
    EXPECT_EQ(passed, expectPassed) << name;
    const std::string golden =
        testsupport::ReadFile(fs::path(testsupport::SourceFolder()) / "tests/timeslices/golden" / name);
    if (text != golden) {
      const fs::path actual = fs::path(testsupport::BuildFolder()) / "golden-actual" / name;
      fs::create_directories(actual.parent_path());
      testsupport::WriteFile(actual, text);
      ADD_FAILURE() << name << " differs; written: " << actual;
    }
  }
};

TEST_F(IntegrityCheck, APassingDatabase) { ExpectGolden("IntegrityPassing.log", true); }

TEST_F(IntegrityCheck, EveryLevelInEveryRegionWithoutDayNightSlices) {
  Opened().Flags.SameTimeSlicesInEveryRegion = true;
  Db().Execute("DELETE FROM tblTIDDATA WHERE Item5 IN ('SD', 'SN')");
  Db().Execute("DELETE FROM tblSETS WHERE Item IN ('SD', 'SN')");
  Db().Execute("DELETE FROM tblITEMS WHERE Item IN ('SD', 'SN')");
  ExpectGolden("IntegrityEveryRegion.log", true);
}

// WD1 is a Weekly slice of R1 only, a process of R2 and missing in R3; W lacks its TS_PARENT row
// in R2; R3 has no Weekly slices, so its SD may have S as parent, but SN's parent is ANNUAL.
TEST_F(IntegrityCheck, AFailingDatabase) {
  Opened().Flags.SameTimeSlicesInEveryRegion = true;
  Slice("R1", "WD1", 8, "S", "Weekday");
  model.Item("R2", "P", "WD1", 1, "A process");
  Db().Execute("DELETE FROM tblTIDDATA WHERE Region = 'R2' AND Item5 = 'W' AND Parameter = 'TS_PARENT'");
  Db().Execute("UPDATE tblTIDDATA SET Item6 = 'ANNUAL' WHERE Region = 'R3' AND Item5 = 'SN' AND Parameter = 'TS_PARENT'");
  Db().Execute("UPDATE tblTIDDATA SET Item6 = 'WD1' WHERE Region = 'R1' AND Item5 IN ('SD', 'SN') "
               "AND Parameter = 'TS_PARENT'");
  ExpectGolden("IntegrityFailing.log", false);
}

// W is Seasonal in R1 and Weekly in R2: the every-region checks cannot run.
TEST_F(IntegrityCheck, AFailingNameCheck) {
  Db().Execute("UPDATE tblSETS SET GroupFlags = 9 WHERE Region = 'R2' AND Item = 'W'");
  ExpectGolden("IntegrityNameCheckFailing.log", false);
}

class IntegrityCommand : public IntegrityCheck {
 protected:
  fs::path LogPath() const { return root.Work() / "TimeSliceIntegrityCheck.log"; }
  testsupport::RunRoot root;
  launcher::ScriptedLauncher launch;
};

TEST_F(IntegrityCommand, TheQuestionAndTheLog) {
  const std::string question = "\r\n\r\nDo you wish to see the TimeSliceIntegrityCheck logfile?";
  prompt.Press(ui::Answer::No);
  modNewTimeSliceTIMES::CheckTimeSliceIntegrity(prompt, launch, Opened(), root.FolderSettings());
  EXPECT_EQ(prompt.Messages().at(0).text, "This database passes all the TimeSlice Integrity Checks." + question);
  EXPECT_EQ(prompt.Messages().at(0).title, "All TimeSlice Integrity Checks Passed");
  EXPECT_EQ(prompt.Messages().at(0).defaultButton, 2);
  EXPECT_TRUE(launch.Requests().empty());
  bool passed = false;
  EXPECT_EQ(testsupport::ReadFile(LogPath()), Log(Opened(), passed));

  Db().Execute("DELETE FROM tblTIDDATA WHERE Region = 'R2' AND Item5 = 'W' AND Parameter = 'TS_PARENT'");
  prompt.Press(ui::Answer::Yes);
  modNewTimeSliceTIMES::CheckTimeSliceIntegrity(prompt, launch, Opened(), root.FolderSettings());
  EXPECT_EQ(prompt.Messages().at(1).text, "This database fails some of the TimeSlice Integrity Checks." + question);
  EXPECT_EQ(prompt.Messages().at(1).title, "Some TimeSlice Integrity Checks Failed");
  EXPECT_EQ(prompt.Messages().at(1).defaultButton, 1);
  EXPECT_EQ(launch.Requests(),
            (std::vector<launcher::ScriptedLauncher::Request>{
                {launcher::ScriptedLauncher::Kind::Document, LogPath().string()}}));
}

TEST_F(IntegrityCommand, AReadErrorLeavesTheOlderLog) {
  testsupport::WriteFile(LogPath(), "older\n");
  Db().Execute("ALTER TABLE tblTIDDATA RENAME TO tblTIDDATAGone");
  prompt.Press(ui::Answer::OK);
  modNewTimeSliceTIMES::CheckTimeSliceIntegrity(prompt, launch, Opened(), root.FolderSettings());
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_TRUE(prompt.Messages()[0].text.starts_with("Unexpected error in modNewTimeSliceTIMES::CheckTimeSliceIntegrity: "))
      << prompt.Messages()[0].text;
  EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Exclamation);
  EXPECT_EQ(testsupport::ReadFile(LogPath()), "older\n");
}

}  // namespace

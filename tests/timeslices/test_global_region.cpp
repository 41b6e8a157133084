/*
 * Checks how the time slices of _GLOBAL and of the template region "-" are derived from those of
 * the real regions. Each test plants slices and order rows, runs the rebuild or one of its parts,
 * and reads items, flags and attributes back as sorted text. A slice is planted with its level (4
 * seasonal, 8 weekly, 16 day-night) and is read back with 1 added, so 4 shows as 5. The last
 * fixture runs the rebuild and the integrity checks on the demonstration model, where nothing may
 * change.
 */
#include "database/universal_settings.h"
#include "support/table_digests.h"
#include "time_slice_test.h"
#include "timeslices/global_region.h"
#include "timeslices/integrity_check.h"

namespace {

using timeslicetest::Names;
using timeslicetest::Rows;

// Internal regions R1 and R2 and the external region X; every real region holds ANNUAL.
class GlobalRegionTimeSlices : public timeslicetest::TimeSliceTest {
 protected:
  void SetUp() override {
    TimeSliceTest::SetUp();
    model.Region("R1").Region("R2").Region("X", false);
  }
  // "<Item> <GroupFlags> <Description>" of the region's time slices.
  Names SlicesOf(const std::string& region) {
    // The join needs a BASE set row, so an item without one is not listed, and a set row left
    // without its item does not show either.
    return Column(
        "SELECT tblITEMS.Item || ' ' || GroupFlags || ' ' || Description FROM tblITEMS INNER JOIN tblSETS "
        "ON tblITEMS.Region = tblSETS.Region AND tblITEMS.Item = tblSETS.Item WHERE Component = 'W' "
        "AND tblITEMS.Region = ? AND ScenarioName = 'BASE' ORDER BY 1",
        {region});
  }
  // "<Parameter> <Item5> <Item6> <Value>" of the region's BASE rows of time-slice attributes.
  Names AttributesOf(const std::string& region) {
    // In SQLite, joining text with NULL gives NULL, which would lose the whole row; the CASE
    // writes "-" for a missing value instead. The %g format prints 1.0 as "1".
    return Column(
        "SELECT Parameter || ' ' || Item5 || ' ' || Item6 || ' ' || CASE WHEN Value IS NULL THEN '-' ELSE printf('%g', "
        "Value) END FROM tblTIDDATA "
        "WHERE Region = ? AND ScenarioName = 'BASE' AND (Parameter IN ('G_YRFR', 'TS_PARENT') OR "
        "Parameter IN ('TS_ORD_SEASON', 'TS_ORD_WEEKLY', 'TS_ORD_DAYNITE')) ORDER BY 1",
        {region});
  }
  bool Rebuild() {
    // The setting is read at the call, so a test has to change the flag before it rebuilds.
    return modNewTimeSliceTIMES::RebuildGlobalRegionTimeSlices(prompt, Db(), TimesFamily(),
                                                               Opened().Flags.SameTimeSlicesInEveryRegion);
  }
};

TEST_F(GlobalRegionTimeSlices, TheNameCheck) {
  // Set beforehand to show that a passing check leaves the caller's message alone.
  std::string message = "as given";
  std::vector<std::string> log;
  Slice("R1", "S", 4);
  Slice("X", "S", 4);
  EXPECT_TRUE(modNewTimeSliceTIMES::CheckTSNameAtSameLevelInEveryRegion(Db(), message, &log));
  EXPECT_EQ(message, "as given");
  // A is at levels 4 and 8, B at 4 and twice at 16. Names are counted, not rows, which gives 2. S,
  // at 4 in R1 and X but at 8 in _GLOBAL, is not reported, so _GLOBAL is not compared; the
  // external region X is, as the passing S and the failing B both include it.
  Slice("R1", "A", 4);
  Slice("R2", "A", 8);
  Slice("R1", "B", 4);
  Slice("X", "B", 16);
  Slice("R2", "B", 16);
  Slice("_GLOBAL", "S", 8);
  EXPECT_FALSE(modNewTimeSliceTIMES::CheckTSNameAtSameLevelInEveryRegion(Db(), message, &log));
  EXPECT_EQ(message,
            "2 TimeSlice Names occur at different TimeSlice Levels in different Regions.\r\nThese TimeSlice Names are: "
            "A, B");
  const std::string heading =
      "*** Check Each TimeSlice Name occurs at the Same Level In Every Region in which that Name occurs.";
  // Both runs append to the same log, so the passing block stands before the failing one. The
  // message is split into lines at its line break.
  EXPECT_EQ(log, (Names{heading, "PASSED CHECK", "", heading,
                        "FAILED CHECK:", "2 TimeSlice Names occur at different TimeSlice Levels in different Regions.",
                        "These TimeSlice Names are: A, B", ""}));
}

TEST_F(GlobalRegionTimeSlices, NewSlicesWaitAtTheEndAndASecondRunKeepsEveryValue) {
  Slice("R1", "SUMMER", 4, "ANNUAL", "Summer");
  Slice("R1", "WINTER", 4, "ANNUAL", "Winter");
  Slice("R2", "WINTER", 4, "ANNUAL", "Winter");
  Slice("R1", "WD", 8, "WINTER", "Weekday");
  // WINTER is already in _GLOBAL with order 1, a value the rebuild has to keep; SUMMER and WD are
  // new there and get 9999, which puts them last.
  Slice("_GLOBAL", "WINTER", 4);
  OrderRow("TS_ORD_SEASON", "WINTER", 1);
  EXPECT_TRUE(Rebuild());
  EXPECT_EQ(SlicesOf("_GLOBAL"), (Names{"ANNUAL 3 Annual", "SUMMER 5 Summer", "WD 9 Weekday", "WINTER 5 Winter"}));
  const Names attributes = {"TS_ORD_SEASON SUMMER - 9999", "TS_ORD_SEASON WINTER - 1", "TS_ORD_WEEKLY WD - 9999"};
  EXPECT_EQ(AttributesOf("_GLOBAL"), attributes);
  // Without the setting for the same time slices everywhere, the template region holds ANNUAL
  // alone.
  EXPECT_EQ(SlicesOf("-"), Names{"ANNUAL 3 Annual"});

  EXPECT_TRUE(Rebuild());
  EXPECT_EQ(AttributesOf("_GLOBAL"), attributes);

  // An order row without a value is treated like a new slice: the rebuild puts 9999 back.
  Db().Execute("UPDATE tblTIDDATA SET Value = NULL WHERE Region = '_GLOBAL' AND Item5 = 'WD'");
  EXPECT_TRUE(Rebuild());
  EXPECT_EQ(AttributesOf("_GLOBAL"), attributes);
}

TEST_F(GlobalRegionTimeSlices, ANameAtTwoLevelsEndsAtTheLowerLevelWithAnOrderRowForEach) {
  Slice("R1", "S", 4, "ANNUAL");
  Slice("R2", "S", 8, "ANNUAL");
  EXPECT_TRUE(Rebuild());
  // The set row can hold one level only, and the lower one in the hierarchy has the larger number:
  // 8 + 1 = 9. The order rows keep both levels, one for each.
  EXPECT_EQ(SlicesOf("_GLOBAL"), (Names{"ANNUAL 3 Annual", "S 9 S"}));
  EXPECT_EQ(AttributesOf("_GLOBAL"), (Names{"TS_ORD_SEASON S - 9999", "TS_ORD_WEEKLY S - 9999"}));
}

TEST_F(GlobalRegionTimeSlices, TheLastDescriptionOfALevelWins) {
  // The descriptions run against the order of the regions, so the result shows that the last
  // region does not decide: Spring from R1 wins over Autumn from R2, the later of the two in the
  // alphabet.
  Slice("R1", "S", 4, "ANNUAL", "Spring");
  Slice("R2", "S", 4, "ANNUAL", "Autumn");
  EXPECT_TRUE(Rebuild());
  EXPECT_EQ(SlicesOf("_GLOBAL"), (Names{"ANNUAL 3 Annual", "S 5 Spring"}));
}

TEST_F(GlobalRegionTimeSlices, WithoutRealTimeSlicesTheGlobalRegionAndTheTemplateRegionEmpty) {
  Slice("_GLOBAL", "S", 4);
  OrderRow("TS_ORD_SEASON", "S", 1);
  // Takes ANNUAL from the real regions as well, so the rebuild has no slice left to derive
  // anything from and must also remove ANNUAL from the template region.
  Db().Execute("DELETE FROM tblITEMS WHERE Component = 'W' AND Region NOT IN ('_GLOBAL', '-')");
  EXPECT_TRUE(Rebuild());
  EXPECT_EQ(SlicesOf("_GLOBAL"), Names{});
  EXPECT_EQ(SlicesOf("-"), Names{});
  EXPECT_EQ(AttributesOf("_GLOBAL"), Names{});
  EXPECT_EQ(AttributesOf("-"), Names{});
}

TEST_F(GlobalRegionTimeSlices, TheTemplateRegionWithTheSameTimeSlicesEverywhere) {
  Opened().Flags.SameTimeSlicesInEveryRegion = true;
  Slice("R1", "S", 4, "ANNUAL", "Summer");
  Slice("R2", "S", 4, "ANNUAL", "Summer");
  // DAY and LOST exist in R1 only and still reach the template region, which collects the slices
  // of all the regions.
  Slice("R1", "DAY", 16, "S", "Day");
  Slice("R1", "LOST", 4, "", "No parent");
  Slice("-", "S", 4, "W", "Summer");  // another parent, to go
  // A year fraction from before the rebuild, which must not survive it: S ends without a value.
  model.TimeIndependent({.region = "-", .parameter = "G_YRFR", .items = {"-", "_", "-", "-", "S"}}, 0.5);
  EXPECT_TRUE(Rebuild());
  EXPECT_EQ(SlicesOf("-"), (Names{"ANNUAL 3 Annual", "DAY 17 Day", "LOST 5 No parent", "S 5 Summer"}));
  // ANNUAL gets the fraction 1 and the other slices a row without a value. LOST has no parent and
  // so no TS_PARENT row, and the parent W planted for S has given way to ANNUAL.
  EXPECT_EQ(AttributesOf("-"), (Names{"G_YRFR ANNUAL - 1", "G_YRFR DAY - -", "G_YRFR LOST - -", "G_YRFR S - -",
                                      "TS_PARENT DAY S 1", "TS_PARENT S ANNUAL 1"}));
}

TEST_F(GlobalRegionTimeSlices, ATemplateItemNamedLikeASuperfluousGlobalSliceStays) {
  Slice("_GLOBAL", "UP", 4);
  OrderRow("TS_ORD_SEASON", "UP", 1);
  EXPECT_TRUE(modNewTimeSliceTIMES::DeleteSuperfluousGlobalRegionTimeSlices(prompt, Db()));
  // UP is in no real region, so its _GLOBAL slice is superfluous. The test did not plant the item
  // of component B in "-"; it comes with the database, and a deletion by name alone would take it
  // too.
  EXPECT_EQ(Column("SELECT Region || ' ' || Component FROM tblITEMS WHERE Item = 'UP' AND Region IN ('-', '_GLOBAL')"),
            Names{"- B"});
  EXPECT_EQ(Column("SELECT Region FROM tblSETS WHERE Item = 'UP' AND Region IN ('-', '_GLOBAL')"), Names{"-"});
  EXPECT_EQ(AttributesOf("_GLOBAL"), Names{});
}

TEST_F(GlobalRegionTimeSlices, AFailureInTheGenerationUndoesTheCleanUpToo) {
  // Superfluous in _GLOBAL, so the clean-up before the generation has a row to delete.
  Slice("_GLOBAL", "GONE", 4);
  Slice("R1", "S", 4, "ANNUAL");
  // Created after the slices are planted, since planting S with a parent writes a row to
  // tblTIDDATA itself and would set it off.
  Db().Execute(
      "CREATE TEMP TRIGGER planted BEFORE INSERT ON tblTIDDATA WHEN NEW.Item5 = 'S' "
      "BEGIN SELECT RAISE(ABORT, 'planted failure'); END");
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(Rebuild());
  EXPECT_EQ(prompt.Texts(), Names{"Unexpected error in "
                                  "modNewTimeSliceTIMES::GenerateGlobalRegionTimeSlicesFromRegionTimeSlices: 3317 "
                                  "planted failure"});
  // Equal digests mean that GONE is back too: the clean-up and the generation stand or fall
  // together.
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");
}

// The demonstration model holds its time slices as the program keeps them: with its setting, the
// rebuild of _GLOBAL and "-" finds nothing to change and the integrity checks pass.
class DemoTimeSlices : public timeslicetest::TimeSliceTest {
 protected:
  DemoTimeSlices() : TimeSliceTest({.templateFile = "DemoModel.mdb", .years = {}}) {}
};

TEST_F(DemoTimeSlices, AreAsTheProgramKeepsThem) {
  // The setting comes from the model's own table, and the assertion below stops the test if it is
  // off, because the template region would then be rebuilt with ANNUAL alone.
  Opened().Flags.SameTimeSlicesInEveryRegion = basGlob::IsTrueText(
      Db().Scalar("SELECT [Value] FROM tblUniversal WHERE [Key] = 'SameTimeSlicesInEveryRegion'"));
  ASSERT_TRUE(Opened().Flags.SameTimeSlicesInEveryRegion);
  // The integrity checks take their regions from the open model, so the collection is filled by
  // hand here.
  for (const char* region : {"REGION1", "REGION2", "_GLOBAL"}) Opened().gcolInternalRegions.Add(region, region);
  // Taken before the rebuild, so that a row changed, added or lost in any table would show, even
  // though the rebuild reports success.
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  ASSERT_TRUE(modNewTimeSliceTIMES::RebuildGlobalRegionTimeSlices(prompt, Db(), TimesFamily(), true));
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");
  modNewTimeSliceTIMES::IntegrityLog log;
  EXPECT_TRUE(modNewTimeSliceTIMES::RunTimeSliceIntegrityChecks(prompt, Opened(), log));
}

}  // namespace

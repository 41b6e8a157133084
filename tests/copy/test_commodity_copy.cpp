/*
 * Checks how commodities and time slices are copied into other regions: which memberships, data
 * rows and item rows arrive in BASE, what stays as it was, and what is logged. The fixture adds
 * commodities declared in different scenarios or in none, and Destinations reads the outcome back
 * as sorted lines of text. The copy takes its clock as an argument, so Readings can fix the times
 * and the log can be compared exactly. Further tests cover the origin region as its own
 * destination, an empty list of regions, a write that fails midway and the time slices of the
 * other family.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "copy/commodity_copy.h"
#include "copy_model.h"
#include "database/component_lookups.h"
#include "support/missing_items.h"

namespace {

using Rows = std::vector<std::string>;
using copyitems::CopyLog;
using dao::Value;

// Gives a clock that returns the listed readings one after another. Reading it more often than
// listed throws from at(), so a test has to supply enough readings for its regions.
copyitems::CopyClock Readings(std::vector<double> readings) {
  // The position sits behind a shared pointer because the lambda is not mutable and because copies
  // of the clock must go on from the same place.
  auto next = std::make_shared<size_t>(0);
  return [readings = std::move(readings), next] { return readings.at((*next)++); };
}

class CommodityCopy : public copytest::CopyModelTest {
 protected:
  void SetUp() override {
    CopyModelTest::SetUp();
    basGlob::LoadComponentLookups(TheModel());
    // CS1 is declared in S1 alone, CNONE nowhere; C has a second BASE row of COM_PROJ that differs
    // only in Item5, stored after the first, and a row of a BI_TRD(...) parameter.
    Db().Execute("INSERT INTO tblITEMS (Component, Region, Item, Description) VALUES ('E', 'REGION1', 'CS1', 'S1 only')");
    Db().Execute("INSERT INTO tblITEMS (Component, Region, Item, Description) VALUES ('E', 'REGION1', 'CNONE', 'None')");
    // The 7 differs from the 5 of the other commodities, so the membership can be recognised when
    // it arrives in BASE.
    Db().Execute("INSERT INTO tblSETS (ScenarioName, Region, Item, GroupFlags) VALUES ('S1', 'REGION1', 'CS1', 7)");
    Db().Execute(
        "INSERT INTO tblTDATA (Region, Item2, Item5, ScenarioName, Parameter, T2005, T2010) "
        "VALUES ('REGION1', 'CS1', '-', 'S1', 'COM_PROJ', 11, 12), ('REGION1', 'C', 'X', 'BASE', 'COM_PROJ', 21, 22)");
    // Makes a second parameter definition equal to that of COM_PROJ in all but its name, without
    // listing the columns. The missing BI_TRD(ELC) row in the destinations then cannot be put down
    // to an undefined parameter.
    Db().Execute("CREATE TEMP TABLE twin AS SELECT * FROM tblPARAMDATA WHERE Parameter = 'COM_PROJ'");
    Db().Execute("UPDATE twin SET Parameter = 'BI_TRD(ELC)'");
    Db().Execute("INSERT INTO tblPARAMDATA SELECT * FROM twin");
    Db().Execute("DROP TABLE twin");
    Db().Execute(
        "INSERT INTO tblTDATA (Region, Item2, ScenarioName, Parameter, T2005) VALUES ('REGION1', 'C', 'BASE', "
        "'BI_TRD(ELC)', 1)");
  }

  static copyitems::CopyToRegions Commodities(std::vector<std::string> regions, const std::string& originScenario) {
    // The apostrophe in C'Q makes the copy fail if a name goes into SQL text unescaped; the
    // queries below double it for the same reason.
    return {.originScenario = originScenario, .destinationScenario = "BASE", .items = {"C", "C'Q", "CS1", "CNONE"},
            .originRegion = "REGION1", .destinationRegions = std::move(regions), .cluster = 11, .itemPos = "2"};
  }

  // What the destinations hold of the commodities: memberships, then data rows.
  Rows Destinations() {
    Rows rows;
    // Each query sorts its rows, so the expected lists do not depend on the order of writing. A
    // year without a value prints as 0, since printf takes NULL as zero for %g.
    for (const char* sql :
         {"SELECT 'set', Region, ScenarioName, Item, GroupFlags FROM tblSETS WHERE Region IN ('REGION2', 'REGION3') "
          "AND Item IN ('C', 'C''Q', 'CS1', 'CNONE') ORDER BY Region, ScenarioName, Item",
          "SELECT 'row', Region, Item2, Item4, Item5, ScenarioName, Parameter, LibraryOperator, printf('%g', T2005), "
          "printf('%g', T2010) FROM tblTDATA WHERE Region IN ('REGION2', 'REGION3') AND Item1 = '-' "
          "ORDER BY Region, Item2, Parameter, Item4",
          "SELECT 'item', Region, Item, Component, Description FROM tblITEMS WHERE Region IN ('REGION2', 'REGION3') "
          "AND Item IN ('C', 'C''Q', 'CS1', 'CNONE') ORDER BY Region, Item"})
      for (const testsupport::TextRow& row : testsupport::QueryRows(Db(), sql)) {
        std::string text;
        // The first field is the word set, row or item, so a line reads for example "set REGION3
        // BASE C 5".
        for (const std::string& field : row) text += (text.empty() ? "" : " ") + field;
        rows.push_back(text);
      }
    return rows;
  }
};

TEST_F(CommodityCopy, AssociatedCommoditiesArriveInBaseOnlyWhereTheyAreNotDeclared) {
  CopyLog log;
  // S1 is the origin scenario, yet commodities declared in BASE are taken from there. Each region
  // uses two readings, one at its start and one at its end.
  ASSERT_TRUE(copyitems::QuickCopyCommodityItemsToRegions(
      prompt, TheModel(), Tables(), Commodities({"REGION2", "REGION3"}, "S1"),
      {.associated = true, .indent = true, .component = "E"}, log, Readings({0.0, 0.25, 1.0, 1.5})));
  EXPECT_EQ(Destinations(),
            (Rows{
                // REGION2 declared C in BASE: its membership and rows stay.
                "set REGION2 BASE C 69", "set REGION2 BASE C'Q 5", "set REGION2 BASE CS1 7",
                // BASE over S1 for C; S1's membership for CS1; nothing for CNONE.
                "set REGION3 BASE C 5", "set REGION3 BASE C'Q 5", "set REGION3 BASE CS1 7",
                "row REGION2 C - - BASE COM_GLOB N 0 0", "row REGION2 C'Q - - BASE COM_PROJ N 5 6",
                "row REGION2 CS1 - - BASE COM_PROJ N 11 12",
                // The first of the two COM_PROJ rows of C, no BI_TRD(...) row, no S1 row, no row of the
                // time slice SUMMER, which REGION3 does not hold.
                "row REGION3 C - - BASE COM_GLOB N 3 4",
                "row REGION3 C - - BASE COM_PROJ L 1 2", "row REGION3 C'Q - - BASE COM_PROJ N 5 6",
                "row REGION3 CS1 - - BASE COM_PROJ N 11 12",
                // Item rows come along and are refreshed, the component kept.
                "item REGION2 C D Coal", "item REGION2 C'Q E Quoted", "item REGION2 CNONE E None",
                "item REGION2 CS1 E S1 only", "item REGION3 C E Coal", "item REGION3 C'Q E Quoted",
                "item REGION3 CNONE E None", "item REGION3 CS1 E S1 only"}));
  // REGION2 takes 0.25 - 0.0 and REGION3 takes 1.5 - 1.0 seconds. The total is the sum of these,
  // 0.75, and not the span of 1.5 from the first reading to the last.
  EXPECT_EQ(log.Lines(), (Rows{"    Copy/Update Commodities to/in region REGION2 = 0.25 secs",
                               "    Copy/Update Commodities to/in region REGION3 = 0.50 secs",
                               "  Total time for Copy/Update Commodities to/in all selected regions = 0.75 secs", ""}));
  EXPECT_EQ(testsupport::RowsNamingMissingItems(Db()), std::vector<std::string>{});
}

// With BASE as the origin CS1 is not found, as only S1 declares it; with S1 it gains a BASE
// membership in its own region. C and C'Q keep their single membership throughout, so copying a
// region onto itself doubles nothing.
TEST_F(CommodityCopy, TheOriginRegionItselfOrNoRegion) {
  struct Case {
    const char* name;
    std::string originScenario;
    std::vector<std::string> regions;
    Rows sets;  // REGION1's BASE memberships of the commodities afterwards
    Rows lines;
  } cases[] = {
      {"BASE of the same region: nothing to declare", "BASE", {"REGION1"},
       {"C 5", "C'Q 5"},
       {"  Copy/Update Commodities to/in region REGION1 = 1.00 secs",
        "Total time for Copy/Update Commodities to/in all selected regions = 1.00 secs", ""}},
      {"another scenario of the same region", "S1", {"REGION1"},
       {"C 5", "C'Q 5", "CS1 7"},
       {"  Copy/Update Commodities to/in region REGION1 = 1.00 secs",
        "Total time for Copy/Update Commodities to/in all selected regions = 1.00 secs", ""}},
      {"no destination region", "S1", {}, {"C 5", "C'Q 5"},
       {"Total time for Copy/Update Commodities to/in all selected regions = 0.00 secs", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Takes back what a case wrote before the next one starts. The last case relies on it: it
    // expects no CS1 in BASE, which the case before has just declared there.
    dao::TransactionGuard trial(Db());
    CopyLog log;
    // One region uses both readings, 2.0 - 1.0 = 1.00 seconds; without a region the total is 0.00.
    // With indent off each line starts two blanks further left than in the test before.
    ASSERT_TRUE(copyitems::QuickCopyCommodityItemsToRegions(
        prompt, TheModel(), Tables(), Commodities(c.regions, c.originScenario),
        {.associated = true, .indent = false, .component = "E"}, log, Readings({1.0, 2.0})));
    EXPECT_EQ(testsupport::QueryColumn(Db(),
                                       "SELECT Item || ' ' || GroupFlags FROM tblSETS WHERE Region = 'REGION1' AND "
                                       "ScenarioName = 'BASE' AND Item IN ('C', 'C''Q', 'CS1', 'CNONE') ORDER BY Item"),
              c.sets);
    EXPECT_EQ(log.Lines(), c.lines);
  }
}

TEST_F(CommodityCopy, AFailingWriterEndsTheCopyInItsRegion) {
  // Lets the rows of REGION2 through and refuses the first data row for REGION3, so the failure
  // comes after one region is complete. The temporary trigger belongs to this connection and is
  // not stored in the database file.
  Db().Execute(
      "CREATE TEMP TRIGGER refuse BEFORE INSERT ON tblTDATA WHEN NEW.Region = 'REGION3' "
      "BEGIN SELECT RAISE(ABORT, 'refused'); END");
  // Two answers are queued because the failure is told twice, by the writer that met it and then
  // by the routine that called it.
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK);
  CopyLog log;
  // REGION1 stands last on purpose: a copy that went on after the failure would log it.
  EXPECT_FALSE(copyitems::QuickCopyCommodityItemsToRegions(
      prompt, TheModel(), Tables(), Commodities({"REGION2", "REGION3", "REGION1"}, "S1"),
      {.associated = true, .indent = true, .component = "E"}, log, Readings({0.0, 1.0, 2.0, 3.0})));
  // The first message carries the trigger's own text; the second has number 0 and no text.
  EXPECT_EQ(prompt.Texts(),
            (Rows{"Unexpected error in CSelector::UpdateOrAddNewTblTorTIDCommodityDataAssocIOCommodity: 3317 - refused",
                  "Unexpected error in CSelector::QuickCopyCommodityItemsToRegions: 0 - "}));
  // Only the finished region is logged, with 1.0 - 0.0 seconds; neither REGION3 nor the total gets
  // a line.
  EXPECT_EQ(log.Lines(), Rows{"    Copy/Update Commodities to/in region REGION2 = 1.00 secs"});
  Db().Execute("DROP TRIGGER refuse");
}

TEST_F(CommodityCopy, TheOtherFamilysTimeSlicesGetItemsAndMembershipsOnly) {
  CopyLog log;
  // Cluster and item position are left at their defaults, and the call below is given no tables,
  // as it writes items and memberships but no data rows.
  const copyitems::CopyToRegions copy{.originScenario = "BASE", .destinationScenario = "BASE", .items = {"SUMMER"},
                                      .originRegion = "REGION1", .destinationRegions = {"REGION2"}};
  ASSERT_TRUE(copyitems::QuickCopyTimeSliceItemsToRegions(prompt, TheModel(), copy, {.component = "W"}, log,
                                                          Readings({0.0, 0.5})));
  EXPECT_EQ(testsupport::QueryColumn(Db(), "SELECT Component || ' ' || Description FROM tblITEMS WHERE "
                                           "Region = 'REGION2' AND Item = 'SUMMER'"),
            Rows{"W Summer"});
  EXPECT_EQ(Db().Scalar("SELECT GroupFlags FROM tblSETS WHERE Region = 'REGION2' AND Item = 'SUMMER'").ToLong(), 2);
  // Units are not copied with a time slice, so the item arrives without a row here.
  EXPECT_EQ(Db().Scalar("SELECT count(*) FROM tblITEMSUNITS WHERE Region = 'REGION2' AND Item = 'SUMMER'").ToLong(), 0);
  EXPECT_EQ(log.Lines(), (Rows{"  Copy/Update Time Slices to/in region REGION2 = 0.50 secs",
                               "Total time for Copy/Update Time Slices to/in all selected regions = 0.50 secs", ""}));
  EXPECT_EQ(testsupport::RowsNamingMissingItems(Db()), std::vector<std::string>{});
}

}  // namespace

/*
 * Checks the rows that a controller writes and removes by itself when an item's sets change:
 * CreateItem inserts the compulsory parameters, DeleteIllegalParams deletes what the sets no
 * longer allow. SetUp puts parameter definitions, time slices and processes into the database; the
 * tests then call a controller obtained from Table() and read the stored rows back through RowsOf.
 * Time-series rows are looked for in tblTDATA and time-independent ones in tblTIDDATA. For both
 * operations a trigger makes one statement fail, to show that a partly done job leaves no trace.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid_controller_testing.h"
#include "support/query_rows.h"

namespace {

using testsupport::TextRow;

// Compulsory definitions of the process tab's cluster 31 beside the template's PRC_CAPACT: a
// time-series parameter by the time slices of the season level (flag 4) and one by a level
// without time slices (flag 16), one whose commodity is left to choose ("-none-"), and on the
// global tab's cluster 1 a global and a regional one.
class CompulsoryRows : public gridtest::GridControllerTest {
 protected:
  void SetUp() override {
    GridControllerTest::SetUp();
    dao::Database& db = Db();
    // The default is 7 in every definition, so a row filled from it can be told from one that took
    // the value passed to CreateItem.
    const char* insert =
        "INSERT INTO tblPARAMDATA (Parameter, Component1, Component2, Component4, Cluster1, Cluster2, GroupFlags1, "
        "GroupFlags2, GroupFlagsComp1, GroupFlagsComp2, GroupFlags4, Compulsory, TID, [Default], IsGlobalParam) "
        "VALUES (?, ?, ?, ?, ?, ?, 1, 1, 1, 1, ?, True, ?, 7, ?)";
    // Fields follow the question marks: parameter, three components, two clusters, GroupFlags4,
    // TID, IsGlobalParam. A position with component "X" is unused and is stored as "-".
    const std::vector<dao::Params> definitions = {
        {"TS_SEASON", "T", "X", "W", 31, 0, 4, false, false},
        {"TS_DAYNITE", "T", "X", "W", 31, 0, 16, false, false},
        {"TS_OPEN", "T", "E", "X", 31, 0, 0, false, false},
        {"G_COMP", "X", "G", "X", 0, 1, 0, true, true},
        {"L_COMP", "X", "G", "X", 0, 1, 0, true, false},
    };
    for (const dao::Params& definition : definitions) db.Execute(insert, definition);
    // Flags 5 are 4 + 1. They share bit 4 with TS_SEASON, which therefore gets a row for S1 and
    // one for S2, but no bit with the 16 of TS_DAYNITE, which gets none.
    for (const char* slice : {"S1", "S2"}) {
      db.Execute("INSERT INTO tblITEMS (Component, Region, Item) VALUES ('W', 'REGION1', ?)", {slice});
      db.Execute("INSERT INTO tblSETS (ScenarioName, Region, Item, GroupFlags) VALUES ('BASE', 'REGION1', ?, 5)",
                 {slice});
    }
    // No tblSETS rows are added for these two: the tests pass the set flags to CreateItem
    // themselves.
    for (const char* process : {"P3", "P4"})
      db.Execute("INSERT INTO tblITEMS (Component, Region, Item) VALUES ('T', 'REGION1', ?)", {process});
    Model().Flags.FlexTSLAware = true;
    // Names the parameter that receives CreateItem's last argument in place of its default.
    settings_.Family.CapacityParameter = "PRC_CAPACT";
    selection_.SetEditScenarioName("S");
    dataMode_ = gridtest::kEdit;
  }
  // A time-series row of REGION1 in S with a value for the first year.
  void AddRow(const std::string& parameter, const std::vector<std::string>& items) {
    // Positions not given are filled with "-": {"P3", "ELC"} is stored as P3, ELC, -, -.
    dao::Params values = {dao::Value(parameter)};
    for (size_t k = 0; k < 4; ++k) values.emplace_back(k < items.size() ? items[k] : "-");
    Db().Execute(
        "INSERT INTO tblTDATA (ScenarioName, Region, Parameter, Item1, Item2, Item3, Item4, T2005) "
        "VALUES ('S', 'REGION1', ?, ?, ?, ?, ?, 1)",
        values);
  }
  // items is an SQL condition; the parentheses around it keep the scenario test in force even if
  // it contains an OR. The fixed sort order lets the result be compared with a literal list.
  std::vector<TextRow> RowsOf(const std::string& table, const std::string& items) {
    return testsupport::QueryRows(Db(),
                                  "SELECT Parameter, Region, Item1, Item2, Item4 FROM " + table +
                                      " WHERE ScenarioName = 'S' AND (" + items + ") ORDER BY Parameter, Item1, Item4");
  }
};

TEST_F(CompulsoryRows, CreateItemWritesTheCompulsoryRowsOfTheItemsSets) {
  // P3 already holds a TS_OPEN row for a chosen commodity: it stands for the incomplete row.
  AddRow("TS_OPEN", {"P3", "ELC"});
  CTable& ts = Table("T", false, 31);
  // Flag 1 matches the group flags of the definitions. The 8.76 leaves no mark here, since the
  // time-series rows take the default 7.
  for (const char* process : {"P3", "P4"}) EXPECT_TRUE(ts.CreateItem(31, process, "REGION1", 1, "8.76"));
  // P4 has no TS_OPEN row yet and so gets the incomplete one with "-none-", while P3 keeps its ELC
  // row alone.
  const std::vector<TextRow> expected = {
      {"TS_OPEN", "REGION1", "P3", "ELC", "-"},   {"TS_OPEN", "REGION1", "P4", "-none-", "-"},
      {"TS_SEASON", "REGION1", "P3", "-", "S1"}, {"TS_SEASON", "REGION1", "P3", "-", "S2"},
      {"TS_SEASON", "REGION1", "P4", "-", "S1"}, {"TS_SEASON", "REGION1", "P4", "-", "S2"},
  };
  EXPECT_EQ(RowsOf("tblTDATA", "Item1 IN ('P3', 'P4')"), expected);
  EXPECT_EQ(StoredTs("T2030", "S", "TS_SEASON", "REGION1", "P3"), dao::Value(7.0));
  EXPECT_EQ(StoredTs("IEOptCode", "S", "TS_SEASON", "REGION1", "P3").ToLong(), 0);

  // A second run writes nothing.
  for (const char* process : {"P3", "P4"}) EXPECT_TRUE(ts.CreateItem(31, process, "REGION1", 1, "8.76"));
  EXPECT_EQ(RowsOf("tblTDATA", "Item1 IN ('P3', 'P4')"), expected);

  // The time-independent grid writes the capacity value, not the default.
  CTable& tid = Table("T", true, 31);
  EXPECT_TRUE(tid.CreateItem(31, "P3", "REGION1", 1, "8.76"));
  EXPECT_EQ(RowsOf("tblTIDDATA", "Item1 = 'P3'"), (std::vector<TextRow>{{"PRC_CAPACT", "REGION1", "P3", "-", "-"}}));
  EXPECT_EQ(Db().Scalar("SELECT Value FROM tblTIDDATA WHERE Item1 = 'P3'"), dao::Value(8.76));

  // Sets without a compulsory parameter write nothing.
  EXPECT_TRUE(tid.CreateItem(31, "P4", "REGION1", 2, "1"));
  EXPECT_EQ(RowsOf("tblTIDDATA", "Item1 = 'P4'"), std::vector<TextRow>{});
}

TEST_F(CompulsoryRows, OnlyGlobalParametersAreCreatedOnTheGlobalRegion) {
  // The definitions carry this cluster in Cluster2 and their component in Component2, so the item
  // "_" ends up in Item2 and Item1 stays "-".
  CTable& global = Table("G", true, 1);
  EXPECT_TRUE(global.CreateItem(1, "_", "_GLOBAL", 1, ""));
  // The mirror case: a real region gets L_COMP and not G_COMP.
  EXPECT_TRUE(global.CreateItem(1, "_", "REGION1", 1, ""));
  EXPECT_EQ(RowsOf("tblTIDDATA", "Parameter IN ('G_COMP', 'L_COMP')"),
            (std::vector<TextRow>{{"G_COMP", "_GLOBAL", "-", "_", "-"}, {"L_COMP", "REGION1", "-", "_", "-"}}));
}

TEST_F(CompulsoryRows, AFailureInCreateItemWritesNothing) {
  // Refuses the S2 row alone. TS_OPEN and the S1 row would be accepted, so their absence
  // afterwards shows that the whole call was undone.
  Db().Execute(
      "CREATE TEMP TRIGGER refuse BEFORE INSERT ON tblTDATA WHEN NEW.Item4 = 'S2' "
      "BEGIN SELECT RAISE(ABORT, 'refused'); END");
  CTable& ts = Table("T", false, 31);
  // The answer is queued before the call, because CreateItem reports the failure in a message and
  // then returns false.
  prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(ts.CreateItem(31, "P3", "REGION1", 1, ""));
  ASSERT_EQ(prompt.Texts().size(), 1u);
  // rfind with position 0 tests for a prefix; the database's own error text between prefix and
  // ending is left open.
  EXPECT_EQ(prompt.Texts()[0].rfind("Unexpected error in CTable - CreateItem: ", 0), 0u) << prompt.Texts()[0];
  EXPECT_TRUE(prompt.Texts()[0].ends_with(".\nPlease contact Veltrane!")) << prompt.Texts()[0];
  EXPECT_EQ(RowsOf("tblTDATA", "Item1 = 'P3'"), std::vector<TextRow>{});
  // No transaction may stay open after the failure, or later writes would land inside it.
  EXPECT_EQ(Db().TransactionDepth(), 0);
}

TEST_F(CompulsoryRows, DeleteIllegalParamsDeletesTheRowsTheSetsNoLongerAllow) {
  // P1 of REGION1 in S: ACT_BND (from the fixture), NCAP_COST and TS_SEASON, each for PRC (1).
  AddRow("NCAP_COST", {"P1"});
  AddRow("TS_SEASON", {"P1", "-", "-", "S1"});
  const std::string p1 = "Item1 = 'P1' AND Region = 'REGION1'";
  const std::vector<TextRow> before = RowsOf("tblTDATA", p1);
  ASSERT_EQ(before.size(), 3u);
  // Counts the whole table, so that the last check also notices a deletion outside P1, REGION1 and
  // S.
  const auto allRows = [this] { return Db().Scalar("SELECT count(*) FROM tblTDATA").ToLong(); };
  const long long rowsBefore = allRows();
  CTable& ts = Table("T", false, 31);

  dataMode_ = gridtest::kResults;
  // The last argument holds the item's set flags. With 0 no parameter is allowed, which makes
  // Results mode the one thing that keeps the rows here.
  ts.AddRow().DeleteIllegalParams(31, "P1", "REGION1", 0);
  EXPECT_EQ(RowsOf("tblTDATA", p1), before) << "nothing in Results";

  dataMode_ = gridtest::kEdit;
  Db().Execute(
      "CREATE TEMP TRIGGER refuse BEFORE DELETE ON tblTDATA WHEN OLD.Parameter = 'TS_SEASON' "
      "BEGIN SELECT RAISE(ABORT, 'refused'); END");
  // Unlike CreateItem, this method passes the error on to its caller. The trigger blocks TS_SEASON
  // alone, so the other two rows show whether the deletion was rolled back.
  EXPECT_ANY_THROW(ts.AddRow().DeleteIllegalParams(31, "P1", "REGION1", 0));
  EXPECT_EQ(RowsOf("tblTDATA", p1), before) << "all or nothing";

  Db().Execute("DROP TRIGGER refuse");
  // Flag 1 is the set the three parameters are defined for, so nothing goes; flag 2 below shares
  // no bit with it and all three go.
  ts.AddRow().DeleteIllegalParams(31, "P1", "REGION1", 1);
  EXPECT_EQ(RowsOf("tblTDATA", p1), before) << "allowed";
  ts.AddRow().DeleteIllegalParams(31, "P1", "REGION1", 2);
  EXPECT_EQ(RowsOf("tblTDATA", p1), std::vector<TextRow>{});
  EXPECT_EQ(allRows(), rowsBefore - 3) << "other regions and scenarios keep theirs";
}

}  // namespace

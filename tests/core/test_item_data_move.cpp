/*
 * Checks the moving of one item's rows from one scenario to another, with a new item name if
 * wanted, in tblTDATA and tblTIDDATA. SetUp stores rows that each carry their own number as value,
 * some of them near misses that must stay. Rows lists a table in the order of these numbers, so a
 * test sees where each row went.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/item_data_move.h"
#include "open_model.h"

namespace {

class ItemDataMove : public coretest::HandedModelTest {
 protected:
  void SetUp() override {
    HandedModelTest::SetUp();
    model.Region("REGION2").Scenario("S1").Scenario("S2");
    // ACT_BND keeps processes (cluster 31) at position 1; FLO_SHAR keeps processes of cluster 32
    // at position 1 and commodities (cluster 12) at position 2. Rows of PP1 in S1 and REGION1 at
    // position 1 of cluster 31 move; the others stay: another cluster at position 1, the item at
    // another position, another region, another scenario.
    model.TimeSeries({.parameter = "ACT_BND", .items = {"PP1"}, .scenario = "S1"}, {1})
        .TimeSeries({.parameter = "ACT_BND", .items = {"PP1", "UP"}, .scenario = "S1"}, {2})
        .TimeSeries({.parameter = "FLO_SHAR", .items = {"PP1"}, .scenario = "S1"}, {3})
        .TimeSeries({.parameter = "FLO_SHAR", .items = {"ELC", "PP1"}, .scenario = "S1"}, {4})
        .TimeSeries({.region = "REGION2", .parameter = "ACT_BND", .items = {"PP1"}, .scenario = "S1"}, {5})
        .TimeSeries({.parameter = "ACT_BND", .items = {"PP1"}}, {6})
        .TimeIndependent({.parameter = "ACT_BND", .items = {"PP1"}, .scenario = "S1"}, 7)
        .TimeIndependent({.parameter = "FLO_SHAR", .items = {"PP1"}, .scenario = "S1"}, 8);
    // The rows are described first and the model is opened after them, so that the tests find them
    // in Db().
    OpenModel();
  }

  // Table and field names cannot be bound as parameters, so they are joined into the text. A move
  // leaves the value alone, so sorting by it keeps a row at the same index whatever its scenario
  // or item becomes. An item that was not given reads as "-".
  std::vector<std::string> Rows(const std::string& table, const std::string& valueField) {
    std::vector<std::string> rows;
    auto reader = Db().OpenReader("SELECT ScenarioName, Region, Parameter, Item1, Item2, " + valueField + " FROM " +
                                  table + " WHERE Parameter IN ('ACT_BND', 'FLO_SHAR') ORDER BY " + valueField);
    while (reader.Next()) {
      std::string row;
      for (int i = 0; i < 6; ++i) row += (i ? " " : "") + reader.Get(i).ToText();
      rows.push_back(row);
    }
    return rows;
  }
};

TEST_F(ItemDataMove, MovesOnlyTheRowsOfTheItemAtThePositionOfItsCluster) {
  // The arguments are the item's position, its cluster, the old and new scenario, the old and new
  // item, and the region. Giving the same item twice changes the scenario alone.
  basGlob::MoveItemTSDataToScenario(Db(), "1", 31, "S1", "_DELETED", "PP1", "PP1", "REGION1");
  EXPECT_EQ(Rows("tblTDATA", "T2005"), (std::vector<std::string>{
                                           "_DELETED REGION1 ACT_BND PP1 - 1",
                                           "_DELETED REGION1 ACT_BND PP1 UP 2",
                                           "S1 REGION1 FLO_SHAR PP1 - 3",
                                           "S1 REGION1 FLO_SHAR ELC PP1 4",
                                           "S1 REGION2 ACT_BND PP1 - 5",
                                           "BASE REGION1 ACT_BND PP1 - 6",
                                       }));

  // Row 7 holds the same item at position 1 but under ACT_BND, whose cluster is 31, so row 8 alone
  // moves and is renamed.
  basGlob::MoveItemTIDDataToScenario(Db(), "1", 32, "S1", "S2", "PP1", "PP1X", "REGION1");
  EXPECT_EQ(Rows("tblTIDDATA", "[Value]"), (std::vector<std::string>{
                                               "S1 REGION1 ACT_BND PP1 - 7",
                                               "S2 REGION1 FLO_SHAR PP1X - 8",
                                           }));

  basGlob::MoveItemTSDataToScenario(Db(), "2", 12, "S1", "S2", "PP1", "PP2", "REGION1");
  // Index 3 is the row with value 4, whose second item was PP1.
  EXPECT_EQ(Rows("tblTDATA", "T2005")[3], "S2 REGION1 FLO_SHAR ELC PP2 4");
  basGlob::MoveItemTSDataToScenario(Db(), "1", 31, "S9", "S2", "NONE", "NONE", "REGION1");  // nothing to move
}

// S1 has two rows to move, and just the one without UP meets its double in BASE. The other could
// move by itself, so comparing the whole table shows that it stayed as well.
TEST_F(ItemDataMove, ACollisionMovesNoRowAtAll) {
  // The BASE row already holds what the first S1 row would become.
  const auto before = Rows("tblTDATA", "T2005");
  EXPECT_THROW(basGlob::MoveItemTSDataToScenario(Db(), "1", 31, "S1", "BASE", "PP1", "PP1", "REGION1"), dao::DbError);
  EXPECT_EQ(Rows("tblTDATA", "T2005"), before);
}

// The position arrives as text, so a text that merely begins with a valid digit, such as "1 OR
// 1=1", must be refused like 0 and 7.
TEST_F(ItemDataMove, APositionOutsideOneToSixRaises) {
  for (const char* position : {"0", "7", "", "1 OR 1=1"})
    EXPECT_THROW(basGlob::MoveItemTSDataToScenario(Db(), position, 31, "S1", "S2", "PP1", "PP1", "REGION1"), dao::DbError)
        << position;
}

}  // namespace

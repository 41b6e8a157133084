#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/item_data_move.h"
#include "model_fixture.h"

namespace {

class ItemDataMove : public coretest::ModelDatabaseTest {
 protected:
  void SetUp() override {
    ModelDatabaseTest::SetUp();
    using coretest::schema::DataTable;
    Exec({coretest::schema::kParamData, DataTable("tblTDATA", "T2005 DOUBLE"), DataTable("tblTIDDATA", "[Value] DOUBLE"),
          // ACT_BND keeps processes (cluster 1) at position 1; FLO_SHAR keeps commodities (2) at
          // positions 1 and 2.
          "INSERT INTO tblPARAMDATA (Parameter, Cluster1, Cluster2) VALUES ('ACT_BND', 1, 0), ('FLO_SHAR', 2, 2)",
          "INSERT INTO tblTDATA (ScenarioName, Region, Parameter, Item1, Item2, T2005) VALUES "
          "('S1', 'REG1', 'ACT_BND', 'PP1', '-', 1), "    // moves
          "('S1', 'REG1', 'ACT_BND', 'PP1', 'UP', 2), "   // moves
          "('S1', 'REG1', 'FLO_SHAR', 'PP1', '-', 3), "   // another cluster at position 1
          "('S1', 'REG1', 'FLO_SHAR', 'ELC', 'PP1', 4), "  // the item at another position
          "('S1', 'REG2', 'ACT_BND', 'PP1', '-', 5), "    // another region
          "('BASE', 'REG1', 'ACT_BND', 'PP1', '-', 6)",   // another scenario
          "INSERT INTO tblTIDDATA (ScenarioName, Region, Parameter, Item1, [Value]) VALUES "
          "('S1', 'REG1', 'ACT_BND', 'PP1', 7), ('S1', 'REG1', 'FLO_SHAR', 'PP1', 8)"});
  }

  std::vector<std::string> Rows(const std::string& table, const std::string& valueField) {
    std::vector<std::string> rows;
    auto reader = Db().OpenReader("SELECT ScenarioName, Region, Parameter, Item1, Item2, " + valueField + " FROM " +
                                  table + " ORDER BY " + valueField);
    while (reader.Next()) {
      std::string row;
      for (int i = 0; i < 6; ++i) row += (i ? " " : "") + reader.Get(i).ToText();
      rows.push_back(row);
    }
    return rows;
  }
};

TEST_F(ItemDataMove, MovesOnlyTheRowsOfTheItemAtThePositionOfItsCluster) {
  basGlob::MoveItemTSDataToScenario("1", 1, "S1", "_DELETED", "PP1", "PP1", "REG1");
  EXPECT_EQ(Rows("tblTDATA", "T2005"), (std::vector<std::string>{
                                           "_DELETED REG1 ACT_BND PP1 - 1",
                                           "_DELETED REG1 ACT_BND PP1 UP 2",
                                           "S1 REG1 FLO_SHAR PP1 - 3",
                                           "S1 REG1 FLO_SHAR ELC PP1 4",
                                           "S1 REG2 ACT_BND PP1 - 5",
                                           "BASE REG1 ACT_BND PP1 - 6",
                                       }));

  basGlob::MoveItemTIDDataToScenario("1", 2, "S1", "S2", "PP1", "PP1X", "REG1");
  EXPECT_EQ(Rows("tblTIDDATA", "[Value]"), (std::vector<std::string>{
                                               "S1 REG1 ACT_BND PP1 - 7",
                                               "S2 REG1 FLO_SHAR PP1X - 8",
                                           }));

  basGlob::MoveItemTSDataToScenario("2", 2, "S1", "S2", "PP1", "PP2", "REG1");
  EXPECT_EQ(Rows("tblTDATA", "T2005")[3], "S2 REG1 FLO_SHAR ELC PP2 4");
  basGlob::MoveItemTSDataToScenario("1", 1, "S9", "S2", "NONE", "NONE", "REG1");  // nothing to move
}

TEST_F(ItemDataMove, ACollisionMovesNoRowAtAll) {
  // The BASE row already holds what the first S1 row would become.
  const auto before = Rows("tblTDATA", "T2005");
  EXPECT_THROW(basGlob::MoveItemTSDataToScenario("1", 1, "S1", "BASE", "PP1", "PP1", "REG1"), dao::DbError);
  EXPECT_EQ(Rows("tblTDATA", "T2005"), before);
}

TEST_F(ItemDataMove, APositionOutsideOneToSixRaises) {
  for (const char* position : {"0", "7", "", "1 OR 1=1"})
    EXPECT_THROW(basGlob::MoveItemTSDataToScenario(position, 1, "S1", "S2", "PP1", "PP1", "REG1"), dao::DbError)
        << position;
}

}  // namespace

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/capacity_unit_value.h"
#include "core/money_units.h"
#include "core/unit_captions.h"
#include "model_fixture.h"

namespace {

using dao::Value;

class Units : public coretest::ModelDatabaseTest {
 protected:
  void SetUp() override {
    ModelDatabaseTest::SetUp();
    Exec({coretest::schema::kRegions, coretest::schema::kUnits, coretest::schema::kUnitGroups,
          coretest::schema::kItemsUnits, coretest::schema::kUnitDefaults,
          "INSERT INTO tblRegions VALUES ('REG1', 3), ('REG2', 3)",
          "INSERT INTO tblUNITS VALUES ('PJ', ' Petajoules '), ('GW', 'Gigawatts'), ('MEUR', 'Million Euro'), "
          "('BEUR', 'Billion Euro'), ('MUSD', 'Million Dollars'), ('ORPHAN', 'In no group')",
          "INSERT INTO tblUNITGROUPS VALUES ('COMM', 'PJ'), ('TCAP', 'GW')",
          "INSERT INTO tblITEMSUNITS VALUES ('REG1', 'ELC', 'COMM', 'PJ'), ('REG1', 'PP1', 'TCAP', 'GW'), "
          "('REG1', '_', 'MONY', 'MUSD')"});
  }
  std::vector<std::string> MoneyRows() {
    std::vector<std::string> rows;
    for (auto r = Db().OpenReader("SELECT Region, UnitComponent, UnitID FROM tblITEMSUNITS WHERE Item = '_' "
                                  "ORDER BY UnitComponent, Region");
         r.Next();)
      rows.push_back(r.Get(0).ToText() + " " + r.Get(1).ToText() + " " + r.Get(2).ToText());
    return rows;
  }
};

TEST_F(Units, ParameterUnitCaptions) {
  modUnits::UnitItemList items = {"", "ELC", "PP1", "", "", "", ""};
  struct Case {
    const char* numerator;
    const char* denominator;
    std::int32_t numeratorPosition;
    std::int32_t denominatorPosition;
    const char* region;
    const char* expected;
  } cases[] = {
      {"COMM", "-", 1, 1, "REG1", "Petajoules"},
      {"MONY", "TCAP", 0, 2, "REG1", "Million Dollars/Gigawatts"},  // position 0: the region's money unit
      {"MONY", "COMM", 0, 1, "REG2", "{MONYunit for _ in region REG2}/{COMMunit for ELC in region REG2}"},
      {"COMM", "TACT", 1, 3, "REG1", "Petajoules/{TACTunit in region REG1}"},  // no item at position 3
  };
  for (const Case& c : cases)
    EXPECT_EQ(modUnits::GetParameterUnitCaption(c.numerator, c.denominator, c.numeratorPosition,
                                                c.denominatorPosition, items, c.region),
              c.expected);
  EXPECT_EQ(items[0], "_");

  const modUnits::ItemUnit unit = modUnits::GetItemUnit("COMM", 1, items, "REG1");
  EXPECT_EQ(unit.UnitID, "PJ");
  EXPECT_EQ(unit.UnitDesc, " Petajoules ");
  EXPECT_THROW(modUnits::GetItemUnit("COMM", 7, items, "REG1"), dao::DbError);
}

TEST_F(Units, SingleMoneyUnitsAreRegisteredForEveryRegion) {
  Exec({"INSERT INTO tblUNITGROUPS VALUES ('MONY', 'MEUR'), ('M-MONY', 'BEUR')",
        "INSERT INTO tblUNITDEFAULTS VALUES ('MONY', 'MUSD'), ('M-MONY', 'BEUR'), ('COMM', 'PJ')"});
  EXPECT_EQ(modUnits::CheckSingleMoneyUnits(), "");
  EXPECT_EQ(MoneyRows(), (std::vector<std::string>{"REG1 M-MONY BEUR", "REG2 M-MONY BEUR", "REG1 MONY MEUR",
                                                   "REG2 MONY MEUR"}));
  EXPECT_EQ(Scalar("SELECT group_concat(UnitComponent) FROM tblUNITDEFAULTS"), Value("COMM"));
}

TEST_F(Units, SeveralOrNoMoneyUnitsGiveTheAdviceAndRegisterNothing) {
  Exec({"INSERT INTO tblUNITGROUPS VALUES ('MONY', 'MEUR'), ('MONY', 'MUSD')"});
  EXPECT_EQ(modUnits::CheckSingleMoneyUnits(),
            "An ZORVEL database should contain a single Money unit and a single Macro Money unit.\n"
            "This ZORVEL database contains 2 Money units and 0 Macro Money units.\n"
            "You can use the 'Edit, Units...' menu facility to:\n"
            "    delete all but a single Money unit\n"
            "    add a single Macro Money unit\n");
  EXPECT_EQ(MoneyRows(), std::vector<std::string>{"REG1 MONY MUSD"});

  Value first("untouched");
  EXPECT_EQ(modUnits::GetMoneyUnit(true, first), 0);
  EXPECT_EQ(first, Value("untouched"));
  EXPECT_EQ(modUnits::GetMoneyUnit(false, first), 2);
}

TEST_F(Units, SetMoneyUnitChangesTheGroupRowAndRegistersIt) {
  Exec({"INSERT INTO tblUNITGROUPS VALUES ('MONY', 'MUSD')"});
  auto unitGroups = Db().OpenDynaset("SELECT * FROM tblUNITGROUPS");
  modUnits::SetMoneyUnit(unitGroups, false, "MEUR");
  EXPECT_EQ(Scalar("SELECT UnitID FROM tblUNITGROUPS WHERE UnitComponent = 'MONY'"), Value("MEUR"));
  EXPECT_EQ(MoneyRows(), (std::vector<std::string>{"REG1 MONY MEUR", "REG2 MONY MEUR"}));

  modUnits::SetMoneyUnit(unitGroups, true, "BEUR");  // no Macro Money row: nothing happens
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM tblUNITGROUPS WHERE UnitComponent = 'M-MONY'").ToLong(), 0);
}

TEST_F(Units, ARegistrationThatFailsKeepsTheEarlierRegistration) {
  Exec({"CREATE TRIGGER refuse BEFORE INSERT ON tblITEMSUNITS WHEN NEW.UnitID = 'BAD' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END"});
  EXPECT_THROW(modUnits::RegisterMoneyUnitForAllRegions(false, Value("BAD")), dao::DbError);
  EXPECT_EQ(MoneyRows(), std::vector<std::string>{"REG1 MONY MUSD"});
}

TEST_F(Units, UnitsWithoutAGroupAreDeleted) {
  modUnits::DeleteUnitsWithoutGroup();
  EXPECT_EQ(Scalar("SELECT group_concat(UnitID) FROM (SELECT UnitID FROM tblUNITS ORDER BY UnitID)"),
            Value("GW,PJ"));
}

TEST_F(Units, SavingACapacityValueTwiceKeepsOneRow) {
  Exec({coretest::schema::DataTable("tblTIDDATA", "[Value] DOUBLE")});
  core::State().Family.CapacityParameter = "PRC_CAPACT";
  core::State().EditScenarioName = "S1";
  basGlob::SaveCapacityUnitValue(false, "PP1", "REG1", "31.536");
  basGlob::SaveCapacityUnitValue(false, "PP1", "REG1", "8.76");
  basGlob::SaveCapacityUnitValue(false, "PP2", "REG1", "1");
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM tblTIDDATA WHERE Item1 = 'PP1'").ToLong(), 1);
  EXPECT_EQ(Scalar("SELECT [Value] FROM tblTIDDATA WHERE Item1 = 'PP1' AND ScenarioName = 'S1' AND Region2 = '-' "
                   "AND Parameter = 'PRC_CAPACT' AND Item2 || Item3 || Item4 || Item5 || Item6 = '-----'"),
            Value(8.76));
  EXPECT_THROW(basGlob::SaveCapacityUnitValue(true, "PP1", "REG1", "1"), dao::DbError);  // the row exists
  EXPECT_THROW(basGlob::SaveCapacityUnitValue(false, "PP3", "REG1", "abc"), dao::DbError);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM tblTIDDATA").ToLong(), 2);
}

}  // namespace

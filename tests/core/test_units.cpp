#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/capacity_unit_value.h"
#include "core/money_units.h"
#include "core/unit_captions.h"
#include "open_model.h"

namespace {

using dao::Value;

class Units : public coretest::OpenModelTest {
 protected:
  void SetUp() override {
    OpenModelTest::SetUp();
    model.Scenario("S1").Item("REGION1", "C", "ELC", 0).Item("REGION1", "P", "PP1", 0).Item("REGION1", "P", "PP2", 0);
    OpenModel();
    Exec({"INSERT INTO tblUNITCOMPONENTS (UnitComponent) VALUES ('COMM'), ('TCAP'), ('TACT'), ('MONY'), ('M-MONY')",
          "INSERT INTO tblUNITS VALUES ('PJ', ' Petajoules '), ('GW', 'Gigawatts'), ('MEUR', 'Million Euro'), "
          "('BEUR', 'Billion Euro'), ('MUSD', 'Million Dollars'), ('ORPHAN', 'In no group')",
          "INSERT INTO tblUNITGROUPS VALUES ('COMM', 'PJ'), ('TCAP', 'GW'), ('MONY', 'MUSD')",
          "INSERT INTO tblITEMSUNITS VALUES ('REGION1', 'ELC', 'COMM', 'PJ'), ('REGION1', 'PP1', 'TCAP', 'GW'), "
          "('REGION1', '_', 'MONY', 'MUSD')"});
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
      {"COMM", "-", 1, 1, "REGION1", "Petajoules"},
      {"MONY", "TCAP", 0, 2, "REGION1", "Million Dollars/Gigawatts"},  // position 0: the region's money unit
      {"MONY", "COMM", 0, 1, "REGION2", "{MONYunit for _ in region REGION2}/{COMMunit for ELC in region REGION2}"},
      {"COMM", "TACT", 1, 3, "REGION1", "Petajoules/{TACTunit in region REGION1}"},  // no item at position 3
  };
  for (const Case& c : cases)
    EXPECT_EQ(modUnits::GetParameterUnitCaption(c.numerator, c.denominator, c.numeratorPosition,
                                                c.denominatorPosition, items, c.region),
              c.expected);
  EXPECT_EQ(items[0], "_");

  const modUnits::ItemUnit unit = modUnits::GetItemUnit("COMM", 1, items, "REGION1");
  EXPECT_EQ(unit.UnitID, "PJ");
  EXPECT_EQ(unit.UnitDesc, " Petajoules ");
  EXPECT_THROW(modUnits::GetItemUnit("COMM", 7, items, "REGION1"), dao::DbError);
}

TEST_F(Units, SingleMoneyUnitsAreRegisteredForEveryRegion) {
  Exec({"INSERT INTO tblUNITGROUPS VALUES ('M-MONY', 'BEUR')",
        "INSERT INTO tblUNITDEFAULTS (Component, GroupFlags, UnitComponent, UnitDefault) VALUES "
        "('C', 0, 'MONY', 'MUSD'), ('C', 0, 'M-MONY', 'BEUR'), ('C', 0, 'COMM', 'PJ')"});
  EXPECT_EQ(modUnits::CheckSingleMoneyUnits(), "");
  EXPECT_EQ(MoneyRows(), (std::vector<std::string>{"- M-MONY BEUR", "_GLOBAL M-MONY BEUR", "REGION1 M-MONY BEUR",
                                                   "- MONY MUSD", "_GLOBAL MONY MUSD", "REGION1 MONY MUSD"}));
  EXPECT_EQ(Scalar("SELECT group_concat(UnitComponent) FROM tblUNITDEFAULTS"), Value("COMM"));
}

TEST_F(Units, SeveralOrNoMoneyUnitsGiveTheAdviceAndRegisterNothing) {
  Exec({"INSERT INTO tblUNITGROUPS VALUES ('MONY', 'MEUR')"});
  EXPECT_EQ(modUnits::CheckSingleMoneyUnits(),
            "An ZORVEL database should contain a single Money unit and a single Macro Money unit.\n"
            "This ZORVEL database contains 2 Money units and 0 Macro Money units.\n"
            "You can use the 'Edit, Units...' menu facility to:\n"
            "    delete all but a single Money unit\n"
            "    add a single Macro Money unit\n");
  EXPECT_EQ(MoneyRows(), std::vector<std::string>{"REGION1 MONY MUSD"});

  Value first("untouched");
  EXPECT_EQ(modUnits::GetMoneyUnit(true, first), 0);
  EXPECT_EQ(first, Value("untouched"));
  EXPECT_EQ(modUnits::GetMoneyUnit(false, first), 2);
}

TEST_F(Units, SetMoneyUnitChangesTheGroupRowAndRegistersIt) {
  auto unitGroups = Db().OpenDynaset("SELECT * FROM tblUNITGROUPS");
  modUnits::SetMoneyUnit(unitGroups, false, "MEUR");
  EXPECT_EQ(Scalar("SELECT UnitID FROM tblUNITGROUPS WHERE UnitComponent = 'MONY'"), Value("MEUR"));
  EXPECT_EQ(MoneyRows(), (std::vector<std::string>{"- MONY MEUR", "_GLOBAL MONY MEUR", "REGION1 MONY MEUR"}));

  modUnits::SetMoneyUnit(unitGroups, true, "BEUR");  // no Macro Money row: nothing happens
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM tblUNITGROUPS WHERE UnitComponent = 'M-MONY'").ToLong(), 0);
}

TEST_F(Units, ARegistrationThatFailsKeepsTheEarlierRegistration) {
  Exec({"INSERT INTO tblUNITGROUPS VALUES ('MONY', 'MEUR')",
        "CREATE TRIGGER refuse BEFORE INSERT ON tblITEMSUNITS WHEN NEW.Region = '_GLOBAL' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END"});
  EXPECT_THROW(modUnits::RegisterMoneyUnitForAllRegions(false, Value("MEUR")), dao::DbError);
  EXPECT_EQ(MoneyRows(), std::vector<std::string>{"REGION1 MONY MUSD"});
}

TEST_F(Units, UnitsWithoutAGroupAreDeleted) {
  modUnits::DeleteUnitsWithoutGroup();
  EXPECT_EQ(Scalar("SELECT group_concat(UnitID) FROM (SELECT UnitID FROM tblUNITS ORDER BY UnitID)"),
            Value("GW,MUSD,PJ"));
}

TEST_F(Units, SavingACapacityValueTwiceKeepsOneRow) {
  core::State().Family.CapacityParameter = "PRC_CAPACT";
  core::State().EditScenarioName = "S1";
  basGlob::SaveCapacityUnitValue(false, "PP1", "REGION1", "31.536");
  basGlob::SaveCapacityUnitValue(false, "PP1", "REGION1", "8.76");
  basGlob::SaveCapacityUnitValue(false, "PP2", "REGION1", "1");
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM tblTIDDATA WHERE Item1 = 'PP1'").ToLong(), 1);
  EXPECT_EQ(Scalar("SELECT [Value] FROM tblTIDDATA WHERE Item1 = 'PP1' AND ScenarioName = 'S1' AND Region2 = '-' "
                   "AND Parameter = 'PRC_CAPACT' AND Item2 || Item3 || Item4 || Item5 || Item6 = '-----'"),
            Value(8.76));
  EXPECT_THROW(basGlob::SaveCapacityUnitValue(true, "PP1", "REGION1", "1"), dao::DbError);  // the row exists
  EXPECT_THROW(basGlob::SaveCapacityUnitValue(false, "PP3", "REGION1", "abc"), dao::DbError);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM tblTIDDATA WHERE ScenarioName = 'S1'").ToLong(), 2);
}

}  // namespace

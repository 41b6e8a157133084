/*
 * Checks unit captions, the upkeep of the money units and the saving of capacity values. Each test
 * starts from a freshly opened model with a few items and units, and two extra units that belong
 * to no group. The money tests compare the rows of tblITEMSUNITS as sorted texts, either with the
 * full set expected for every region or with the rows read before the call. Failures are provoked
 * with triggers or bad input to see that earlier data stays.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/capacity_unit_value.h"
#include "database/money_units.h"
#include "database/unit_captions.h"
#include "open_model.h"

namespace {

using dao::Value;

// The template's unit catalogue: MEUR the single Money unit and BEUR the single Macro Money unit,
// registered in every region.
class Units : public coretest::HandedModelTest {
 protected:
  void SetUp() override {
    HandedModelTest::SetUp();
    model.Region("REGION2").Scenario("S1");
    model.Item("REGION1", "E", "ELC", 4).Item("REGION1", "T", "PP1", 1).Item("REGION1", "T", "PP2", 1);
    model.Unit("REGION1", "ELC", "COMM", "PJ").Unit("REGION1", "PP1", "TCAP", "GW");
    OpenModel();
    // MUSD and ORPHAN are in no group at first; some tests then put MUSD into the Money group. The
    // blanks around Petajoules show which functions trim a description and which do not.
    Exec({"UPDATE tblUNITS SET UnitDesc = ' Petajoules ' WHERE UnitID = 'PJ'",
          "INSERT INTO tblUNITS (UnitID, UnitDesc) VALUES ('MUSD', 'Million dollars'), ('ORPHAN', 'In no group')"});
  }
  // Gives each registration as a text such as "REGION1 MONY MEUR". The sort puts M-MONY before
  // MONY and orders the regions within each, so the result can be compared whole with
  // RegisteredEverywhere.
  std::vector<std::string> MoneyRows() {
    std::vector<std::string> rows;
    for (auto r = Db().OpenReader("SELECT Region, UnitComponent, UnitID FROM tblITEMSUNITS WHERE Item = '_' "
                                  "AND UnitComponent IN ('MONY', 'M-MONY') ORDER BY UnitComponent, Region");
         r.Next();)
      rows.push_back(r.Get(0).ToText() + " " + r.Get(1).ToText() + " " + r.Get(2).ToText());
    return rows;
  }
  // Builds the rows in the order MoneyRows returns them; a changed sort there needs the same
  // change here. Two units in four regions make eight rows.
  static std::vector<std::string> RegisteredEverywhere(const std::string& money, const std::string& macroMoney) {
    std::vector<std::string> rows;
    for (const char* region : {"-", "_GLOBAL", "REGION1", "REGION2"})
      rows.push_back(std::string(region) + " M-MONY " + macroMoney);
    for (const char* region : {"-", "_GLOBAL", "REGION1", "REGION2"})
      rows.push_back(std::string(region) + " MONY " + money);
    return rows;
  }
};

TEST_F(Units, ParameterUnitCaptions) {
  modUnits::UnitItemList items = {"", "ELC", "PP1", "", "", "", ""};
  // A denominator of "-" leaves the numerator's description alone, without a slash. A unit that is
  // not found does not fail: a text in braces takes its place and names the item too if there is
  // one.
  struct Case {
    const char* numerator;
    const char* denominator;
    std::int32_t numeratorPosition;
    std::int32_t denominatorPosition;
    const char* region;
    const char* expected;
  } cases[] = {
      {"COMM", "-", 1, 1, "REGION1", "Petajoules"},
      {"MONY", "TCAP", 0, 2, "REGION1", "Million euros/Gigawatts"},  // position 0: the region's money unit
      {"MONY", "COMM", 0, 1, "REGION3", "{MONYunit for _ in region REGION3}/{COMMunit for ELC in region REGION3}"},
      {"COMM", "TACT", 1, 3, "REGION1", "Petajoules/{TACTunit in region REGION1}"},  // no item at position 3
  };
  for (const Case& c : cases)
    EXPECT_EQ(modUnits::GetParameterUnitCaption(Db(), c.numerator, c.denominator, c.numeratorPosition,
                                                c.denominatorPosition, items, c.region),
              c.expected);
  // The caption calls write to the caller's list: position 0 was empty and now holds the item
  // under which money units are registered.
  EXPECT_EQ(items[0], "_");

  // The description comes back as stored, blanks included, whereas the captions above show it
  // trimmed.
  const modUnits::ItemUnit unit = modUnits::GetItemUnit(Db(), "COMM", 1, items, "REGION1");
  EXPECT_EQ(unit.UnitID, "PJ");
  EXPECT_EQ(unit.UnitDesc, " Petajoules ");
  // The list has positions 0 to 6, so 7 lies just past its end and must raise.
  EXPECT_THROW(modUnits::GetItemUnit(Db(), "COMM", 7, items, "REGION1"), dao::DbError);
}

TEST_F(Units, SingleMoneyUnitsAreRegisteredAgainForEveryRegion) {
  // One registration is taken away and defaults for both money units are added, so the check has
  // something to restore and something to remove. The COMM default must survive.
  Exec({"DELETE FROM tblITEMSUNITS WHERE Item = '_' AND Region = 'REGION2' AND UnitComponent = 'MONY'",
        "INSERT INTO tblUNITDEFAULTS (Component, GroupFlags, UnitComponent, UnitDefault) VALUES "
        "('E', 0, 'MONY', 'MEUR'), ('E', 0, 'M-MONY', 'BEUR'), ('E', 0, 'COMM', 'PJ')"});
  // An empty text means that one unit of each kind was found. In that case the call also writes
  // the registrations anew and deletes the money defaults.
  EXPECT_EQ(modUnits::CheckSingleMoneyUnits(Db()), "");
  EXPECT_EQ(MoneyRows(), RegisteredEverywhere("MEUR", "BEUR"));
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM tblUNITDEFAULTS WHERE UnitComponent IN ('MONY', 'M-MONY')").ToLong(), 0);
  EXPECT_EQ(Scalar("SELECT UnitDefault FROM tblUNITDEFAULTS WHERE Component = 'E' AND GroupFlags = 0"), Value("PJ"));
}

TEST_F(Units, SeveralOrNoMoneyUnitsGiveTheAdviceAndRegisterNothing) {
  // MUSD joins MEUR in the Money group and the Macro Money group is emptied, which gives the
  // counts 2 and 0 in the advice.
  Exec({"INSERT INTO tblUNITGROUPS VALUES ('MONY', 'MUSD')", "DELETE FROM tblITEMSUNITS WHERE UnitComponent = 'M-MONY'",
        "DELETE FROM tblUNITGROUPS WHERE UnitComponent = 'M-MONY'"});
  const std::vector<std::string> before = MoneyRows();
  EXPECT_EQ(modUnits::CheckSingleMoneyUnits(Db()),
            "An ZORVEL database should contain a single Money unit and a single Macro Money unit.\n"
            "This ZORVEL database contains 2 Money units and 0 Macro Money units.\n"
            "You can use the 'Edit, Units...' menu facility to:\n"
            "    delete all but a single Money unit\n"
            "    add a single Macro Money unit\n");
  EXPECT_EQ(MoneyRows(), before);

  // The flag true asks for Macro Money. With a count of 0 the output value is left untouched, so a
  // caller must look at the count before using it.
  Value first("untouched");
  EXPECT_EQ(modUnits::GetMoneyUnit(Db(), true, first), 0);
  EXPECT_EQ(first, Value("untouched"));
  EXPECT_EQ(modUnits::GetMoneyUnit(Db(), false, first), 2);
}

TEST_F(Units, SetMoneyUnitChangesTheGroupRowAndRegistersIt) {
  // The group row is changed through the recordset passed in, and the registrations for all
  // regions must follow in the same call.
  auto unitGroups = Db().OpenDynaset("SELECT * FROM tblUNITGROUPS");
  modUnits::SetMoneyUnit(Db(), unitGroups, false, "MUSD");
  EXPECT_EQ(Scalar("SELECT UnitID FROM tblUNITGROUPS WHERE UnitComponent = 'MONY'"), Value("MUSD"));
  EXPECT_EQ(MoneyRows(), RegisteredEverywhere("MUSD", "BEUR"));

  Exec({"DELETE FROM tblITEMSUNITS WHERE UnitComponent = 'M-MONY'",
        "DELETE FROM tblUNITGROUPS WHERE UnitComponent = 'M-MONY'"});
  // The Macro Money row was deleted by a separate statement, so the recordset has to be read again
  // before it reflects that.
  unitGroups.Requery();
  modUnits::SetMoneyUnit(Db(), unitGroups, true, "BEUR");  // no Macro Money row: nothing happens
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM tblUNITGROUPS WHERE UnitComponent = 'M-MONY'").ToLong(), 0);
}

TEST_F(Units, ARegistrationThatFailsKeepsTheEarlierRegistration) {
  // The trigger refuses only the _GLOBAL row, so other rows may already have been deleted or
  // inserted when the error comes. The rows must still equal those read before, which requires the
  // whole change to be undone.
  Exec({"INSERT INTO tblUNITGROUPS VALUES ('MONY', 'MUSD')",
        "CREATE TRIGGER refuse BEFORE INSERT ON tblITEMSUNITS WHEN NEW.Region = '_GLOBAL' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END"});
  const std::vector<std::string> before = MoneyRows();
  EXPECT_THROW(modUnits::RegisterMoneyUnitForAllRegions(Db(), false, Value("MUSD")), dao::DbError);
  EXPECT_EQ(MoneyRows(), before);
}

TEST_F(Units, UnitsWithoutAGroupAreDeleted) {
  // MUSD and ORPHAN are the only units without a group, hence exactly two fewer afterwards.
  const long long units = Scalar("SELECT COUNT(*) FROM tblUNITS").ToLong();
  modUnits::DeleteUnitsWithoutGroup(Db());
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM tblUNITS").ToLong(), units - 2);
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM tblUNITS WHERE UnitID IN ('MUSD', 'ORPHAN')").ToLong(), 0);
}

TEST_F(Units, SavingACapacityValueTwiceKeepsOneRow) {
  // With add false a missing row is created and an existing one overwritten; with add true an
  // existing row is an error.
  const auto save = [&](bool add, const char* item, const char* value) {
    basGlob::SaveCapacityUnitValue(Db(), "PRC_CAPACT", "S1", add, item, "REGION1", value);
  };
  // The second call replaces 31.536 by 8.76 in the same row, while PP2 gets a row of its own.
  save(false, "PP1", "31.536");
  save(false, "PP1", "8.76");
  save(false, "PP2", "1");
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM tblTIDDATA WHERE Item1 = 'PP1'").ToLong(), 1);
  // Key columns that are not used hold a dash and not NULL; joining Item2 to Item6 therefore gives
  // five dashes.
  EXPECT_EQ(Scalar("SELECT [Value] FROM tblTIDDATA WHERE Item1 = 'PP1' AND ScenarioName = 'S1' AND Region2 = '-' "
                   "AND Parameter = 'PRC_CAPACT' AND Item2 || Item3 || Item4 || Item5 || Item6 = '-----'"),
            Value(8.76));
  EXPECT_THROW(save(true, "PP1", "1"), dao::DbError);  // the row exists
  EXPECT_THROW(save(false, "PP3", "abc"), dao::DbError);
  // Only the rows of PP1 and PP2 are there: the refused text "abc" left no row for PP3.
  EXPECT_EQ(Scalar("SELECT COUNT(*) FROM tblTIDDATA WHERE ScenarioName = 'S1'").ToLong(), 2);
}

}  // namespace

/*
 * Checks the unit catalogue without its dialogs: the tree, the boxes that put a unit into a second
 * group, saving and renaming, deletion, and the rule of a single money unit. A unit has one row in
 * tblUNITS and one in tblUNITGROUPS for each group it belongs to, while items and defaults refer
 * to it by its UnitID. A change therefore touches several tables and has to succeed or fail as a
 * whole. Tests of a refusal or failure compare the unit tables before and after, so that a
 * half-done write shows.
 */
#include <string>
#include <vector>

#include "items/units_catalogue.h"
#include "units_test.h"

namespace {

using unitstest::Rows;

class UnitsCatalogue : public unitstest::UnitsTest {
 protected:
  void SetUp() override {
    UnitsTest::SetUp();
    // TWh is thereby in use by an item, which the rename and the refused deletion need. COST1 has
    // no unit until a test gives it one.
    model.Item("REGION1", "T", "TECH1", 1, "A technology")
        .Unit("REGION1", "TECH1", "TACT", "TWh")
        .Item("REGION1", "E", "COST1", 2, "A commodity");
    Open();
  }
  // Saves the way the dialog would: the boxes start from the state the catalogue proposes, then go
  // into the save. An empty oldId means a new unit, otherwise the unit of that name is edited.
  bool Save(const std::string& group, const std::string& id, const std::string& description,
            const std::string& oldId = "") {
    items::ApplyChecks checks = items::SetApplyChecks(Db(), group, oldId);
    if (tickComm) checks.comm.checked = true;
    return items::SaveUnit(prompt, Db(), {!oldId.empty(), oldId, id, description, group, checks});
  }
  // Ticks the commodity box for the saves that follow, until it is set back.
  bool tickComm = false;
};

TEST_F(UnitsCatalogue, TheTreeHoldsDisplayedGroupsByDescriptionWithTheirUnitsByDescription) {
  // The doubled quote stores a single one. The unit shows that an apostrophe survives in keys and
  // texts.
  Db().Execute("INSERT INTO tblUNITS (UnitID, UnitDesc) VALUES ('Ton''s', 'Ton''s')");
  Db().Execute("INSERT INTO tblUNITGROUPS (UnitComponent, UnitID) VALUES ('TCAP', 'Ton''s')");
  std::vector<std::string> groups;
  std::vector<std::string> capacityUnits;
  for (const items::UnitTreeNode& node : items::UnitsTreeNodes(Db())) {
    // A node without a parent is a group. A unit node carries its group in its own key, because
    // the same unit can appear under several groups: PJ^^^COMM is a different node from PJ under
    // TACT.
    if (node.parentKey.empty()) groups.push_back(node.key + "=" + node.text);
    if (node.parentKey == "TCAP") capacityUnits.push_back(node.key + "=" + node.text);
    EXPECT_EQ(items::IsUnitNodeKey(node.key), !node.parentKey.empty()) << node.key;
  }
  // Sorted by description, from "Activity units" to "Money unit"; sorting by key would put COMM
  // first.
  EXPECT_EQ(groups, (std::vector<std::string>{"TACT=Activity units", "TCAP=Capacity units", "COMM=Commodity units",
                                              "USRCON=Constraint units", "M-MONY=Macro money unit",
                                              "MONY=Money unit"}));
  EXPECT_EQ(capacityUnits, (std::vector<std::string>{"GW^^^TCAP=Gigawatts (GW)", "Mta^^^TCAP=Million tonnes per year (Mta)",
                                                     "PJa^^^TCAP=Petajoules per year (PJa)", "Ton's^^^TCAP=Ton's (Ton's)"}));
  EXPECT_EQ(items::UnitIDFromNodeKey("PJ^^^COMM"), "PJ");
  // A group key has no separator, so there is no unit to take from it.
  EXPECT_EQ(items::UnitIDFromNodeKey("COMM"), "");
}

TEST_F(UnitsCatalogue, TheAlsoApplyBoxesFollowTheGroupAndTheUnitsMemberships) {
  struct Case {
    std::string group, unit;
    items::ApplyCheck comm, activity;
  };
  // Each pair reads checked, then enabled. The box of the group being edited is ticked but locked,
  // and so is the box of a group that already holds the unit; money and capacity units get both
  // boxes locked and clear.
  const std::vector<Case> cases = {
      {"COMM", "", {true, false}, {true, true}},     // a new commodity unit goes into TACT too unless cleared
      {"TACT", "", {false, true}, {true, false}},
      {"TCAP", "", {false, false}, {false, false}},
      {"MONY", "MEUR", {false, false}, {false, false}},
      {"COMM", "MEUR", {true, false}, {true, true}},  // a commodity unit not in TACT
      {"COMM", "PJ", {true, false}, {true, false}},   // already in both
      {"TACT", "PJ", {true, false}, {true, false}},
  };
  for (const Case& c : cases) {
    const items::ApplyChecks checks = items::SetApplyChecks(Db(), c.group, c.unit);
    EXPECT_EQ(checks.comm.checked, c.comm.checked) << c.group << " " << c.unit;
    EXPECT_EQ(checks.comm.enabled, c.comm.enabled) << c.group << " " << c.unit;
    EXPECT_EQ(checks.activity.checked, c.activity.checked) << c.group << " " << c.unit;
    EXPECT_EQ(checks.activity.enabled, c.activity.enabled) << c.group << " " << c.unit;
  }
}

TEST_F(UnitsCatalogue, ANewUnitJoinsItsGroupAndTheGroupsItsBoxesAskFor) {
  EXPECT_TRUE(Save("COMM", "GJ", "Gigajoules"));
  // The TACT row comes from the activity box, which starts ticked for a new commodity unit.
  EXPECT_EQ(GroupsOf("GJ"), (Rows{{"COMM"}, {"TACT"}}));
  // The other way round the commodity box starts clear, so without this tick Gcal would join TACT
  // alone.
  tickComm = true;
  EXPECT_TRUE(Save("TACT", "Gcal", "Gigacalories"));
  EXPECT_EQ(GroupsOf("Gcal"), (Rows{{"COMM"}, {"TACT"}}));
  // Set back, or the capacity unit below would be put into the commodity group as well.
  tickComm = false;
  EXPECT_TRUE(Save("TCAP", "Ton's", "Ton's"));
  EXPECT_EQ(GroupsOf("Ton's"), (Rows{{"TCAP"}}));
  EXPECT_EQ(Query("SELECT UnitDesc FROM tblUNITS WHERE UnitID = 'Ton''s'"), (Rows{{"Ton's"}}));
  // Editing a commodity unit that is not in TACT asks for the TACT row too.
  EXPECT_TRUE(Save("COMM", "MEUR", "Million euro", "MEUR"));
  // MEUR was in COMM and MONY. The edit adds TACT and leaves the money membership alone.
  EXPECT_EQ(GroupsOf("MEUR"), (Rows{{"COMM"}, {"MONY"}, {"TACT"}}));
}

TEST_F(UnitsCatalogue, ATakenAbbreviationIsRefusedAndWritesNothing) {
  const auto before = UnitTables();
  prompt.Press(ui::Answer::OK);
  // Differs from the existing PJ in case only, so the test for a taken abbreviation must ignore
  // case.
  EXPECT_FALSE(Save("COMM", "pj", "Another petajoule"));
  EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{"This unit already exists!"}));
  EXPECT_EQ(UnitTables(), before);
}

TEST_F(UnitsCatalogue, ARenamedAbbreviationIsCarriedIntoGroupsItemUnitsAndDefaults) {
  EXPECT_TRUE(Save("TACT", "TWhe", "Terawatt-hours electric", "TWh"));
  // The edit was made from the activity group, yet the commodity row must follow, since both name
  // the same unit.
  EXPECT_EQ(GroupsOf("TWhe"), (Rows{{"COMM"}, {"TACT"}}));
  EXPECT_EQ(Query("SELECT UnitID FROM tblITEMSUNITS WHERE Item = 'TECH1'"), (Rows{{"TWhe"}}));
  EXPECT_TRUE(Save("COMM", "PJe", "Petajoules", "PJ"));
  // The defaults that named PJ now name PJe, and no group row is left under the old name.
  EXPECT_EQ(Query("SELECT count(*) FROM tblUNITDEFAULTS WHERE UnitDefault = 'PJe'"), (Rows{{"5"}}));
  EXPECT_TRUE(GroupsOf("PJ").empty());
}

TEST_F(UnitsCatalogue, AFailureAtTheLastStepOfASaveOrADeleteLeavesEveryRowAsBefore) {
  const auto before = UnitTables();
  // Refuses only the TACT row that the ticked activity box asks for, so anything the save wrote
  // before it must be undone.
  Db().Execute("CREATE TEMP TRIGGER failSave BEFORE INSERT ON tblUNITGROUPS WHEN NEW.UnitComponent = 'TACT' "
               "BEGIN SELECT RAISE(ABORT, 'refused'); END");
  prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(Save("COMM", "GJ", "Gigajoules"));
  EXPECT_EQ(UnitTables(), before);

  // Refuses the removal from the catalogue itself, so the TCAP row of GW, if already deleted, has
  // to come back.
  Db().Execute("CREATE TEMP TRIGGER failDelete BEFORE DELETE ON tblUNITS BEGIN SELECT RAISE(ABORT, 'refused'); END");
  prompt.Press(ui::Answer::OK);
  items::DeleteUnit(prompt, Db(), "TCAP", "GW");
  EXPECT_EQ(UnitTables(), before);
}

TEST_F(UnitsCatalogue, AUnitLeavesItsGroupAndTheCatalogueOnlyWhenNothingHoldsIt) {
  // Bvkm is in two groups. The first deletion takes away one membership and keeps the unit; the
  // second takes the last one and the unit goes with it.
  items::DeleteUnit(prompt, Db(), "COMM", "Bvkm");
  EXPECT_EQ(GroupsOf("Bvkm"), (Rows{{"TACT"}}));
  EXPECT_EQ(Query("SELECT UnitID FROM tblUNITS WHERE UnitID = 'Bvkm'"), (Rows{{"Bvkm"}}));
  items::DeleteUnit(prompt, Db(), "TACT", "Bvkm");
  EXPECT_TRUE(Query("SELECT UnitID FROM tblUNITS WHERE UnitID = 'Bvkm'").empty());
}

TEST_F(UnitsCatalogue, AUnitInUseIsRefusedBeforeAnythingChanges) {
  // A second Money unit, so that the money rule lets a deletion go on; MEUR is used by an item.
  Db().Execute("INSERT INTO tblUNITGROUPS (UnitComponent, UnitID) VALUES ('MONY', 'BEUR')");
  const std::string inUse = "This unit is currently in use within this database and cannot be deleted!";
  struct Case {
    std::string group, unit, setup;
  };
  const std::vector<Case> cases = {
      {"TACT", "TWh", ""},  // TECH1's activity unit
      {"COMM", "kt", ""},   // a unit default
      {"MONY", "MEUR", "INSERT INTO tblITEMSUNITS (Region, Item, UnitComponent, UnitID) VALUES ('REGION1', 'COST1', 'MONY', 'MEUR')"},
  };
  for (const Case& c : cases) {
    if (!c.setup.empty()) Db().Execute(c.setup);
    // Taken after the setup, so that the row added there does not count as a change.
    const auto before = UnitTables();
    prompt.Clear();
    prompt.Press(ui::Answer::OK);
    items::DeleteUnit(prompt, Db(), c.group, c.unit);
    EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{inUse})) << c.unit;
    EXPECT_EQ(UnitTables(), before) << c.unit;
  }
}

TEST_F(UnitsCatalogue, AMoneyUnitGoesWithItsDefaultsAndRegistrations) {
  Db().Execute("INSERT INTO tblUNITGROUPS (UnitComponent, UnitID) VALUES ('MONY', 'BEUR')");
  Db().Execute("INSERT INTO tblUNITDEFAULTS (Component, GroupFlags, UnitComponent, UnitDefault) VALUES ('E', 64, 'MONY', 'MEUR')");
  // The premise of the test: the item "_" registers the region's money unit. Unlike the use by
  // COST1 in the test above, this row does not block the deletion but goes with it.
  ASSERT_EQ(Query("SELECT UnitID FROM tblITEMSUNITS WHERE Region = 'REGION1' AND Item = '_' AND UnitComponent = 'MONY'"),
            (Rows{{"MEUR"}}));
  items::DeleteUnit(prompt, Db(), "MONY", "MEUR");
  // Only the money membership goes; MEUR stays a commodity unit.
  EXPECT_EQ(GroupsOf("MEUR"), (Rows{{"COMM"}}));
  EXPECT_TRUE(Query("SELECT * FROM tblUNITDEFAULTS WHERE UnitComponent = 'MONY'").empty());
  EXPECT_TRUE(Query("SELECT * FROM tblITEMSUNITS WHERE UnitComponent = 'MONY'").empty());
}

TEST_F(UnitsCatalogue, TheMoneyRuleRefusesASecondUnitAndTheDeletionOfTheOnlyOne) {
  const std::string addMoney =
      "An ZORVEL database should contain a single Money unit, so you can't add a new Money unit.\r\n"
      "If you want a different Money unit to be displayed inside ZORVEL, edit the current Money unit!\r\n"
      "Note that unit conversion is your responsibility.";
  EXPECT_EQ(items::RefuseNewUnit(Db(), "MONY"), addMoney);
  EXPECT_EQ(items::RefuseNewUnit(Db(), "COMM"), std::nullopt);
  EXPECT_EQ(items::RefuseDeleteUnit(Db(), "M-MONY"), items::BuildSingleMoneyUnitMessage("Macro Money", "delete this"));
  // With two money units, deleting one is allowed again, while adding another is still refused.
  Db().Execute("INSERT INTO tblUNITGROUPS (UnitComponent, UnitID) VALUES ('MONY', 'BEUR')");
  EXPECT_EQ(items::RefuseDeleteUnit(Db(), "MONY"), std::nullopt);
  EXPECT_EQ(items::RefuseNewUnit(Db(), "MONY"), addMoney);
  // A group without a unit is the one state in which a new money unit is accepted.
  EmptyMoneyGroup("M-MONY");
  EXPECT_EQ(items::RefuseNewUnit(Db(), "M-MONY"), std::nullopt);
}

}  // namespace

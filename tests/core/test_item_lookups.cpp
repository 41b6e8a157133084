#include <gtest/gtest.h>

#include "core/item_lookups.h"
#include "core/set_flags.h"
#include "model_fixture.h"

namespace {

using dao::Value;

class ItemLookups : public coretest::ModelDatabaseTest {
 protected:
  void SetUp() override {
    ModelDatabaseTest::SetUp();
    Exec({coretest::schema::kItems, coretest::schema::kSets, coretest::schema::kItemsUnits,
          "INSERT INTO tblITEMS VALUES ('REG1', 'ELC', 'C', 'Electricity'), ('REG1', 'COAL', 'C', NULL), "
          "('REG1', 'PP1', 'P', 'Power plant'), ('REG1', 'X', 'Z', 'Unknown component')",
          "INSERT INTO tblSETS VALUES ('BASE', 'REG1', 'ELC', 5), ('S1', 'REG1', 'ELC', 9), "
          "('BASE', 'REG1', 'PP1', 0), ('BASE', 'REG1', 'COAL', 2), ('S1', 'REG1', 'NEWC', 16)",
          "INSERT INTO tblITEMSUNITS VALUES ('REG1', 'ELC', 'COMM', 'PJ'), ('REG1', 'PP1', 'TCAP', NULL)"});
    core::State().ComponentDescriptions.Add("C", "Commodities");
    core::State().ComponentDescriptions.Add("P", "Processes");
  }
};

TEST_F(ItemLookups, GroupFlagsOfAnItemInAScenario) {
  EXPECT_EQ(ListUtils::GetItemGroupFlags("BASE", "ELC", "REG1"), 5);
  EXPECT_EQ(ListUtils::GetItemGroupFlags("S1", "ELC", "REG1"), 9);
  EXPECT_EQ(ListUtils::GetItemGroupFlags("BASE", "PP1", "REG1"), 0);   // a row whose flags are 0
  EXPECT_EQ(ListUtils::GetItemGroupFlags("BASE", "NONE", "REG1"), 0);  // no row
  EXPECT_EQ(ListUtils::GetItemGroupFlags("BASE", "O'NEIL", "REG1"), 0);

  Exec({"CREATE TABLE tblSETSLibrary (ScenarioName TEXT, Region TEXT, Item TEXT, GroupFlags INTEGER)",
        "INSERT INTO tblSETSLibrary VALUES ('BASE', '_LIBRARY', 'LIBTECH', 64)"});
  EXPECT_EQ(ListUtils::GetItemGroupFlags("BASE", "LIBTECH", "_LIBRARY", "Library"), 64);
}

TEST_F(ItemLookups, GroupFlagsInTheEditedScenarioOverrideBase) {
  struct Case {
    const char* editScenario;
    const char* item;
    std::int32_t expected;
  } cases[] = {
      {"S1", "ELC", 9},    // both hold a row: the edited scenario's
      {"S1", "COAL", 2},   // only BASE holds one
      {"S1", "NEWC", 16},  // only the edited scenario
      {"", "ELC", 5},      // no scenario being edited
      {"", "NEWC", 0},
      {"S2", "NONE", 0},
  };
  for (const Case& c : cases) {
    core::State().EditScenarioName = c.editScenario;
    EXPECT_EQ(basGlob::GetItemGroupFlagsInEditScenario(c.item, "REG1"), c.expected) << c.editScenario << c.item;
  }
}

TEST_F(ItemLookups, UnitDescriptionAndComponentOfAnItem) {
  EXPECT_EQ(basGlob::GetItemUnitID("ELC", "REG1", "COMM"), "PJ");
  EXPECT_EQ(basGlob::GetItemUnitID("ELC", "REG1", "TACT"), "");
  EXPECT_THROW(basGlob::GetItemUnitID("PP1", "REG1", "TCAP"), dao::DbError);  // a Null unit

  EXPECT_EQ(ListUtils::GetItemDescription("elc", "REG1"), "Electricity");
  EXPECT_EQ(ListUtils::GetItemDescription("ELC", "REG2"), "");

  EXPECT_EQ(basGlob::GetItemComponentDescription("PP1", "REG1"), "Processes");
  EXPECT_EQ(basGlob::GetItemComponentDescription("X", "REG1"), "");
  EXPECT_EQ(basGlob::GetItemComponentDescription("NONE", "REG1"), "");
}

class SetFlags : public coretest::ModelDatabaseTest {
 protected:
  void SetUp() override {
    ModelDatabaseTest::SetUp();
    Exec({coretest::schema::kGroups,
          "INSERT INTO tblGROUPS VALUES ('C', 'NRG ', 1, NULL), ('C', 'MAT', 2, NULL), ('C', '  ENV', 4, NULL), "
          "('P', 'PRE', 1, NULL), ('P', 'ELE', 4, NULL), ('X', 'NOFLAG', 0, NULL), "
          "('C', 'RESERVED', -1073741824, NULL)"});
    groups_.emplace(Db().OpenDynaset("SELECT * FROM tblGROUPS"));
  }
  void TearDown() override {
    groups_.reset();
    ModelDatabaseTest::TearDown();
  }
  dao::Recordset& Groups() { return *groups_; }

 private:
  std::optional<dao::Recordset> groups_;
};

TEST_F(SetFlags, GroupFlagsToSetNamesListsTheSetsOfTheBitsInOrder) {
  struct Case {
    const char* component;
    std::int32_t flags;
    const char* expected;
  } cases[] = {
      {"C", 5, "NRG, ENV"},  // trimmed, joined by ", "
      {"C", 7, "NRG, MAT, ENV"},
      {"P", 6, "ELE"},  // bit 2 has no P set
      {"P", 8, ""},
      {"C", 0, "NOFLAG"},  // flags 0 or less ignore the component
      {"C", -1073741824, "RESERVED"},
      {"C", -1, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ListUtils::GroupFlagsToSetNames(Groups(), c.component, c.flags), c.expected)
        << c.component << " " << c.flags;
}

TEST_F(SetFlags, GetGroupFlagTellsAMissingSetFromAFlagOfZero) {
  bool notFound = true;
  EXPECT_EQ(basGlob::GetGroupFlag(Groups(), "X", "NOFLAG", notFound), 0);
  EXPECT_FALSE(notFound);
  EXPECT_EQ(basGlob::GetGroupFlag(Groups(), "P", "ELE", notFound), 4);
  EXPECT_FALSE(notFound);
  EXPECT_EQ(basGlob::GetGroupFlag(Groups(), "C", "ELE", notFound), 0);
  EXPECT_TRUE(notFound);
  EXPECT_EQ(basGlob::GetGroupFlag(Groups(), "C", "O'SET", notFound), 0);
  EXPECT_TRUE(notFound);
}

class GlobalParameters : public coretest::ModelDatabaseTest {
 protected:
  void SetUp() override {
    ModelDatabaseTest::SetUp();
    Exec({coretest::schema::kParamData,
          "INSERT INTO tblPARAMDATA (Parameter, IsGlobalParam) VALUES ('G_DRATE', 1), ('NCAP_COST', 0)"});
    core::State().Recordsets.ParamData.emplace(Db().OpenTable("tblPARAMDATA"));
  }
};

TEST_F(GlobalParameters, IsGlobalParameterReadsTheFlagWhenTheFieldExists) {
  core::State().Flags.IsGlobalParam = true;
  EXPECT_TRUE(ListUtils::IsGlobalParameter("G_DRATE"));
  EXPECT_EQ(core::State().Recordsets.ParamData->Get("Parameter"), Value("G_DRATE"));  // left on the row
  EXPECT_FALSE(ListUtils::IsGlobalParameter("NCAP_COST"));
  EXPECT_FALSE(ListUtils::IsGlobalParameter("NOSUCH"));

  core::State().Flags.IsGlobalParam = false;
  EXPECT_FALSE(ListUtils::IsGlobalParameter("G_DRATE"));
}

}  // namespace

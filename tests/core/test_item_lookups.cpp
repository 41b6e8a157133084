/*
 * Checks lookups of item flags, units, descriptions, set names and global parameters against a
 * small model that is prepared anew for each test. Each fixture opens the model and then supplies
 * what the lookups take from memory or from an open recordset: component texts, a dynaset over
 * tblGROUPS or the tblPARAMDATA recordset. The tests call the functions with the database, the
 * model or that recordset and compare what comes back. A lookup that finds nothing is expected to
 * answer with 0, false or an empty text and not to throw.
 */
#include <gtest/gtest.h>

#include <optional>

#include "core/set_flags.h"
#include "database/item_lookups.h"
#include "open_model.h"

namespace {

using dao::Value;

// The component texts are read from the model handed in.
class ItemLookups : public coretest::HandedModelTest {
 protected:
  void SetUp() override {
    HandedModelTest::SetUp();
    // ELC gets a row in both BASE and S1, COAL only in BASE and NEWC only in S1, which gives the
    // override test its combinations. Component Z receives no text below, so X is an item with an
    // unknown component.
    model.Scenario("S1")
        .Item("REGION1", "C", "ELC", 5, "Electricity")
        .Item("REGION1", "C", "ELC", 9, "", "S1")
        .Item("REGION1", "P", "PP1", 0, "Power plant")
        .Item("REGION1", "C", "COAL", 2)
        .Item("REGION1", "C", "NEWC", 16, "", "S1")
        .Item("REGION1", "Z", "X", 0, "Unknown component")
        .Unit("REGION1", "ELC", "COMM", "PJ");
    OpenModel();
    TheModel().ComponentDescriptions.Add("C", "Commodities");
    TheModel().ComponentDescriptions.Add("P", "Processes");
  }
};

TEST_F(ItemLookups, GroupFlagsOfAnItemInAScenario) {
  EXPECT_EQ(ListUtils::GetItemGroupFlags(Db(), "BASE", "ELC", "REGION1"), 5);
  EXPECT_EQ(ListUtils::GetItemGroupFlags(Db(), "S1", "ELC", "REGION1"), 9);
  EXPECT_EQ(ListUtils::GetItemGroupFlags(Db(), "BASE", "PP1", "REGION1"), 0);   // a row whose flags are 0
  EXPECT_EQ(ListUtils::GetItemGroupFlags(Db(), "BASE", "NONE", "REGION1"), 0);  // no row
  // The quote has to reach the query as part of the name; pasted unescaped into an SQL literal it
  // would end the literal and raise an error instead of giving 0.
  EXPECT_EQ(ListUtils::GetItemGroupFlags(Db(), "BASE", "O'NEIL", "REGION1"), 0);

  // LIBTECH exists in no other table, so the 64 can only come from this one, which the last
  // argument "Library" selects.
  Exec({"CREATE TEMP TABLE tblSETSLibrary (ScenarioName TEXT, Region TEXT, Item TEXT, GroupFlags INTEGER)",
        "INSERT INTO tblSETSLibrary VALUES ('BASE', '_LIBRARY', 'LIBTECH', 64)"});
  EXPECT_EQ(ListUtils::GetItemGroupFlags(Db(), "BASE", "LIBTECH", "_LIBRARY", "Library"), 64);
}

TEST_F(ItemLookups, GroupFlagsInTheEditedScenarioOverrideBase) {
  // The edited scenario's flags replace those of BASE and are not combined with them: for ELC, 5
  // and 9 joined bit by bit would be 13, but 9 is expected.
  struct Case {
    const char* editScenario;
    const char* item;
    std::int32_t expected;
  } cases[] = {
      {"S1", "ELC", 9},    // both hold a row: the edited scenario's
      {"S1", "COAL", 2},   // only BASE holds one
      {"S1", "NEWC", 16},  // only the edited scenario
      {"", "ELC", 5},      // no scenario being edited
      {"", "NEWC", 0},    {"S2", "NONE", 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(basGlob::GetItemGroupFlagsInEditScenario(Db(), c.editScenario, c.item, "REGION1"), c.expected)
        << c.editScenario << c.item;
}

TEST_F(ItemLookups, UnitDescriptionAndComponentOfAnItem) {
  EXPECT_EQ(basGlob::GetItemUnitID(Db(), "ELC", "REGION1", "COMM"), "PJ");
  EXPECT_EQ(basGlob::GetItemUnitID(Db(), "ELC", "REGION1", "TACT"), "");

  // The item is stored as ELC, so this also shows that case is ignored.
  EXPECT_EQ(ListUtils::GetItemDescription(Db(), "elc", "REGION1"), "Electricity");
  EXPECT_EQ(ListUtils::GetItemDescription(Db(), "ELC", "REGION2"), "");

  EXPECT_EQ(basGlob::GetItemComponentDescription(TheModel(), "PP1", "REGION1"), "Processes");
  // X has a row but its component has no text, while NONE has no row; both give an empty text.
  EXPECT_EQ(basGlob::GetItemComponentDescription(TheModel(), "X", "REGION1"), "");
  EXPECT_EQ(basGlob::GetItemComponentDescription(TheModel(), "NONE", "REGION1"), "");
}

class SetFlags : public coretest::HandedModelTest {
 protected:
  void SetUp() override {
    HandedModelTest::SetUp();
    OpenModel();
    // The template's sets, and three of component X: one with blanks around its name, one without
    // a flag and a reserved one.
    Exec(
        {"INSERT INTO tblGROUPS (Component, [Group], Flag, NewGroup) VALUES ('X', ' PADDED ', 1, 'N'), "
         "('X', 'NOFLAG', 0, 'N'), ('X', 'RESERVED', -1073741824, 'N')"});
    groups_.emplace(Db().OpenDynaset("SELECT * FROM tblGROUPS"));
  }
  void TearDown() override {
    // The recordset is released before the base class tears down, so it does not outlive the
    // database it was opened on.
    groups_.reset();
    HandedModelTest::TearDown();
  }
  dao::Recordset& Groups() { return *groups_; }

 private:
  // Optional because the database is open only from SetUp on; Groups() may be called only between
  // SetUp and TearDown.
  std::optional<dao::Recordset> groups_;
};

TEST_F(SetFlags, GroupFlagsToSetNamesListsTheSetsOfTheBitsInOrder) {
  // Positive flags are split into bits and named from the lowest up: E with 4 + 1 gives COM for 1,
  // then NRG for 4. Flags of 0 or less are compared whole, so -1 finds nothing although all its
  // bits are set.
  struct Case {
    const char* component;
    std::int32_t flags;
    const char* expected;
  } cases[] = {
      {"T", 1 + 2 + 64, "PRC, ELE, PRE"},
      {"E", 4 + 1, "COM, NRG"},
      {"X", 1, "PADDED"},
      {"B", 4 + 2, "BD"},  // bit 4 has no B set
      {"B", 8, ""},
      {"E", 0, "NOFLAG"},  // flags 0 or less ignore the component
      {"T", -1073741824, "RESERVED"},
      {"T", -1, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ListUtils::GroupFlagsToSetNames(Groups(), c.component, c.flags), c.expected)
        << c.component << " " << c.flags;
}

TEST_F(SetFlags, GetGroupFlagTellsAMissingSetFromAFlagOfZero) {
  // Starts as true so that the first call has to clear it.
  bool notFound = true;
  EXPECT_EQ(basGlob::GetGroupFlag(Groups(), "X", "NOFLAG", notFound), 0);
  EXPECT_FALSE(notFound);
  EXPECT_EQ(basGlob::GetGroupFlag(Groups(), "T", "DMD", notFound), 32);
  EXPECT_FALSE(notFound);
  // DMD is a set of T, not of E. The 0 is the same as for NOFLAG above, and only notFound tells
  // the two apart.
  EXPECT_EQ(basGlob::GetGroupFlag(Groups(), "E", "DMD", notFound), 0);
  EXPECT_TRUE(notFound);
  EXPECT_EQ(basGlob::GetGroupFlag(Groups(), "T", "O'SET", notFound), 0);
  EXPECT_TRUE(notFound);
}

class GlobalParameters : public coretest::HandedModelTest {
 protected:
  void SetUp() override {
    HandedModelTest::SetUp();
    OpenModel();
    TheModel().Recordsets.ParamData.emplace(Db().OpenTable("tblPARAMDATA"));
  }
};

TEST_F(GlobalParameters, IsGlobalParameterReadsTheFlagWhenTheFieldExists) {
  TheModel().Flags.IsGlobalParam = true;
  EXPECT_TRUE(ListUtils::IsGlobalParameter(TheModel(), "G_DYEAR"));
  EXPECT_EQ(TheModel().Recordsets.ParamData->Get("Parameter"), Value("G_DYEAR"));  // left on the row
  EXPECT_FALSE(ListUtils::IsGlobalParameter(TheModel(), "NCAP_COST"));
  EXPECT_FALSE(ListUtils::IsGlobalParameter(TheModel(), "NOSUCH"));

  // The same parameter was global a moment ago, so the model's flag alone turns the answer to
  // false.
  TheModel().Flags.IsGlobalParam = false;
  EXPECT_FALSE(ListUtils::IsGlobalParameter(TheModel(), "G_DYEAR"));
}

}  // namespace

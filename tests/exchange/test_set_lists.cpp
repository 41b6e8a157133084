/*
 * Checks the conversion between a component's flag mask and its list of set names, in both
 * directions, and the splitting of comma lists. Names are looked up in the set table, and the
 * stricter conversion also holds the resulting mask against the membership tree. The fixture adds
 * rows to the template's tables first; each test then calls NewRun before it uses Groups() or
 * Tree(), since both reach their recordsets through the run.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine_test.h"
#include "exchange/set_lists.h"

namespace exchangetest {
namespace {

// This is the sign bit, so the mask is negative as an int32 and a test such as flags > 0 would
// miss it.
constexpr std::int32_t kBit31 = static_cast<std::int32_t>(0x80000000u);

// The template's set tables, a set on bit 31 of E, and a leaf of E that demands exactly one of
// the annual and seasonal balance sets.
class SetLists : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Exec("INSERT INTO tblGROUPS (Component, [Group], Flag, NewGroup) VALUES ('E', 'TOPSET', ?, 'TOPSET')",
         {dao::Value(kBit31)});
    // 768 is 256 + 512, the annual and seasonal sets, and 9 is 1 + 8, the leaf COM+ENV. The choice
    // cases of the tree test rest on this row.
    Exec("UPDATE tblCREATEITEM SET FlagsNext3 = 768 WHERE Component = 'E' AND FlagsSelected = 9");
  }
  dao::Recordset& Groups() { return run->SetNames(); }
  dao::Recordset& Tree() { return run->SetTree(); }
};

TEST_F(SetLists, FlagsBecomeNamesInTheChosenColumn) {
  NewRun();
  struct Case {
    std::int32_t flags;
    bool useGroupNames;
    bool newGroupColumn;
    std::string names;
  };
  // 5 is 1 + 4, hence COM+NRG. Flag 256 shows the choice of column: the newer name appears only
  // when group names are not asked for and the new column is selected. Bit 31 is named when it
  // stands alone, but together with bit 0 the list comes back empty.
  const std::vector<Case> cases = {
      {5, false, true, "COM+NRG"},
      {0, false, true, ""},
      {256, false, true, "CTSL_ANNUAL"},
      {256, true, true, "COM_TSL_ANNUAL"},
      {256, false, false, "COM_TSL_ANNUAL"},
      {kBit31, false, true, "TOPSET"},
      {kBit31 | 1, false, true, ""},
      {1 | 65536, false, true, "COM"},  // bit 16 has no set of E
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    EXPECT_EQ(ListUtils::GroupFlagsToSetList(Groups(), "E", c.flags, "+", c.useGroupNames, c.newGroupColumn),
              c.names);
  }
}

TEST_F(SetLists, PlainConversionFindsNamesInTheColumnOfTheLayout) {
  struct Case {
    int format;
    std::string list;
    std::int32_t flags;
    std::string problems;
  };
  const std::string unknown = "Unable to find set COM_TSL_ANNUAL in ZORVEL database for the Commodity component.";
  // Letter case is ignored and a repeated name sets its bit once, so "com,NRG,Com" gives 1 + 4 =
  // 5. Layout 2 looks in the old name column, 3 and 4 in the new one. Unknown names are all
  // reported, while COM still sets its bit; the apostrophe in XY'Z must not upset the lookup.
  const std::vector<Case> cases = {
      {3, "com,NRG,Com", 5, ""},
      {3, "", 0, ""},
      {3, "CTSL_ANNUAL", 256, ""},
      {4, "CTSL_ANNUAL", 256, ""},
      {2, "COM_TSL_ANNUAL", 256, ""},
      {3, "COM,COM_TSL_ANNUAL,XY'Z", 1,
       unknown + "\r\nUnable to find set XY'Z in ZORVEL database for the Commodity component."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    NewRun(c.format);
    // Starts with text in it to show that the conversion clears problems from an earlier call.
    std::string problems = "left over";
    EXPECT_EQ(ListUtils::SetListToGroupFlags(run->Model, Groups(), "E", c.list, ',', problems, c.format), c.flags);
    EXPECT_EQ(problems, c.problems);
  }
}

TEST_F(SetLists, TreeConversionChecksLeafExtraAndChoiceSets) {
  NewRun();
  const std::string tree = " in the Commodity Set Membership tree.";
  const std::string choice = "  Exactly one of the sets CTSL_ANNUAL,CTSL_SEASON must be specified for the leaf node "
                             "COM+ENV" + tree + "\r\n";
  struct Case {
    std::string list;
    std::int32_t flags;
    std::string problems;
  };
  // The mask is returned even when there are problems: COM,DEM,ELC gives 1 + 2 + 64 = 67 although
  // ELC is not allowed on that leaf. An unknown name is reported and left out, so COM and dem
  // still form the leaf 3. COM+ENV accepts exactly one of 256 and 512, and fails with neither or
  // with both.
  const std::vector<Case> cases = {
      {"COM,NRG,ELC", 69, ""},
      {"COM,DEM,CTSL_ANNUAL,COM_PEAK", 1 | 2 | 256 | 4096, ""},
      {"COM", 1, "  The set(s) COM do not define a leaf node" + tree},
      {"NRG", 4, "  The set(s) NRG do not define a leaf node" + tree},
      {"", 0, "  The set(s)  do not define a leaf node" + tree},
      {"COM,DEM,ELC", 67,
       "  The set(s) ELC are not valid Additional Characterization sets for the leaf node COM+DEM" + tree},
      {"COM,NOSUCH,dem", 3, "  Unable to find set NOSUCH in ZORVEL database for the Commodity component."},
      {"COM,ENV,CTSL_SEASON", 1 | 8 | 512, ""},
      {"COM,ENV", 9, choice + "  But none of these sets is specified."},
      {"COM,ENV,CTSL_ANNUAL,CTSL_SEASON", 1 | 8 | 768,
       choice + "  But two or more of these sets are specified: CTSL_ANNUAL,CTSL_SEASON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    std::string problems;
    EXPECT_EQ(ListUtils::SetListToGroupFlagsWithTree(run->Model, Groups(), Tree(), "E", c.list, ',', problems, 3),
              c.flags);
    EXPECT_EQ(problems, c.problems);
  }
}

TEST_F(SetLists, AtMostThirtyNames) {
  NewRun();
  std::string list = "COM";
  // COM plus one NRG for each further place fills the list to its limit. Repeats count towards the
  // limit although they add no bits, so the result is still 5.
  for (int i = 1; i < ListUtils::kMaxSetListNames; ++i) list += "\tNRG";
  std::string problems;
  EXPECT_EQ(ListUtils::SetListToGroupFlags(run->Model, Groups(), "E", list, '\t', problems, 3), 5);
  EXPECT_EQ(ListUtils::SetListToGroupFlagsWithTree(run->Model, Groups(), Tree(), "E", list, '\t', problems, 3), 5);
  // One name beyond the limit makes both conversions throw instead of reporting a problem.
  list += "\tDEM";
  EXPECT_THROW(ListUtils::SetListToGroupFlags(run->Model, Groups(), "E", list, '\t', problems, 3), std::out_of_range);
  EXPECT_THROW(ListUtils::SetListToGroupFlagsWithTree(run->Model, Groups(), Tree(), "E", list, '\t', problems, 3),
               std::out_of_range);
}

TEST_F(SetLists, TreeUnionLeavesTheTreeWhereItWas) {
  NewRun();
  dao::Recordset& tree = Tree();
  // Puts the recordset on a row of another component, so that a position not restored after the
  // union would show.
  tree.FindFirst("Component = 'W' AND FlagsSelected = 5");
  const auto before = tree.GetBookmark();
  // 63 is bits 0 to 5 combined over the tree rows of E; a component without rows gives 0.
  EXPECT_EQ(ListUtils::GetAllFlagsSelectedForComponent(tree, "E"), 63);
  EXPECT_EQ(ListUtils::GetAllFlagsSelectedForComponent(tree, "Q"), 0);
  EXPECT_EQ(tree.GetBookmark(), before);
}

TEST(CommaLists, SplitIntoTrimmedElements) {
  using List = std::vector<std::string>;
  // Empty elements are kept, even after a trailing comma, so positions hold; only an empty string
  // gives no elements at all.
  EXPECT_EQ(ListUtils::SplitCommaList(" A , B,,D"), (List{"A", "B", "", "D"}));
  EXPECT_EQ(ListUtils::SplitCommaList("A,"), (List{"A", ""}));
  EXPECT_EQ(ListUtils::SplitCommaList(""), List{});

  exchange::ImportRecord record;
  record.Text = "kept";
  ListUtils::SplitCommaListIntoRecordFields("A,B,,D", record);
  EXPECT_EQ(record.Count, 5);
  // The elements start at field 2. Index 0 is outside the count and field 1 stays empty, so four
  // elements give a count of 5 and six entries.
  EXPECT_EQ(record.Fields, (List{"", "", "A", "B", "", "D"}));
  EXPECT_EQ(record.Text, "kept");
  // An empty list clears the earlier elements and leaves only field 1; reading field 2 beyond the
  // count gives an empty string.
  ListUtils::SplitCommaListIntoRecordFields("", record);
  EXPECT_EQ(record.Count, 1);
  EXPECT_EQ(record.Field(2), "");
}

}  // namespace
}  // namespace exchangetest

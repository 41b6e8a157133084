/*
 * Checks how a time slice's level flags map to an order parameter and a display text, and how the
 * order rows held in tblTIDDATA under region _GLOBAL are renumbered. The renumbering tests write
 * rows with chosen positions, run one modNewTimeSliceTIMES function and read the outcome back
 * through Positions as pairs of name and number. A position of 9999 marks a slice that has no
 * place yet. Answers to expected message boxes are queued with prompt.Press before the call that
 * shows them.
 */
#include <utility>

#include "time_slice_test.h"
#include "timeslices/time_slice_levels.h"
#include "timeslices/time_slice_order.h"

namespace {

using timeslicetest::Names;
using timeslicetest::Rows;

class TimeSliceLevels : public timeslicetest::TimeSliceTest {};

TEST_F(TimeSliceLevels, OrderParameterOfGroupFlagsOrLevel) {
  // Levels 4, 8 and 16 have an order parameter, and bit 1 makes no difference to it: 5 is 4 + 1
  // and gives the same result as 4. Level 2, bit 1 alone, no flags, and 32 give an empty string.
  const std::pair<std::int32_t, const char*> cases[] = {
      {3, ""},
      {2, ""},
      {5, "TS_ORD_SEASON"},
      {4, "TS_ORD_SEASON"},
      {9, "TS_ORD_WEEKLY"},
      {8, "TS_ORD_WEEKLY"},
      {17, "TS_ORD_DAYNITE"},
      {16, "TS_ORD_DAYNITE"},
      {1, ""},
      {0, ""},
      {32, ""},
  };
  for (const auto& [flags, parameter] : cases)
    EXPECT_EQ(modNewTimeSliceTIMES::TSOrderParameterForLevel(flags), parameter) << flags;
}

TEST_F(TimeSliceLevels, LevelTextsAndABadLevel) {
  EXPECT_EQ(modNewTimeSliceTIMES::GetTimeSliceLevelDesc(prompt, 2), "Annual");
  EXPECT_EQ(modNewTimeSliceTIMES::GetTimeSliceLevelDesc(prompt, 4), "Seasonal");
  EXPECT_EQ(modNewTimeSliceTIMES::GetTimeSliceLevelDesc(prompt, 8), "Weekly");
  EXPECT_EQ(modNewTimeSliceTIMES::GetTimeSliceLevelDesc(prompt, 16), "Day-Night");
  // The bad level brings up a message box, so its answer must be waiting before the call. The
  // level still yields a text, the three question marks, rather than an empty string.
  prompt.Press(ui::Answer::OK);
  EXPECT_EQ(modNewTimeSliceTIMES::GetTimeSliceLevelDesc(prompt, 32), "???");
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].text,
            "Logic error in modNewTimeSliceTIMES::GetTimeSliceLevelDesc - called with bad lTimeSliceLevel=32. Please "
            "contact Veltrane!");
  EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Exclamation);
}

class TimeSliceOrderRenumbering : public timeslicetest::TimeSliceTest {
 protected:
  // Sorting by name after the value gives tied rows a fixed order, which matters because the
  // expected rows are compared one by one. The cast lets them be written as whole numbers.
  Rows Positions(const std::string& parameter) {
    return Query(
        "SELECT Item5, CAST(Value AS INTEGER) FROM tblTIDDATA WHERE Region = '_GLOBAL' AND Parameter = ? "
        "ORDER BY Value, Item5",
        {parameter});
  }
};

TEST_F(TimeSliceOrderRenumbering, PlacedSlicesFirstThenTheUnplacedByName) {
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, dao::Value>> rows;
    Rows renumbered;
  };
  // In the first case C at 2 and B at 7 close up to 1 and 2; A and D, tied at 9999, follow by name
  // as 3 and 4. A Null value sorts ahead of all numbers, so E gets 1.
  const Case cases[] = {
      {"placed and unplaced",
       {{"B", 7}, {"A", 9999}, {"C", 2}, {"D", 9999}},
       {{"C", "1"}, {"B", "2"}, {"A", "3"}, {"D", "4"}}},
      {"an empty value comes first",
       {{"B", 7}, {"E", dao::Value::Null()}, {"A", 9999}},
       {{"E", "1"}, {"B", "2"}, {"A", "3"}}},
      {"no rows", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one database, so rows left by the previous case would be numbered along with
    // the new ones.
    Db().Execute(
        "DELETE FROM tblTIDDATA WHERE Region = '_GLOBAL' AND Parameter IN ('TS_ORD_SEASON', 'TS_ORD_WEEKLY', "
        "'TS_ORD_DAYNITE')");
    for (const auto& [slice, position] : c.rows) OrderRow("TS_ORD_WEEKLY", slice, position);
    EXPECT_TRUE(modNewTimeSliceTIMES::ShuffleUpTS_ORDValues(prompt, Db(), "TS_ORD_WEEKLY"));
    EXPECT_EQ(Positions("TS_ORD_WEEKLY"), c.renumbered);
  }
}

TEST_F(TimeSliceOrderRenumbering, EveryOrderRowGetsItsOwnPlaceWhateverItsOtherKeys) {
  OrderRow("TS_ORD_SEASON", "S1", 7);
  // A second row for S1 with the same value, differing in its first item. Rows are counted, not
  // distinct names, so S1 takes both 1 and 2 and S2 gets 3.
  model.TimeIndependent({.region = "_GLOBAL", .parameter = "TS_ORD_SEASON", .items = {"X", "-", "-", "-", "S1"}}, 7);
  OrderRow("TS_ORD_SEASON", "S2", 9999);
  EXPECT_TRUE(modNewTimeSliceTIMES::ShuffleUpTS_ORDValues(prompt, Db(), "TS_ORD_SEASON"));
  EXPECT_EQ(Positions("TS_ORD_SEASON"), (Rows{{"S1", "1"}, {"S1", "2"}, {"S2", "3"}}));
}

TEST_F(TimeSliceOrderRenumbering, AllThreeLevels) {
  OrderRow("TS_ORD_SEASON", "S2", 5);
  OrderRow("TS_ORD_SEASON", "S1", 9999);
  OrderRow("TS_ORD_WEEKLY", "W1", 3);
  // DN is written before DD, so DD at 1 comes from the sort by name and not from the order of
  // insertion. The count starts at 1 again for each level.
  OrderRow("TS_ORD_DAYNITE", "DN", 9999);
  OrderRow("TS_ORD_DAYNITE", "DD", 9999);
  EXPECT_TRUE(modNewTimeSliceTIMES::ShuffleUpAllTSOrders(prompt, Db()));
  EXPECT_EQ(Positions("TS_ORD_SEASON"), (Rows{{"S2", "1"}, {"S1", "2"}}));
  EXPECT_EQ(Positions("TS_ORD_WEEKLY"), (Rows{{"W1", "1"}}));
  EXPECT_EQ(Positions("TS_ORD_DAYNITE"), (Rows{{"DD", "1"}, {"DN", "2"}}));
}

// The time slices an import brings take their level's places in the order the model lists them;
// slices placed by an earlier import keep theirs.
TEST_F(TimeSliceOrderRenumbering, ImportedSlicesTakeTheModelsOrder) {
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, dao::Value>> rows;
    Names listed;
    Rows placed;
  };
  // In the second case WIN and SUM already hold 1 and 2, so their places in the list are ignored;
  // AUT and SPR take 3 and 4 as listed. ANNUAL in the first case has no order row and uses up no
  // number.
  const Case cases[] = {
      {"seasons listed out of alphabetical order",
       {{"SUM", 9999}, {"AUT", 9999}, {"WIN", 9999}},
       {"ANNUAL", "WIN", "SUM", "AUT"},
       {{"WIN", "1"}, {"SUM", "2"}, {"AUT", "3"}}},
      {"a second import adds its new slices after the placed ones",
       {{"WIN", 1}, {"SUM", 2}, {"SPR", 9999}, {"AUT", 9999}},
       {"AUT", "SUM", "SPR", "WIN"},
       {{"WIN", "1"}, {"SUM", "2"}, {"AUT", "3"}, {"SPR", "4"}}},
      {"letter case does not matter; slices the model does not list come last, by name",
       {{"Z", 9999}, {"B", 9999}, {"SUM", dao::Value::Null()}},
       {"sum"},
       {{"SUM", "1"}, {"B", "2"}, {"Z", "3"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Db().Execute("DELETE FROM tblTIDDATA WHERE Region = '_GLOBAL' AND Parameter = 'TS_ORD_SEASON'");
    for (const auto& [slice, position] : c.rows) OrderRow("TS_ORD_SEASON", slice, position);
    // One call handles more than the season level: DD is not in the list, yet it must go from 9999
    // to 1.
    OrderRow("TS_ORD_DAYNITE", "DD", 9999);
    EXPECT_TRUE(modNewTimeSliceTIMES::PlaceTimeSlicesInListedOrder(prompt, Db(), c.listed));
    EXPECT_EQ(Positions("TS_ORD_SEASON"), c.placed);
    EXPECT_EQ(Positions("TS_ORD_DAYNITE"), (Rows{{"DD", "1"}}));
    // The next round writes the same DD row again, and a leftover would show up as a second one.
    Db().Execute("DELETE FROM tblTIDDATA WHERE Region = '_GLOBAL' AND Parameter = 'TS_ORD_DAYNITE'");
  }
}

TEST_F(TimeSliceOrderRenumbering, AFailureWarnsAndLeavesTheLevelAsItWas) {
  OrderRow("TS_ORD_SEASON", "A", 9999);
  OrderRow("TS_ORD_SEASON", "B", 9999);
  // A may already have been renumbered when the update of B aborts. Finding both rows at 9999
  // afterwards therefore means that the whole level was undone, not just the failing row.
  Db().Execute(
      "CREATE TEMP TRIGGER planted BEFORE UPDATE ON tblTIDDATA WHEN NEW.Item5 = 'B' "
      "BEGIN SELECT RAISE(ABORT, 'planted failure'); END");
  prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(modNewTimeSliceTIMES::ShuffleUpTS_ORDValues(prompt, Db(), "TS_ORD_SEASON"));
  EXPECT_EQ(prompt.Texts(),
            Names{"Unexpected error in modNewTimeSliceTIMES::ShuffleUpTS_ORDValues: 3317 planted failure"});
  EXPECT_EQ(Positions("TS_ORD_SEASON"), (Rows{{"A", "9999"}, {"B", "9999"}}));
}

}  // namespace

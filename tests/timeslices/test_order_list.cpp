/*
 * Exercises an ordered list of time slices that can be moved, edited, split and merged, and the
 * set of three such lists behind the order dialog. The lists are filled from order rows in the
 * database or built by hand in ThreeRows. CurrentRow, the marked row, and SelectedRow count from 1
 * with 0 for none, whereas Rows() is indexed from 0. GlobalOrderLists numbers its lists from 0 and
 * reports refused moves through the prompt.
 */
#include "time_slice_test.h"
#include "timeslices/global_order_lists.h"
#include "timeslices/order_list.h"

namespace {

using timeslices::OrderList;
using timeslices::OrderMove;
using timeslicetest::Names;

// A star stands before the name of the marked row, so that one comparison covers both the order
// and the place of the mark.
Names Shown(const OrderList& list) {
  Names rows;
  for (const auto& row : list.Rows())
    rows.push_back((row.picture == timeslices::kMarkedSlicePicture ? "*" : "") + row.name);
  return rows;
}

class OrderListTest : public timeslicetest::TimeSliceTest {};

TEST_F(OrderListTest, FilledInGlobalOrderByPositionThenName) {
  for (const char* name : {"B", "A", "C", "D", "E"}) Slice("_GLOBAL", name, 4, "", std::string("desc ") + name);
  // D has no value and comes first, A and B tie at 2 and go by name, and C follows at 9999, which
  // gives D, A, B, C.
  OrderRow("TS_ORD_SEASON", "B", 2);
  OrderRow("TS_ORD_SEASON", "A", 2);
  OrderRow("TS_ORD_SEASON", "C", 9999);
  OrderRow("TS_ORD_SEASON", "D", dao::Value::Null());
  OrderRow("TS_ORD_SEASON", "GONE", 1);  // no _GLOBAL item
  // E has an item of level 4 but an order row only under the weekly parameter, so it must stay out
  // of the season list: the parameter decides, not the item's level.
  OrderRow("TS_ORD_WEEKLY", "E", 1);
  OrderList list;
  list.FillGlobalOrderList(Db(), "TS_ORD_SEASON");
  EXPECT_EQ(Shown(list), (Names{"D", "A", "B", "C"}));
  EXPECT_EQ(list.Rows()[1].description, "desc A");
  // Filling selects the last row, here 4, and marks none. With no rows at all, as in the second
  // fill, the selection is 0.
  EXPECT_EQ(list.SelectedRow(), 4);
  EXPECT_EQ(list.CurrentRow(), 0);
  list.Clear();
  list.FillGlobalOrderList(Db(), "TS_ORD_DAYNITE");
  EXPECT_TRUE(list.Rows().empty());
  EXPECT_EQ(list.SelectedRow(), 0);
}

// A, B (marked) and C.
OrderList ThreeRows() {
  OrderList list;
  list.Append("A", "a");
  list.AppendMarked("B", "b");
  list.Append("C", "c");
  return list;
}

TEST(OrderListMoves, TheMarkFollowsItsRowAndTheEndsRefuse) {
  struct Case {
    int selected;
    bool up;
    OrderMove result;
    Names rows;
    int current;
    int selectedAfter;
  };
  // The selection goes with the row that was moved, while the mark stays on B. Moving row 3 up
  // swaps C with B: B lands in row 3, so current is 3, and C is now selected in row 2. A refused
  // move changes neither the rows nor the two numbers.
  const Case cases[] = {
      {1, true, OrderMove::AtTop, {"A", "*B", "C"}, 2, 1},
      {3, false, OrderMove::AtBottom, {"A", "*B", "C"}, 2, 3},
      {0, true, OrderMove::NothingSelected, {"A", "*B", "C"}, 2, 0},
      {2, true, OrderMove::Moved, {"*B", "A", "C"}, 1, 1},
      {2, false, OrderMove::Moved, {"A", "C", "*B"}, 3, 3},
      {3, true, OrderMove::Moved, {"A", "C", "*B"}, 3, 2},  // the row below the marked one goes up
      {1, false, OrderMove::Moved, {"*B", "A", "C"}, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << c.selected << (c.up ? " up" : " down"));
    OrderList list = ThreeRows();
    list.Select(c.selected);
    EXPECT_EQ(c.up ? list.MoveUp() : list.MoveDown(), c.result);
    EXPECT_EQ(Shown(list), c.rows);
    EXPECT_EQ(list.CurrentRow(), c.current);
    EXPECT_EQ(list.SelectedRow(), c.selectedAfter);
  }
  // A moved row keeps its description; the marked row shows what is typed wherever it went.
  OrderList list = ThreeRows();
  list.Select(2);
  list.MoveUp();
  list.UpdateCurrentRow("B2", "typed");
  EXPECT_EQ(list.Rows()[0], (timeslices::OrderRow{"B2", "typed", timeslices::kMarkedSlicePicture}));
  EXPECT_EQ(list.Rows()[1], (timeslices::OrderRow{"A", "a", timeslices::kOrdinarySlicePicture}));
}

TEST(OrderListMoves, SplitAndMergeOfTheEditedRow) {
  OrderList list = ThreeRows();
  list.UpdateCurrentRow("B2", "new");
  // The row that showed B2 gets its old name and description back and loses the mark; the edited
  // slice is added at the end as the new marked row, 4.
  list.SplitCurrentRow("B", "b", "B2", "new");
  EXPECT_EQ(Shown(list), (Names{"A", "B", "C", "*B2"}));
  EXPECT_EQ(list.Rows()[1].description, "b");
  EXPECT_EQ(list.CurrentRow(), 4);
  // The reverse of the split: the marked row at the end disappears, and the row named B takes over
  // the mark along with the new name and description, so current is 2 again.
  list.MergeIntoOwnRow("B", "B3", "newer");
  EXPECT_EQ(Shown(list), (Names{"A", "*B3", "C"}));
  EXPECT_EQ(list.Rows()[1].description, "newer");
  EXPECT_EQ(list.CurrentRow(), 2);
  // The row of the time slice as it was is gone (it was renamed): the edited one goes last.
  list.MergeIntoOwnRow("X", "X2", "");
  EXPECT_EQ(Shown(list), (Names{"A", "C", "*X2"}));
  // Without a marked row there is nothing to split or merge.
  OrderList annual;
  annual.SplitCurrentRow("ANNUAL", "Annual", "ANNUAL", "Annual");
  annual.MergeIntoOwnRow("ANNUAL", "ANNUAL", "Annual");
  EXPECT_TRUE(annual.Rows().empty());
}

}  // namespace

namespace {

// The order dialog's lists: no Seasonal slices, Weekly WA and WB tied at 9999, Day-Night D.
TEST_F(OrderListTest, TheThreeLevelsOfTheOrderDialog) {
  // The tied slices are created in reverse, so WA ahead of WB shows the sort by name.
  for (const char* name : {"WB", "WA"}) {
    Slice("_GLOBAL", name, 8);
    OrderRow("TS_ORD_WEEKLY", name, 9999);
  }
  Slice("_GLOBAL", "D", 16);
  OrderRow("TS_ORD_DAYNITE", "D", 1);
  timeslices::GlobalOrderLists lists;
  lists.Load(Db());
  // List 0 is Season and empty, 1 is Weekly and 2 is Day-Night, so the first with entries is 1.
  EXPECT_EQ(lists.FirstListWithEntries(), 1);
  EXPECT_EQ(Shown(lists.List(1)), (Names{"WA", "WB"}));
  EXPECT_EQ(lists.List(1).SelectedRow(), 2);

  // Two answers serve three refused moves, since the one on the empty list shows no message. Row 2
  // is selected after loading, which is why the first move down already fails.
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK);
  EXPECT_FALSE(lists.MoveDown(prompt, 1));
  lists.Select(1, 1);
  EXPECT_FALSE(lists.MoveUp(prompt, 1));
  EXPECT_FALSE(lists.MoveUp(prompt, 0));  // nothing selected: nothing said
  EXPECT_EQ(prompt.Texts(), (Names{"You cannot move this TimeSlice any lower in the order.",
                                   "You cannot move this TimeSlice any higher in the order."}));
  // The refused move up left WA selected in row 1, so this one puts it below WB, and Order()
  // returns the lists as they now stand.
  EXPECT_TRUE(lists.MoveDown(prompt, 1));
  const timeslices::GlobalTimeSliceOrder order = lists.Order();
  EXPECT_TRUE(order.Season.empty());
  EXPECT_EQ(order.Weekly, (Names{"WB", "WA"}));
  EXPECT_EQ(order.DayNite, Names{"D"});
}

}  // namespace

// The arithmetic functions run by a grid's controller on its selection: what they ask, what they
// refuse, and which rows they write.

#include <algorithm>

#include "grid_controller_testing.h"

namespace {

using gridtest::k2005;
using gridtest::k2010;
using gridtest::kLastYear;
using gridtest::kBrowse;
using gridtest::kEdit;

// The year columns start at 13 with 2005 and step by five years, so 2020 lies three further on: 13
// + 3 = 16.
constexpr int k2020 = 16;
// ApplyFunctionToSelection picks its function by these codes. In the tests below kF3 fills the
// years between two end values linearly, kF8 multiplies by a constant and kF9 divides by one.
constexpr int kF3 = 114, kF8 = 119, kF9 = 120, kF10 = 121;

class FunctionWalkTest : public gridtest::GridControllerTest {
 protected:
  // The process tab's time-series grid in Edit Data with P1 of both regions, S edited: two ACT_BND
  // rows of S (4 and 5 in 2005) and two NCAP_COST rows of BASE (1 and 2).
  CTable& EditP1() {
    // The mode, the edited scenario and the selection must stand before ChangeItem, which loads
    // the grid from them. A test that changes tblTDATA for its own purpose does so before calling
    // EditP1, so that the grid loads the changed values.
    dataMode_ = kEdit;
    selection_.SetEditScenarioName("S");
    CTable& table = Table("T", false, 31);
    Select({{"REGION1", {"P1"}}, {"REGION2", {"P1"}}});
    table.ChangeItem();
    return table;
  }
  // A column of -1 at both ends makes the block span whole rows, so the function has to find the
  // value columns by itself.
  void SelectRows(int row1, int row2) { grid.SetSelection({-1, row1, -1, row2}); }
};

TEST_F(FunctionWalkTest, InterpolatesARowOfTheEditedScenarioByItsYears) {
  // The two ends of the line: 10 in 2005 and 40 in 2020 rise by 30 over 15 years, or 2 a year.
  // That gives 10 + 5 * 2 = 20 in 2010 and 10 + 10 * 2 = 30 in 2015.
  Db().Execute(
      "UPDATE tblTDATA SET T2005 = 10, T2020 = 40, LibraryOperator = 'L' WHERE ScenarioName = 'S' AND Region = 'REGION1'");
  CTable& table = EditP1();
  const int row = RowOf("S", "ACT_BND", "REGION1");
  grid.SetSelection({k2005, row, k2020, row});
  table.Rows().ApplyFunctionToSelection(kF3);
  EXPECT_EQ(StoredTs("T2010", "S", "ACT_BND", "REGION1").ToDouble(), 20.0);
  EXPECT_EQ(StoredTs("T2015", "S", "ACT_BND", "REGION1").ToDouble(), 30.0);
  // 2025 lies to the right of the selected block, so the line is not extended into it.
  EXPECT_TRUE(StoredTs("T2025", "S", "ACT_BND", "REGION1").IsNull());
  // The row started with 'L'; a row written by a function is marked 'U' in the same write.
  EXPECT_EQ(StoredTs("LibraryOperator", "S", "ACT_BND", "REGION1").TextOr(), "U");
  EXPECT_TRUE(prompt.Messages().empty());
}

TEST_F(FunctionWalkTest, WritesEachSelectedRowOnceAndOtherScenariosAsNewRows) {
  CTable& table = EditP1();
  ASSERT_EQ(grid.RecordCount(), 4);
  // Rows 1 and 2 belong to S and are updated in place (4 * 2 = 8, 5 * 2 = 10). Rows 3 and 4 belong
  // to BASE, so their products (1 * 2 = 2, 2 * 2 = 4) go into new rows of S and the BASE rows keep
  // their values.
  SelectRows(1, 4);
  prompt.Text("2");
  table.Rows().ApplyFunctionToSelection(kF8);
  EXPECT_EQ(prompt.Inputs().at(0).defaultText, "1.0");
  EXPECT_EQ(StoredTs("T2005", "S", "ACT_BND", "REGION1").ToDouble(), 8.0);
  EXPECT_EQ(StoredTs("T2005", "S", "ACT_BND", "REGION2").ToDouble(), 10.0);
  EXPECT_EQ(StoredTs("T2005", "BASE", "NCAP_COST", "REGION1").ToDouble(), 1.0);
  EXPECT_EQ(StoredTs("T2005", "S", "NCAP_COST", "REGION1").ToDouble(), 2.0);
  EXPECT_EQ(StoredTs("T2005", "S", "NCAP_COST", "REGION2").ToDouble(), 4.0);
  // Four rows plus the two new ones of S, which show up here because the function reloads the grid
  // after writing.
  EXPECT_EQ(grid.RecordCount(), 6);  // reloaded
  EXPECT_TRUE(prompt.Messages().empty());

  // The next multiply proposes the last entry; a key S already holds is refused as a duplicate.
  SelectRows(1, 6);
  // One answer for the constant, then an OK for each of the two refusals: both BASE rows are in
  // the selection again, but S has held their keys since the first multiply.
  prompt.Text("3").Press(ui::Answer::OK).Press(ui::Answer::OK);
  const long long rows = Db().Scalar("SELECT Count(*) FROM tblTDATA").ToLong();
  table.Rows().ApplyFunctionToSelection(kF8);
  EXPECT_EQ(prompt.Inputs().at(1).defaultText, "2");
  const std::vector<std::string> texts = prompt.Texts();
  // Guards the end() - 2 below, which needs at least two texts. The list also holds the prompt for
  // the constant, so the comparison takes the last two alone.
  ASSERT_GE(texts.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(texts.end() - 2, texts.end()),
            (std::vector<std::string>{"NCAP_COST, P1 already exists, you cannot add it again!",
                                      "NCAP_COST, P1 already exists, you cannot add it again!"}));
  // A row refused as a duplicate is not also counted as one that could not be fitted.
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "2 row(s) had data that could not be fitted geometrically."), 0);
  EXPECT_EQ(Db().Scalar("SELECT Count(*) FROM tblTDATA").ToLong(), rows);
  // The refusals do not undo the rest of the walk: the S row made by the first multiply goes from
  // 2 to 2 * 3 = 6.
  EXPECT_EQ(StoredTs("T2005", "S", "NCAP_COST", "REGION1").ToDouble(), 6.0);
  EXPECT_EQ(StoredTs("T2005", "BASE", "NCAP_COST", "REGION1").ToDouble(), 1.0);
  // The refused product must not stay on screen; the BASE row shows its stored value again.
  EXPECT_EQ(grid.CellText(k2005, RowOf("BASE", "NCAP_COST", "REGION1")), "1.0000");
}

TEST_F(FunctionWalkTest, AFailureHalfwayLeavesEveryRowAsStored) {
  CTable& table = EditP1();
  // The rows are walked last first: the write of the second fails.
  const int second = grid.RecordCount() - 1;
  // A trigger that writes into a table that is gone: an error of the database, not a refusal.
  const std::string condition = "WHEN NEW.Parameter = '" + grid.CellText(2, second) + "' AND NEW.Region = '" +
                                grid.CellText(4, second) + "' BEGIN INSERT INTO tblGone VALUES (1); END";
  // The table exists while the triggers are created and is dropped afterwards, so the error first
  // arises when a matching row is written.
  Db().Execute("CREATE TABLE tblGone (x INTEGER)");
  Db().Execute("CREATE TRIGGER forcedUpdate BEFORE UPDATE ON tblTDATA " + condition);
  // Row 3 belongs to BASE and would reach S by an insert, but the condition is put on updates as
  // well, so the write fails whichever way it is made.
  Db().Execute("CREATE TRIGGER forcedInsert BEFORE INSERT ON tblTDATA " + condition);
  Db().Execute("DROP TABLE tblGone");
  SelectRows(1, 4);
  prompt.Text("5").Press(ui::Answer::OK);
  table.Rows().ApplyFunctionToSelection(kF10);
  ASSERT_EQ(prompt.Messages().size(), 1u);
  // rfind with position 0 tests for a prefix; what follows is the database's own error text.
  EXPECT_EQ(prompt.Messages()[0].text.rfind("Unexpected error in CTable::ApplyFunctionToSelection: ", 0), 0u);
  EXPECT_EQ(StoredTs("T2005", "S", "ACT_BND", "REGION1").ToDouble(), 4.0);
  EXPECT_EQ(StoredTs("T2005", "S", "ACT_BND", "REGION2").ToDouble(), 5.0);
  // Row 4 was walked before the failing row 3, so its new S row had already been written. A count
  // of 0 shows that the write was taken back.
  EXPECT_EQ(Db().Scalar("SELECT Count(*) FROM tblTDATA WHERE ScenarioName = 'S' AND "
                                         "Parameter = 'NCAP_COST'").ToLong(), 0);
  // The grid must agree with the database after the failure, not show half-applied values.
  EXPECT_EQ(grid.CellText(k2005, RowOf("S", "ACT_BND", "REGION1")), "4.0000");
}

TEST_F(FunctionWalkTest, RefusesWhatItCannotDo) {
  struct Case {
    const char* what;
    int mode;
    int code;
    std::vector<grid::Block> blocks;  // rows 1 and 2 are S, 3 and 4 BASE (checked below)
    // No value means that the input prompt is cancelled, or that the case is refused before any
    // prompt comes up.
    std::optional<std::string> reply;
    // Input prompts and message boxes together, in the order in which they appear.
    std::vector<std::string> texts;
    int beeps = 0;
  } cases[] = {
      {"browse", kBrowse, kF8, {{-1, 1, -1, 1}}, std::nullopt, {"Functions require you to be in edit mode"}},
      {"blocks over other columns", kEdit, kF8, {{13, 1, 14, 1}, {13, 2, 15, 2}}, std::nullopt,
       {"You can only perform arithmetic functions on rectangular selections"}},
      {"blocks with a gap", kEdit, kF8, {{13, 1, 14, 1}, {13, 3, 14, 3}}, std::nullopt,
       {"You can only perform arithmetic functions on a single selection"}},
      {"only rows of another scenario", kEdit, kF8, {{-1, 3, -1, 4}}, std::nullopt,
       {"The row(s) that you have selected are not editable."}, 1},
      {"a reply that is no number", kEdit, kF8, {{-1, 1, -1, 1}}, "two",
       {"Enter constant value to apply.", "You did not enter a valid numeric expression."}},
      {"a cancelled prompt", kEdit, kF8, {{-1, 1, -1, 1}}, std::nullopt, {"Enter constant value to apply."}},
      {"divide by zero", kEdit, kF9, {{-1, 1, -1, 1}}, "0",
       {"Enter constant value to apply.", "You cannot divide by zero."}},
      {"an empty anchor", kEdit, kF3, {{13, 1, 16, 2}}, std::nullopt,
       {"2 row(s) had empty data. These could not be fitted linearly."}},
  };
  CTable& table = EditP1();
  ASSERT_EQ(grid.CellText(1, 2), "S");
  ASSERT_EQ(grid.CellText(1, 3), "BASE");
  // All the cases must leave the 2005 values alone, so one sum taken before the loop serves for
  // each of them.
  const long long digest = Db().Scalar("SELECT Sum(T2005) FROM tblTDATA").ToLong();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dataMode_ = c.mode;
    prompt.Clear();
    // A cancelled prompt has no reply but still needs an answer queued. It is recognised by its
    // first text, which starts with "Enter".
    if (c.reply || std::string(c.texts.front()).rfind("Enter", 0) == 0) prompt.Text(c.reply);
    // If the last text is the input prompt itself, no message box follows and no OK may be left
    // waiting in the queue.
    const bool message = c.texts.back().rfind("Enter", 0) != 0;
    if (message) prompt.Press(ui::Answer::OK);
    SelectBlocks(c.blocks);
    table.Rows().ApplyFunctionToSelection(c.code);
    EXPECT_EQ(prompt.Texts(), c.texts);
    EXPECT_EQ(prompt.BeepCount(), c.beeps);
    EXPECT_EQ(Db().Scalar("SELECT Sum(T2005) FROM tblTDATA").ToLong(), digest);
  }
  // The divisor was emptied: the next divide proposes its default.
  prompt.Clear();
  // The selection and Edit mode of the last case still stand, so the divide gets as far as its
  // prompt, and cancelling it writes nothing. The refused "0" must not come back as the proposal.
  prompt.Text(std::nullopt);
  table.Rows().ApplyFunctionToSelection(kF9);
  EXPECT_EQ(prompt.Inputs().at(0).defaultText, "1.0");
}

TEST_F(FunctionWalkTest, OneCellMultipliesItselfAndTheCellsToItsRight) {
  Db().Execute(
      "UPDATE tblTDATA SET T2010 = 1, T2030 = 3 WHERE ScenarioName = 'S' AND Region = 'REGION2'");
  CTable& table = EditP1();
  const int row = RowOf("S", "ACT_BND", "REGION2");
  // With no block selected the function starts from the active cell and runs to the last year of
  // that row. From 2010 on, 1 becomes 10 and 3 becomes 30; 2005, to the left, stays 5, and the
  // empty 2015 stays empty instead of turning into 0.
  grid.ClearSelection();
  grid.SetActiveCell(k2010, row);
  prompt.Text("10");
  table.Rows().ApplyFunctionToSelection(kF8);
  EXPECT_EQ(StoredTs("T2005", "S", "ACT_BND", "REGION2").ToDouble(), 5.0);
  EXPECT_EQ(StoredTs("T2010", "S", "ACT_BND", "REGION2").ToDouble(), 10.0);
  EXPECT_TRUE(StoredTs("T2015", "S", "ACT_BND", "REGION2").IsNull());
  EXPECT_EQ(StoredTs("T2030", "S", "ACT_BND", "REGION2").ToDouble(), 30.0);
  EXPECT_EQ(grid.CellText(kLastYear, row), "30.0000");
}

}  // namespace

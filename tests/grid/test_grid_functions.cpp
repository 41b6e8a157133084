// The arithmetic functions over a block of value cells, without the grid.

#include <gtest/gtest.h>

#include <cmath>

#include "grid/grid_functions.h"

namespace {

using grid::Block;

constexpr int kFirstValueCol = 13;  // a time-series grid with the I/E column

struct Case {
  const char* what;
  int code;
  Block block;
  std::vector<int> years;  // of the value columns from kFirstValueCol
  std::vector<std::string> cells;
  // The operand of codes 118 to 121 here: a yearly percentage, a factor, a divisor or an addend.
  // The interpolating and extending cases pass 0.
  double constant;
  std::optional<std::vector<std::string>> result;  // nothing: the block is too narrow
  // False when the row's values admit no fit, such as an empty or zero anchor; the texts must then
  // come back unchanged.
  bool fitted = true;
};

TEST(GridFunctions, ComputeTheRowsOfTheBlock) {
  const std::vector<int> fiveYearly = {2005, 2010, 2015, 2020};
  // Linearly, 10 to 40 over three equal steps adds 10 a column. Geometrically, the factor is the
  // cube root of 40 / 10, about 1.5874, giving 15.874 and 25.198.
  const std::vector<std::string> worked = {"10", "", "", "40"};
  // Steps count years, not columns. From 1 in 2000 to 2 in 2005 is 0.2 a year, so 2007 gets 2.4
  // and 2010 gets 3. Growth of 10% makes 110 in 2001 and, two years on, 110 * 1.21 = 133.1 in
  // 2003. From 8 to -1 over three years the yearly factor is the cube root of -1/8, which is -0.5;
  // from 8 to -2 over two years there is no real root, so the row is not fitted.
  const Case cases[] = {
      {"linear interpolation", 114, {13, 1, 16, 1}, fiveYearly, worked, 0, {{"10", "20", "30", "40"}}},
      {"geometric interpolation", 116, {13, 1, 16, 1}, fiveYearly, worked, 0,
       {{"10", "15.874010519682", "25.1984209978974", "40"}}},
      {"one cell interpolates from the nearest value to its left", 114, {16, 1, 16, 1}, fiveYearly, worked, 0,
       {{"10", "20", "30", "40"}}},
      {"one cell without a value to its left", 114, {16, 1, 16, 1}, fiveYearly, {"", "", "", "40"}, 0, std::nullopt},
      {"interpolation over two columns", 114, {15, 1, 16, 1}, fiveYearly, worked, 0, std::nullopt},
      {"geometric over an odd span to a negative value", 116, {13, 1, 16, 1}, {2000, 2001, 2002, 2003},
       {"8", "", "", "-1"}, 0, {{"8", "-4", "2", "-1"}}},
      {"geometric over an even span to a negative value", 116, {13, 1, 15, 1}, {2000, 2001, 2002, 2003},
       {"8", "", "-2", ""}, 0, {{"8", "", "-2", ""}}, false},
      {"geometric from zero", 116, {13, 1, 16, 1}, fiveYearly, {"0", "", "", "40"}, 0, {{"0", "", "", "40"}}, false},
      {"linear with an empty anchor", 114, {13, 1, 16, 1}, fiveYearly, {"10", "", "", ""}, 0, {{"10", "", "", ""}},
       false},
      {"linear extrapolation by years", 115, {13, 1, 16, 1}, {2000, 2005, 2007, 2010}, {"1", "2", "9", "9"}, 0,
       {{"1", "2", "2.4", "3"}}},
      {"one cell extrapolates the rest of the row", 117, {14, 1, 14, 1}, fiveYearly, {"1", "2", "", ""}, 0,
       {{"1", "2", "4", "8.00000000000001"}}},
      {"one cell in the first value column cannot extrapolate", 115, {13, 1, 13, 1}, fiveYearly, worked, 0,
       std::nullopt},
      {"extend a constant from one cell", 113, {14, 1, 14, 1}, fiveYearly, {"1", "2.50", "", "7"}, 0,
       {{"1", "2.50", "2.50", "2.50"}}},
      {"extend an empty value empties the row", 113, {13, 1, 16, 1}, fiveYearly, {"", "2", "3", "4"}, 0,
       {{"", "", "", ""}}},
      {"growth by a yearly percentage", 118, {13, 1, 15, 1}, {2000, 2001, 2003, 2004}, {"100", "", "", "5"}, 10,
       {{"100", "110", "133.1", "5"}}},
      {"multiply one cell and the cells to its right", 119, {14, 1, 14, 1}, fiveYearly, {"1", "2", "", "4"}, 3,
       {{"1", "6", "", "12"}}},
      {"divide a block", 120, {13, 1, 14, 1}, fiveYearly, {"1", "3", "5", "7"}, 2, {{"0.5", "1.5", "5", "7"}}},
      {"add to a cell's leading number", 121, {13, 1, 13, 2}, fiveYearly, {"1.5x", "2", "", ""}, 1,
       {{"2.5", "2", "", ""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int lastValueCol = kFirstValueCol + static_cast<int>(c.years.size()) - 1;
    grid::ValueRow row{kFirstValueCol, c.cells};
    // Settles the columns before any row is changed. A single cell may be widened, to the left as
    // far as a value for interpolation or to the right end for extrapolation, and nothing comes
    // back when too few columns remain.
    const auto columns = grid::FunctionColumnsOf(c.code, c.block, kFirstValueCol, lastValueCol,
                                                 [&](int col) { return row.at(col); });
    ASSERT_EQ(columns.has_value(), c.result.has_value());
    if (!columns) continue;
    // The at() call throws for a column outside the value columns, so a function that strays
    // beyond them fails the test.
    const bool fitted = grid::ApplyFunctionToRow(
        c.code, *columns, [&](int col) { return c.years.at(col - kFirstValueCol); }, c.constant, row);
    EXPECT_EQ(fitted, c.fitted);
    // Compares texts, not numbers: a constant extended from "2.50" keeps its trailing zero, and
    // the last digits of the computed values count.
    EXPECT_EQ(row.texts, *c.result);
  }
}

TEST(GridFunctions, LeaveTheOneValueColumnOfTheTimeIndependentGridToTheConstantOperations) {
  for (int code = 113; code <= 122; ++code) {
    SCOPED_TRACE(code);
    const auto columns = grid::FunctionColumnsOf(code, {12, 1, 12, 3}, 12, 12, [](int) { return std::string("5"); });
    // Codes 113 to 118 work from one column to another and have nothing to do in a single one;
    // from 119 on each cell is computed by itself.
    ASSERT_EQ(columns.has_value(), code >= 119);
    if (!columns) continue;
    grid::ValueRow row{12, {"5"}}, empty{12, {""}};
    EXPECT_TRUE(grid::ApplyFunctionToRow(code, *columns, [](int) { return 0; }, 2, row));
    EXPECT_TRUE(grid::ApplyFunctionToRow(code, *columns, [](int) { return 0; }, 2, empty));
    // With the constant 2, the 5 becomes 10, 2.5 or, for both 121 and 122, 7.
    EXPECT_EQ(row.texts[0], code == 119 ? "10" : code == 120 ? "2.5" : "7");
    // An empty cell is not taken as 0, so adding 2 leaves it empty, and the row still counts as
    // fitted.
    EXPECT_EQ(empty.texts[0], "");
  }
}

TEST(GridFunctions, TakeTheBlockInTheValueColumns) {
  struct {
    const char* what;
    // Merging needs the same columns and rows without a gap, but not a given order: rows 5 to 6
    // before rows 2 to 4 still make 2 to 6. In the last case row 4 is missing between the blocks.
    std::vector<Block> blocks;
    std::optional<Block> block;
    std::string refusal;
  } cases[] = {
      {"one block starting on the I/E column", {{12, 2, 20, 4}}, Block{13, 2, 16, 4}, ""},
      {"whole rows", {{-1, 2, -1, 3}}, Block{13, 2, 16, 3}, ""},
      {"whole columns", {{14, -1, 15, -1}}, Block{14, 1, 15, 9}, ""},
      {"adjoining blocks over the same columns", {{13, 5, 14, 6}, {13, 2, 14, 4}}, Block{13, 2, 14, 6}, ""},
      {"blocks over other columns", {{13, 2, 14, 4}, {13, 5, 15, 6}}, std::nullopt,
       "You can only perform arithmetic functions on rectangular selections"},
      {"blocks with a gap", {{13, 2, 14, 3}, {13, 5, 14, 6}}, std::nullopt,
       "You can only perform arithmetic functions on a single selection"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const grid::FunctionSelection selection = grid::MergeFunctionBlocks(c.blocks);
    EXPECT_EQ(selection.refusal, c.refusal);
    ASSERT_EQ(selection.block.has_value(), c.block.has_value());
    // The arguments are the first and last value columns and the number of rows. Columns 12 to 20
    // are cut to 13 to 16, and whole columns become rows 1 to 9.
    if (selection.block) EXPECT_EQ(grid::BlockInValueColumns(*selection.block, 13, 16, 9), *c.block);
  }
}

TEST(GridFunctions, ReadTheConstantsTyped) {
  bool refused = false;
  EXPECT_EQ(grid::NumericEntryValue("2.5", refused), 2.5);
  EXPECT_FALSE(refused);
  // An empty entry gives no value but is not refused, unlike text that is no number.
  EXPECT_EQ(grid::NumericEntryValue("", refused), std::nullopt);
  EXPECT_FALSE(refused);
  EXPECT_EQ(grid::NumericEntryValue("abc", refused), std::nullopt);
  EXPECT_TRUE(refused);
  // The whole entry must be a number. This is stricter than for a cell, where "1.5x" counts as 1.5
  // in the table above.
  EXPECT_EQ(grid::NumericEntryValue("3 x", refused), std::nullopt);
  EXPECT_TRUE(refused);

  grid::FunctionInputs inputs = {"", "4", "", ""};
  grid::FillFunctionInputDefaults(inputs);
  // Just the empty inputs are filled; the "4" already typed stays.
  EXPECT_EQ(inputs, (grid::FunctionInputs{"2", "4", "1.0", "0.0"}));
  EXPECT_EQ(grid::PromptOfFunction(122)->title, "Add Constant");
  EXPECT_EQ(grid::PromptOfFunction(118)->prompt, "Enter annual percentage increase to apply.");
  EXPECT_FALSE(grid::PromptOfFunction(117));

  EXPECT_EQ(grid::UnfittedRowsMessage(114, 2), "2 row(s) had empty data. These could not be fitted linearly.");
  EXPECT_EQ(grid::UnfittedRowsMessage(116, 1), "1 row(s) had data that could not be fitted geometrically.");
}

}  // namespace

// What cells show and which of their settings wins.

#include <gtest/gtest.h>

#include "grid/sheet_grid.h"
#include "grid/sheet_grid_cell_text.h"
#include "grid/sheet_grid_services.h"

namespace {

using dao::Value;

TEST(CellText, ShowsNumbersWithTheirDecimalsAndEditsThemInFull) {
  struct Case {
    Value value;
    int decimals;
    std::string shown, edited;
  } cases[] = {
      {Value::Null(), 4, "", ""},
      {Value(true), 4, "True", "True"},
      {Value(false), 2, "False", "False"},
      {Value(2.0), 4, "2.0000", "2"},
      {Value(1.23456789), 2, "1.23", "1.23456789"},
      {Value(-0.5), 0, "0", "-0.5"},
      {Value(-0.004), 2, "0.00", "-0.004"},
      {Value(12345678.125), 1, "12345678.1", "12345678.125"},
      {Value(7), 4, "7", "7"},
      {Value("ELC"), 4, "ELC", "ELC"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(grid::DisplayText(c.value, c.decimals), c.shown) << dao::DebugText(c.value);
    EXPECT_EQ(grid::PlainText(c.value), c.edited) << dao::DebugText(c.value);
  }
}

// A number cell shows its number with its decimals and "," between thousands; a text set over it
// that reads as a number is that number, any other text stays as it is.
TEST(CellText, NumberCellsShowThousandsAndKeepTheNumber) {
  grid::SheetGrid grid;
  grid.SetMaxCols(2);
  grid.SetMaxRows(1);
  grid.SetCellKind({1, -1, 1, -1}, grid::CellKind::Number);
  grid.SetDecimals({1, -1, 1, -1}, 4);
  const struct {
    const char* text;
    const char* shown;
    Value value;
  } cases[] = {
      {"1234.5", "1,234.5000", Value(1234.5)},       {"-1234567", "-1,234,567.0000", Value(-1234567.0)},
      {"999", "999.0000", Value(999.0)},             {"0.00001", "0.0000", Value(0.00001)},
      {"", "", Value("")},                           {"EPS", "EPS", Value("EPS")},
  };
  for (const auto& c : cases) {
    grid.SetCellText(1, 1, c.text);
    EXPECT_EQ(grid.CellText(1, 1), c.shown) << c.text;
    EXPECT_EQ(dao::DebugText(grid.CellValue(1, 1)), dao::DebugText(c.value)) << c.text;
  }
  grid.SetCellText(2, 1, "1234.5");  // an edit cell keeps the text it was given
  EXPECT_EQ(grid.CellText(2, 1), "1234.5");
}

TEST(CellSettings, TheLaterSettingWinsWhereverBothApply) {
  grid::SheetGrid grid;
  grid.SetMaxCols(5);
  grid.SetMaxRows(5);
  grid.SetLock({2, 2, 3, 3}, true);         // cells
  grid.SetLock({-1, 3, -1, 3}, false);      // a whole row, later: unlocks (3, 3)
  grid.SetLock({3, -1, 3, -1}, true);       // a whole column, later still
  grid.SetBackColour({-1, -1, -1, -1}, 0xC0C0C0);
  grid.SetRowRule([](const grid::SheetGridRow& row) {
    grid::RowFormat format;
    if (row.Text(1) == "edit") format.spans.push_back({2, 4, {.locked = false, .backColour = 0xFFFFFF}});
    format.header = row.Text(1) == "edit" ? "U" : "";
    return format;
  });
  grid.SetCellText(1, 4, "edit");
  grid.SetBackColour({4, 4, 4, 4}, 0x0000FF);  // later than the rule
  grid.SetCellKind({5, -1, 5, -1}, grid::CellKind::Button);
  grid.SetButtonCaption({5, 2, 5, 2}, "C");

  struct Case {
    int col, row;
    bool locked;
    grid::Colour colour;
  } cases[] = {
      {2, 2, true, 0xC0C0C0}, {2, 3, false, 0xC0C0C0}, {3, 3, true, 0xC0C0C0}, {3, 4, false, 0xFFFFFF},
      {4, 4, false, 0x0000FF}, {5, 4, false, 0xC0C0C0}, {1, 1, false, 0xC0C0C0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(grid.IsLocked(c.col, c.row), c.locked) << c.col << "," << c.row;
    EXPECT_EQ(grid.BackColour(c.col, c.row), c.colour) << c.col << "," << c.row;
  }
  EXPECT_EQ(grid.RowHeaderText(4), "U");
  EXPECT_EQ(grid.RowHeaderText(3), "");
  grid.SetCellText(1, 4, "browse");  // the rule is asked again for a changed row
  EXPECT_TRUE(grid.IsLocked(3, 4));
  EXPECT_EQ(grid.RowHeaderText(4), "");
  grid.SetRowHeaderText(4, "Add");
  EXPECT_EQ(grid.RowHeaderText(4), "Add");
  EXPECT_EQ(grid.ButtonCaption(5, 2), "C");
  EXPECT_EQ(grid.CellKindAt(5, 3), grid::CellKind::Button);

  grid.SetLock({-1, -1, -1, -1}, false);  // the whole grid forgets every earlier lock
  for (int row = 1; row <= 5; ++row)
    for (int col = 1; col <= 5; ++col) EXPECT_FALSE(grid.IsLocked(col, row));
}

TEST(UnboundGrid, BlockTextAndClearing) {
  grid::SheetGrid grid;
  grid.SetMaxCols(10);
  grid.SetMaxRows(20);
  grid.SetCellText(1, 1, "a");
  grid.SetCellText(2, 1, "b");
  grid.SetCellText(1, 2, "c");
  grid.SetCellText(2, 2, "d");
  EXPECT_EQ(grid.BlockText(1, 1, 2, 2), "a\tb\r\nc\td");
  grid.ClearBlockText(2, 1, 2, 2);
  EXPECT_EQ(grid.BlockText(1, 1, 2, 2), "a\t\r\nc\t");
  grid.SetCellKind({1, 2, 1, 2}, grid::CellKind::ComboList);
  grid.SetMaxRows(1);  // rows past the count lose their texts and settings
  grid.SetMaxRows(2);
  EXPECT_EQ(grid.BlockText(1, 1, 2, 2), "a\t\r\n\t");
  EXPECT_EQ(grid.CellKindAt(1, 2), grid::CellKind::Edit);
}

}  // namespace

TEST(GridServices, FitColumnsShareTheWidthLessTheRowHeaders) {
  grid::SheetGrid grid;  // without a view "0" is 7 pixels wide
  grid.SetMaxCols(10);
  grid.SetGeometry(QRect(0, 0, 400, 200));  // 6000 twips
  grid.SetColWidth(0, 4);                   // 420 twips
  modUtilities::FitGridColumnsToWidth(grid);
  for (int col : {1, 10}) EXPECT_DOUBLE_EQ(grid.ColWidth(col), 533.0 / 15 / 7);  // (6000 - 420 - 250) / 10
}

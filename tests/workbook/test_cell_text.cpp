/*
 * Pins down the text a workbook cell turns into, by kind, and the error raised where there is
 * none. Numbers are also read back through dao::Value, so the digits must be enough to restore the
 * same double. The last test builds a small sheet to check that the error then names the cell.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/dao/db_error.h"
#include "platform/dao/value.h"
#include "platform/workbook/cell.h"
#include "platform/workbook/sheet.h"
#include "platform/workbook/sheet_builder.h"

namespace {

using workbook::Cell;
using workbook::CellKind;
using workbook::CellText;

TEST(CellText, NumbersInTheirShortestExactDigitsReadBackToTheSameDouble) {
  // Plain digits run up to 15 places, so 999999999999999 stays whole while 1e15 takes an exponent;
  // on the small side 1e-05 is still plain and 1e-06 is not. Negative zero loses its sign, and the
  // comparison below still holds because -0.0 equals 0.
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0.1, "0.1"},
      {1.0 / 3, "0.3333333333333333"},
      {2020, "2020"},
      {100000, "100000"},
      {-0.0, "0"},
      {0, "0"},
      {-2.5, "-2.5"},
      {1e-05, "0.00001"},
      {1e-06, "1E-06"},
      {-1.25e-07, "-1.25E-07"},
      {999999999999999, "999999999999999"},
      {1e15, "1E+15"},
      {2e20, "2E+20"},
      {1.5e300, "1.5E+300"},
      {std::numeric_limits<double>::denorm_min(), "5E-324"},
  };
  for (const auto& c : cases) {
    const std::string text = CellText(Cell{CellKind::Number, c.value, {}});
    EXPECT_EQ(text, c.text) << c.text;
    EXPECT_EQ(dao::Value(text).ToDouble(), c.value) << c.text;
  }
}

TEST(CellText, OtherKinds) {
  EXPECT_EQ(CellText(Cell{}), "");
  EXPECT_EQ(CellText(Cell{CellKind::Text, 0, "  two words \r\n\t"}), "  two words \r\n\t");
  EXPECT_EQ(CellText(Cell{CellKind::Bool, 1, {}}), "True");
  EXPECT_EQ(CellText(Cell{CellKind::Bool, 0, {}}), "False");
}

TEST(CellText, AnErrorCellHasNoTextAndRaisesTypeMismatch) {
  try {
    CellText(Cell{CellKind::Error, 0, "#N/A"});
    FAIL() << "an error cell gave a text";
  } catch (const dao::DbError& e) {
    EXPECT_EQ(e.Number(), dao::err::kTypeMismatch);
  }
}

TEST(CellText, ColumnLettersUpToTheLastColumnOfASheet) {
  // Letters count in 26s without a zero: 702 = 26*26 + 26 is ZZ, and 16384 = 24*676 + 6*26 + 4 is
  // XFD.
  const std::pair<int, const char*> cases[] = {{1, "A"},    {26, "Z"},    {27, "AA"},   {52, "AZ"},     {53, "BA"},
                                                {702, "ZZ"}, {703, "AAA"}, {728, "AAZ"}, {16384, "XFD"}};
  for (const auto& [column, letters] : cases) EXPECT_EQ(workbook::ColumnLetters(column), letters) << column;
}

TEST(CellText, AnErrorValueInASheetIsNamedByItsCell) {
  workbook::SheetBuilder builder(nullptr, 1000, "test");
  builder.SetRow(12);
  // Column 2 is left unset between two filled ones and must read as empty, not as an error.
  builder.Text(1, "x");
  builder.Error(3, "#N/A");
  builder.EndRow();
  const workbook::Sheet sheet = builder.Finish();
  EXPECT_EQ(workbook::CellTextAt(sheet, 12, 1), "x");
  EXPECT_EQ(workbook::CellTextAt(sheet, 12, 2), "");
  try {
    workbook::CellTextAt(sheet, 12, 3);
    FAIL() << "an error value gave a text";
  } catch (const dao::DbError& e) {
    EXPECT_EQ(e.Number(), dao::err::kTypeMismatch);
    EXPECT_EQ(e.Description(), "Cell C12 holds the error value #N/A");
  }
}

}  // namespace

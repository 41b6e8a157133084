#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/dao/db_error.h"
#include "platform/dao/value.h"
#include "platform/workbook/cell.h"

namespace {

using workbook::Cell;
using workbook::CellKind;
using workbook::CellText;

TEST(CellText, NumbersInTheirShortestExactDigitsReadBackToTheSameDouble) {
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

}  // namespace

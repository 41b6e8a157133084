/*
 * Checks the small helpers that compare, combine and convert values. Most cases sit at the edges:
 * Null against Empty, numbers against text, ties, negative numbers and halves. The functions keep
 * no state between calls, so each expectation stands alone.
 */
#include <gtest/gtest.h>

#include "core/value_compare.h"
#include "core/value_helpers.h"

namespace {

using dao::Value;

TEST(ValuesDiffer, NullsNumbersAndTexts) {
  // Null differs from 0 and from Empty but not from another Null, while Empty equals both 0 and an
  // empty text. Text is compared with its letter case, and the text "1" differs from the number 1.
  const struct {
    Value a, b;
    bool differ;
  } cases[] = {
      {Value::Null(), Value(0), true},  {Value::Null(), Value::Null(), false}, {Value(1), Value(1.0), false},
      {Value("ELC"), Value("elc"), true}, {Value("1"), Value(1), true},         {Value(), Value(0), false},
      {Value(), Value(""), false},       {Value(), Value::Null(), true},        {Value(2.5), Value(2.50), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ListUtils::ValuesDiffer(c.a, c.b), c.differ) << dao::DebugText(c.a) << " " << dao::DebugText(c.b);
    // Asked again with the sides swapped, because the answer must not depend on their order.
    EXPECT_EQ(ListUtils::ValuesDiffer(c.b, c.a), c.differ) << dao::DebugText(c.b) << " " << dao::DebugText(c.a);
  }
}

TEST(ArraysDiffer, ComparesIndicesOneToCount) {
  // Index 0 differs on purpose and must be skipped. A count of 2 compares 1 with 1.0 and Null with
  // Null, so nothing differs; a count of 3 also reaches "X" against "Y".
  const std::vector<Value> parent{Value("ignored"), Value(1), Value::Null(), Value("X")};
  const std::vector<Value> child{Value("other"), Value(1.0), Value::Null(), Value("Y")};
  EXPECT_FALSE(ListUtils::ArraysDiffer(2, parent, child));
  EXPECT_TRUE(ListUtils::ArraysDiffer(3, parent, child));
  EXPECT_FALSE(ListUtils::ArraysDiffer(0, {}, {}));
}

TEST(MaxOfMinOf, ATieOrANullGivesTheSecond) {
  EXPECT_EQ(modUtilities::MaxOf(Value(3), Value(3.0)), Value(3.0));
  EXPECT_EQ(modUtilities::MaxOf(Value(4), Value(3)), Value(4));
  EXPECT_EQ(modUtilities::MinOf(Value(4), Value(3)), Value(3));
  EXPECT_EQ(modUtilities::MinOf(Value("A"), Value("B")), Value("A"));
  // The second argument is returned whichever side the Null is on, so the result is Null here and
  // 5 in the next line.
  EXPECT_EQ(modUtilities::MaxOf(Value(5), Value::Null()), Value::Null());
  EXPECT_EQ(modUtilities::MinOf(Value::Null(), Value(5)), Value(5));
}

TEST(NullableValues, TextAndSums) {
  EXPECT_EQ(modUtilities::NullToEmpty(Value::Null()), "");
  EXPECT_EQ(modUtilities::NullToEmpty(Value()), "");
  EXPECT_EQ(modUtilities::NullToEmpty(Value("ELC")), "ELC");
  EXPECT_EQ(modUtilities::NullToZeroText(Value::Null()), "0");
  EXPECT_EQ(modUtilities::NullToZeroText(Value()), "0");
  // The text goes through a number, so "2.50" loses its last zero and 0.00001 takes the exponent
  // form.
  EXPECT_EQ(modUtilities::NullToZeroText(Value("2.50")), "2.5");
  EXPECT_EQ(modUtilities::NullToZeroText(Value(0.00001)), "1E-05");
  EXPECT_TRUE(modUtilities::EmptyToNull("").IsNull());
  EXPECT_EQ(modUtilities::EmptyToNull("x"), Value("x"));
  EXPECT_TRUE(modUtilities::AddNullable(Value::Null(), Value::Null()).IsNull());
  // A single Null counts as zero and the text "2" as a number; the sum is Null only if both sides
  // are.
  EXPECT_EQ(modUtilities::AddNullable(Value::Null(), Value("2")), Value(2.0));
  EXPECT_EQ(modUtilities::AddNullable(Value(1), Value(2.5)), Value(3.5));
}

TEST(SmallConversions, AsTheCallersUseThem) {
  EXPECT_TRUE(modUtilities::IsEven(Value(-4)));
  EXPECT_TRUE(modUtilities::IsOdd(Value(3)));
  // By these two functions -3 is neither odd nor even, so neither may be replaced by the negation
  // of the other.
  EXPECT_FALSE(modUtilities::IsOdd(Value(-3)));
  EXPECT_FALSE(modUtilities::IsEven(Value(-3)));
  EXPECT_TRUE(modUtilities::IsEven(Value(2.5)));  // rounds half to even first
  EXPECT_EQ(modUtilities::BooleanToYN(true), "Y");
  EXPECT_EQ(modUtilities::BooleanToYN(false), "N");
  EXPECT_EQ(modUtilities::GetDataModeWord(3), "Results");
  EXPECT_EQ(modUtilities::GetDataModeWord(1), "Data");
  // The text is cut at the bracket itself, so the blank before it stays.
  EXPECT_EQ(modUtilities::StripParenthesisPart("PJ (Petajoule)"), "PJ ");
  EXPECT_EQ(modUtilities::StripParenthesisPart("PJ"), "PJ");
  EXPECT_TRUE(modUtilities::StartsWithCapitalLetter("Elc"));
  EXPECT_FALSE(modUtilities::StartsWithCapitalLetter("elc"));
  EXPECT_FALSE(modUtilities::StartsWithCapitalLetter(""));
  // Both results come to 156 a character: 16 * 156 = 2496 and 250 * 156 = 39000.
  EXPECT_EQ(modUtilities::CharsToTwips(16), 2496);
  EXPECT_EQ(modUtilities::CharsToTwips(250), 39000);
}

}  // namespace

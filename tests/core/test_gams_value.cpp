#include <gtest/gtest.h>

#include "core/gams_value.h"
#include "support/german_locale.h"

namespace {

using dao::Value;

struct Case {
  Value value;
  Value expected;
};

const Case kCases[] = {
    {Value::Null(), Value("F")},
    {Value(0.0), Value("EPS")},
    {Value(0), Value("EPS")},
    {Value(1234.5), Value(" 1234.5")},
    {Value(123456.789012345), Value(" 123456.7890123")},
    {Value(-123456.789012345), Value("-123456.7890123")},
    {Value(250000000000000.0), Value(" 99999999999999")},
    {Value(99999999999999.0), Value(" 99999999999999")},
    {Value(99999999999999.5), Value(" 99999999999999")},
    {Value(0.000000123456789012345), Value(" 1.23456789E-07")},
    {Value(0.00000015), Value(" 1.5E-07")},
    {Value(-1e20), Value("-1E+20")},
    {Value(-1.23456789012345e-200), Value("-1.23456789E-200")},
    {Value(42), Value(" 42")},
    {Value("7.25"), Value(" 7.25")},
    {Value(0.5), Value(" 0.5")},
};

void ExpectAllCases() {
  for (const auto& c : kCases)
    EXPECT_EQ(ListUtils::FormatGamsValue(c.value, Value("F"), 15), c.expected) << dao::DebugText(c.value);
}

TEST(FormatGamsValue, WorkedExamples) { ExpectAllCases(); }

TEST(FormatGamsValue, NullAndZeroIgnoreTheWidth) {
  EXPECT_EQ(ListUtils::FormatGamsValue(Value::Null(), Value("fallback"), 2), Value("fallback"));
  EXPECT_EQ(ListUtils::FormatGamsValue(Value::Null(), Value(3.5), 2), Value(3.5));
  EXPECT_EQ(ListUtils::FormatGamsValue(Value(0.0), Value(), 2), Value("EPS"));
  EXPECT_EQ(ListUtils::FormatGamsValue(Value(1234.5), Value(), 4), Value(" 123"));
}

using GermanLocale = testsupport::GermanLocale;

TEST_F(GermanLocale, NumbersKeepThePeriod) { ExpectAllCases(); }

}  // namespace

/*
 * Checks the text that a data value becomes for GAMS: null gives the caller's fallback, zero gives
 * EPS, and a number gives text with a decimal point. The same table of cases runs under the
 * default and under a German locale, whose decimal comma must not appear.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/gams_value.h"
#include "support/german_locale.h"

namespace {

using dao::Value;

struct Case {
  Value value;
  Value expected;
};

// A positive number starts with a blank where a negative one has its minus. Positive values stop
// at 99999999999999, so 250000000000000 gives that text, while -1e20 keeps its size.
const Case kCases[] = {
    {Value::Null(), Value("F")},
    {Value(0.0), Value("EPS")},
    {Value(0), Value("EPS")},
    {Value(1234.5), Value(" 1234.5")},
    {Value(123456.789012345), Value(" 123456.789012345")},
    {Value(-123456.789012345), Value("-123456.789012345")},
    {Value(0.0492573547965106), Value(" 0.0492573547965106")},
    {Value(0.1 + 0.2), Value(" 0.30000000000000004")},
    {Value(250000000000000.0), Value(" 99999999999999")},
    {Value(99999999999999.0), Value(" 99999999999999")},
    {Value(99999999999999.5), Value(" 99999999999999")},
    {Value(0.000000123456789012345), Value(" 1.23456789012345E-07")},
    {Value(0.00000015), Value(" 1.5E-07")},
    {Value(-1e20), Value("-1E+20")},
    {Value(-1.23456789012345e-200), Value("-1.23456789012345E-200")},
    {Value(-1.2345678901234567e-200), Value("-1.2345678901234567E-200")},
    {Value(42), Value(" 42")},
    {Value("7.25"), Value(" 7.25")},
    {Value(0.5), Value(" 0.5")},
};

void ExpectAllCases() {
  for (const auto& c : kCases)
    EXPECT_EQ(ListUtils::FormatGamsValue(c.value, Value("F")), c.expected) << dao::DebugText(c.value);
}

TEST(FormatGamsValue, WorkedExamples) { ExpectAllCases(); }

TEST(FormatGamsValue, NullGivesTheFallbackUnchanged) {
  // The fallback comes back as the number 3.5, not as the text " 3.5".
  EXPECT_EQ(ListUtils::FormatGamsValue(Value::Null(), Value(3.5)), Value(3.5));
}

// Every value reads back as the double it was: none is cut.
TEST(FormatGamsValue, ValuesReadBackExactly) {
  // strtod skips the leading blank. The quotient with 1e295 is about 1.8e13, still below the upper
  // limit.
  for (const double value : {0.0492573547965106, 1.0 / 3, -2.0 / 3e10, 5e-324, 1.7976931348623157e308 / 1e295,
                             123456789.12345678, 0.000566207695277313})
    EXPECT_EQ(std::strtod(ListUtils::FormatGamsValue(Value(value), Value()).ToText().c_str(), nullptr), value)
        << value;
}

using GermanLocale = testsupport::GermanLocale;

TEST_F(GermanLocale, NumbersKeepThePeriod) { ExpectAllCases(); }

}  // namespace

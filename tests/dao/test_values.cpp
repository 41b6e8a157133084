/*
 * Checks how values convert to numbers and text, how a keyed collection treats its keys, and how a
 * number is read from the start of a text. None of it needs a database: failures are compared by
 * the number carried in the raised DbError.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/dao/db_error.h"
#include "platform/dao/keyed_collection.h"
#include "platform/dao/value.h"

using dao::DbError;
using dao::Value;

namespace {

// Gives 0 when nothing is raised. Only DbError is caught, so another exception still fails the
// test.
int ErrorOf(auto&& f) {
  try {
    f();
  } catch (const DbError& e) {
    return e.Number();
  }
  return 0;
}

TEST(Value, EmptyIsNotNull) {
  Value empty;
  Value null = Value::Null();
  EXPECT_TRUE(empty.IsEmpty());
  EXPECT_FALSE(empty.IsNull());
  EXPECT_TRUE(null.IsNull());
  EXPECT_EQ(empty.ToText(), "");
  EXPECT_EQ(ErrorOf([&] { null.ToText(); }), 94);
  EXPECT_EQ(null.TextOr("x"), "x");
}

TEST(Value, StrictConversionsRaiseTheRuntimeErrors) {
  // Blanks around a number are allowed, but trailing letters are a type mismatch. 40000 is a valid
  // number that is too large for 16 bits, hence 6 and not 13.
  struct Case {
    Value v;
    int expected;
  } cases[] = {
      {Value("abc"), 13}, {Value("12x"), 13}, {Value(" 12 "), 0}, {Value::Null(), 94}, {Value(1e20), 6}, {Value(40000), 6},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorOf([&] { c.v.ToInt16(); }), c.expected) << dao::DebugText(c.v);
}

TEST(Value, RoundsHalfToEven) {
  EXPECT_EQ(Value(2.5).ToLong(), 2);
  EXPECT_EQ(Value(3.5).ToLong(), 4);
  EXPECT_EQ(Value("-1.5").ToLong(), -2);
}

TEST(KeyedValues, KeysIgnoreCaseAndDuplicatesRaise457) {
  dao::KeyedCollection<std::string> c;
  c.Add("Region1", "a");
  c.Add("REG2", "b");
  EXPECT_TRUE(c.Contains("REGION1"));
  EXPECT_EQ(c.Item("reg2"), "b");
  EXPECT_EQ(ErrorOf([&] { c.Add("region1", "c"); }), 457);
  EXPECT_EQ(ErrorOf([&] { c.Item("nope"); }), 5);
  // Removal ignores case too, and the later item moves up to index 0.
  c.Remove("region1");
  EXPECT_EQ(c.Count(), 1u);
  EXPECT_EQ(c.At(0), "b");
}

}  // namespace

TEST(LeadingNumber, ReadsTheNumberAtTheStartAsTheOldRuntimeDoes) {
  // A 1 with 600 zeros is beyond the range of a double and gives infinity, while the same digits
  // after "0." are just 0.1.
  const std::string manyDigits = "1" + std::string(600, '0');
  struct Case {
    std::string text;
    double value;
    // True when the whole text was used. "1e" gives 1 but is not whole, because an exponent
    // without digits is not part of the number, while "1e-400" is whole although it becomes 0.
    bool whole;
  } cases[] = {
      {"1.5E3", 1500, true}, {"1,5", 1, false},     {".5", 0.5, true},      {"5.", 5, true},
      {"+2", 2, true},       {"-0.25", -0.25, true}, {" 1 2.5", 12.5, true}, {"1d2", 100, true},
      {"1e", 1, false},      {"1e+x", 1, false},    {"EPS", 0, false},      {"-", 0, false},
      {"&H1F", 31, true},    {"&o17", 15, true},    {"", 0, false},         {"1e-400", 0, true},
      {"-1e400", -std::numeric_limits<double>::infinity(), true},
      {manyDigits, std::numeric_limits<double>::infinity(), true},
      {"0." + manyDigits, 0.1, true},
  };
  for (const Case& c : cases) {
    // Starts as the opposite of the expected answer, so a call that never sets it fails.
    bool whole = !c.whole;
    EXPECT_EQ(dao::LeadingNumber(c.text, &whole), c.value) << c.text;
    EXPECT_EQ(whole, c.whole) << c.text;
  }
}

#include <gtest/gtest.h>

#include "platform/dao/db_error.h"
#include "platform/dao/keyed_collection.h"
#include "platform/dao/value.h"

using dao::DbError;
using dao::Value;

namespace {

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

TEST(KeyedCollection, KeysIgnoreCaseAndDuplicatesRaise457) {
  dao::KeyedCollection<std::string> c;
  c.Add("Region1", "a");
  c.Add("REG2", "b");
  EXPECT_TRUE(c.Contains("REGION1"));
  EXPECT_EQ(c.Item("reg2"), "b");
  EXPECT_EQ(ErrorOf([&] { c.Add("region1", "c"); }), 457);
  EXPECT_EQ(ErrorOf([&] { c.Item("nope"); }), 5);
  c.Remove("region1");
  EXPECT_EQ(c.Count(), 1u);
  EXPECT_EQ(c.At(0), "b");
}

}  // namespace

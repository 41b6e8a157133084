/*
 * Pins down how the value of a linked instance follows from the operation code, the library value
 * and the number of the map row, and that the codes can be stored in the data table. The first
 * test runs a table of cases through LinkedInstanceValue; the second writes each code to a real
 * row and reads it back.
 */
#include <gtest/gtest.h>

#include <optional>

#include "library/library_operations.h"
#include "platform/dao/db_error.h"
#include "support/model_fixture.h"

namespace {

using dao::Value;

// A missing library value is tested before the number: "÷" with Null and 0.0 gives Null, not a
// division error. "O" ignores the library value, and "L" ignores the number. The current value
// 42.0 comes back just for an unknown code.
TEST(LinkedInstanceValue, FollowsTheOperationInTheOrderOfItsChecks) {
  const Value null = Value::Null();
  const Value current = 42.0;
  struct Case {
    const char* name;
    Value operation, lib, num;
    // The optional keeps an expected Null value apart from an expected error.
    std::optional<Value> value;  // nullopt: the error below
    int error = 0;
  } cases[] = {
      {"O without library value", "O", null, 5.0, Value(5.0)},
      {"O with a Null number", "O", 7.0, null, null},
      {"L", "L", 7.0, null, Value(7.0)},
      {"L without library value", "L", null, 3.0, null},
      {"× without library value", "×", null, 3.0, null},
      {"÷ without library value", "÷", null, 0.0, null},
      {"+ without library value", "+", null, null, null},
      {"× without library value nor number", "×", null, null, null},
      {"+", "+", 2.5, 0.5, Value(3.0)},
      {"×", "×", 2.0, 4.0, Value(8.0)},
      {"÷", "÷", 9.0, 3.0, Value(3.0)},
      {"× with a Null number", "×", 2.0, null, std::nullopt, dao::err::kInvalidUseOfNull},
      {"+ with a Null number", "+", 2.0, null, std::nullopt, dao::err::kInvalidUseOfNull},
      {"÷ by zero", "÷", 9.0, 0.0, std::nullopt, dao::err::kDivisionByZero},
      {"an unknown code keeps the value", "X", 2.0, 3.0, current},
      {"a Null operation", null, 2.0, 3.0, std::nullopt, dao::err::kInvalidUseOfNull},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.value) {
      EXPECT_EQ(modLibraryUtils::LinkedInstanceValue(c.operation, c.lib, c.num, current), *c.value);
      continue;
    }
    try {
      modLibraryUtils::LinkedInstanceValue(c.operation, c.lib, c.num, current);
      ADD_FAILURE() << "no error";
    } catch (const dao::DbError& error) {
      EXPECT_EQ(error.Number(), c.error);
    }
  }
}

TEST(LinkedInstanceValue, OperationCodesFitTheOneCharacterTag) {
  testsupport::ModelFixture model;
  // The updates below need a row to act on.
  model.TimeSeries({.parameter = "NCAP_COST", .items = {"P1"}}, {1.0});
  for (const char* code : {library::kTakeLibrary, library::kOverride, library::kAdd, library::kMultiply,
                           library::kDivide}) {
    SCOPED_TRACE(code);
    EXPECT_NO_THROW(model.Db().Execute("UPDATE tblTDATA SET LibraryOperator = ?", {code}));
    EXPECT_EQ(model.Db().Scalar("SELECT LibraryOperator FROM tblTDATA").TextOr(), code);
  }
}

}  // namespace

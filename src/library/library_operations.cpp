/*
 * Computes one linked value from its library value, the map number and the operation code, leaving
 * through the first rule that applies.
 */
#include "library/library_operations.h"

#include "platform/dao/db_error.h"

namespace modLibraryUtils {

dao::Value LinkedInstanceValue(const dao::Value& operation, const dao::Value& lib, const dao::Value& num,
                               const dao::Value& current) {
  const std::string op = operation.ToText();
  // Tested before the library value, so an override holds even where the library has no value.
  if (op == library::kOverride) return num.IsNullOrEmpty() ? dao::Value::Null() : num;
  if (lib.IsNullOrEmpty()) return dao::Value::Null();
  if (op == library::kTakeLibrary) return lib;
  const double library = lib.ToDouble();
  if (num.IsNullOrEmpty()) throw dao::DbError(dao::err::kInvalidUseOfNull, "Invalid use of Null");
  const double number = num.ToDouble();
  // Library 40 and number 1.5 give 60.
  if (op == library::kMultiply) return library * number;
  if (op == library::kDivide) {
    if (number == 0) throw dao::DbError(dao::err::kDivisionByZero, "Division by zero");
    return library / number;
  }
  if (op == library::kAdd) return library + number;
  return current;
}

}  // namespace modLibraryUtils

#pragma once
// The operations by which a linked local value follows its library value: the codes stored in the
// map tables' Operation field and in a data row's LibraryOperator tag, and the rule that applies
// them. "×" and "÷" are the multiplication and division signs themselves, one character each.

#include "platform/dao/value.h"

namespace library {

inline constexpr const char* kTakeLibrary = "L";
inline constexpr const char* kOverride = "O";
inline constexpr const char* kAdd = "+";
inline constexpr const char* kMultiply = "×";
inline constexpr const char* kDivide = "÷";

}  // namespace library

namespace modLibraryUtils {

// The local value of one period (or the Value of a time-independent instance) from the map row's
// operation and number and the library value, checked in this order: "O" gives the number (Null
// too); a Null library value gives Null; "L" gives the library value; otherwise both are read as
// numbers and "×", "÷" and "+" combine them, while any other code gives `current`, the value as
// it was. Raises dao::DbError 94 ("Invalid use of Null") for a Null operation, or a Null number
// that must be read, and 11 ("Division by zero") for "÷" by 0.
dao::Value LinkedInstanceValue(const dao::Value& operation, const dao::Value& lib, const dao::Value& num,
                               const dao::Value& current);

}  // namespace modLibraryUtils

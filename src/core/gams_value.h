#pragma once
// The value text of a GAMS data line, as the data-dictionary and rule writers put it after a
// row's index tuple.

#include <string>

#include "platform/dao/value.h"

namespace ListUtils {

// Null gives the fallback unchanged; 0 gives "EPS" (GAMS's explicit zero); values above
// 99999999999999 are written as that cap. Otherwise the number in the shortest text that GAMS
// reads back as the same value, with a leading blank when not negative: a value is never cut, so
// that the model GAMS solves holds the values the database holds. Texts are not padded.
dao::Value FormatGamsValue(const dao::Value& value, const dao::Value& fallback);

// The text of a number as FormatGamsValue gives it.
std::string GamsNumberText(double number);

}  // namespace ListUtils

#pragma once
// The value text of a GAMS data line, as the data-dictionary and rule writers put it after a
// row's index tuple.

#include <string>

#include "platform/dao/value.h"

namespace ListUtils {

// Null gives the fallback unchanged; 0 gives "EPS" (GAMS's explicit zero); values above
// 99999999999999 are written as that cap. Otherwise the number, with a leading blank when not
// negative, cut to `width` characters; in exponent form the mantissa is cut to width - 4
// characters and the exponent kept whole. Shorter texts are not padded.
dao::Value FormatGamsValue(const dao::Value& value, const dao::Value& fallback, int width);

// The text of a number as FormatGamsValue gives it.
std::string GamsNumberText(double number, int width);

}  // namespace ListUtils

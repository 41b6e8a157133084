/*
 * Turns database values into GAMS number text, settling null with the fallback before any
 * conversion.
 */
#include "core/gams_value.h"

#include <algorithm>
#include <string>

#include "core/number_text.h"

namespace ListUtils {

namespace {
constexpr double kGamsValueCap = 99999999999999.0;
}  // namespace

dao::Value FormatGamsValue(const dao::Value& value, const dao::Value& fallback) {
  if (value.IsNull()) return fallback;
  return dao::Value(GamsNumberText(value.ToDouble()));
}

std::string GamsNumberText(double number) {
  if (number == 0) return "EPS";
  // Caps upwards only; a large negative number keeps its value.
  number = std::min(number, kGamsValueCap);
  return (number < 0 ? "" : " ") + core::ExactNumberText(number);
}

}  // namespace ListUtils

#include "core/gams_value.h"

#include <algorithm>
#include <string>

#include "core/number_text.h"

namespace ListUtils {

namespace {
constexpr double kGamsValueCap = 99999999999999.0;

std::string Cut(const std::string& text, int width) { return text.substr(0, static_cast<size_t>(std::max(width, 0))); }
}  // namespace

dao::Value FormatGamsValue(const dao::Value& value, const dao::Value& fallback, int width) {
  if (value.IsNull()) return fallback;
  return dao::Value(GamsNumberText(value.ToDouble(), width));
}

std::string GamsNumberText(double number, int width) {
  if (number == 0) return "EPS";
  number = std::min(number, kGamsValueCap);
  std::string text = number < 0 ? "" : " ";
  text += core::GeneralNumberText(number);
  const size_t exponent = text.find('E');
  if (exponent == std::string::npos) return Cut(text, width);
  return Cut(text.substr(0, exponent), width - 4) + text.substr(exponent);
}

}  // namespace ListUtils

/*
 * Turns cell values into display text and numeric texts into numbers. NumberText passes its value
 * through NumberValue, formats a resulting number with DisplayText and then groups the thousands,
 * while a value that is no number falls through to PlainText.
 */
#include "grid/sheet_grid_cell_text.h"

#include <charconv>

namespace grid {

std::string DisplayText(const dao::Value& value, int decimals) {
  if (value.Type() != dao::ValueType::Double) return PlainText(value);
  // The largest double has 309 digits before the point, so 89 places still fit with sign and
  // point; beyond that to_chars fails and PlainText takes over.
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value.ToDouble(), std::chars_format::fixed,
                                    decimals < 0 ? 0 : decimals);
  if (result.ec != std::errc()) return PlainText(value);
  std::string text(buffer, result.ptr);
  if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);  // no "-0.00"
  return text;
}

std::string PlainText(const dao::Value& value) { return value.TextOr(""); }

dao::Value NumberValue(const dao::Value& value) {
  if (value.Type() != dao::ValueType::Text) return value;
  const std::string text = value.ToText();
  const size_t first = text.find_first_not_of(' ');
  const size_t last = text.find_last_not_of(' ');
  if (first == std::string::npos) return value;
  double number = 0;
  const char* begin = text.data() + first;
  const char* end = text.data() + last + 1;
  const auto result = std::from_chars(begin, end, number);
  // A number followed by other characters, as in "12a", stops short of end and stays text.
  return result.ec == std::errc() && result.ptr == end ? dao::Value(number) : value;
}

std::string NumberText(const dao::Value& value, int decimals) {
  const dao::Value number = NumberValue(value);
  if (number.Type() != dao::ValueType::Double && number.Type() != dao::ValueType::Integer) return PlainText(value);
  std::string text = DisplayText(dao::Value(number.ToDouble()), decimals);
  const size_t digits = text.front() == '-' ? 1 : 0;
  size_t point = text.find('.');
  if (point == std::string::npos) point = text.size();
  // Works leftwards from the point: "-1234567.50" becomes "-1234,567.50", then "-1,234,567.50",
  // where at = 2 ends the loop.
  for (size_t at = point; at > digits + 3; at -= 3) text.insert(at - 3, ",");
  return text;
}

}  // namespace grid

#include "grid/sheet_grid_cell_text.h"

#include <charconv>

namespace grid {

std::string DisplayText(const dao::Value& value, int decimals) {
  if (value.Type() != dao::ValueType::Double) return PlainText(value);
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value.ToDouble(), std::chars_format::fixed,
                                    decimals < 0 ? 0 : decimals);
  if (result.ec != std::errc()) return PlainText(value);
  std::string text(buffer, result.ptr);
  if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);  // no "-0.00"
  return text;
}

std::string PlainText(const dao::Value& value) { return value.TextOr(""); }

}  // namespace grid

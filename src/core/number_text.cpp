#include "core/number_text.h"

#include <charconv>

namespace core {

std::string GeneralNumberText(double value) {
  // to_chars never consults the locale, unlike printf.
  char buffer[64];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
  std::string text(buffer, end);
  for (char& c : text)
    if (c == 'e') c = 'E';
  return text;
}

std::string PrintedNumberText(double value) {
  std::string text = GeneralNumberText(value);
  const size_t digits = value < 0 ? 1 : 0;
  if (text.compare(digits, 2, "0.") == 0) text.erase(digits, 1);
  return (value < 0 ? "" : " ") + text + " ";
}

}  // namespace core

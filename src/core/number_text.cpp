#include "core/number_text.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace core {

namespace {

// The general form of the shortest digits that read back as the value, when there are at most
// `maxDigits` of them, else empty. With 15 digits at most this is also the value rounded to 15
// digits (the value lies far closer to them than half a unit of the 15th digit).
std::string FromShortestDigits(double value, size_t maxDigits) {
  char buffer[64];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  const std::string_view text(buffer, static_cast<size_t>(end - buffer));
  const size_t e = text.find('e');
  const bool negative = text[0] == '-';
  std::string digits;
  for (char c : text.substr(negative ? 1 : 0, e - (negative ? 1 : 0)))
    if (c != '.') digits += c;
  if (digits.size() > maxDigits) return {};
  int exponent = 0;
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
  std::string out = negative ? "-" : "";
  if (exponent < -4 || exponent >= 15) {
    out += digits[0];
    if (digits.size() > 1) out += "." + digits.substr(1);
    const std::string power = std::to_string(exponent < 0 ? -exponent : exponent);
    out += std::string(exponent < 0 ? "E-" : "E+") + (power.size() < 2 ? "0" : "") + power;
  } else if (exponent < 0) {
    out += "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
  } else if (digits.size() <= static_cast<size_t>(exponent) + 1) {
    out += digits + std::string(static_cast<size_t>(exponent) + 1 - digits.size(), '0');
  } else {
    out += digits.substr(0, static_cast<size_t>(exponent) + 1) + "." + digits.substr(static_cast<size_t>(exponent) + 1);
  }
  return out;
}

}  // namespace

std::string GeneralNumberText(double value) {
  if (std::isnormal(value) || value == 0) {  // a subnormal's shortest digits may round otherwise
    std::string text = FromShortestDigits(value, 15);
    if (!text.empty()) return text;
  }
  // to_chars never consults the locale, unlike printf.
  char buffer[64];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
  std::string text(buffer, end);
  for (char& c : text)
    if (c == 'e') c = 'E';
  return text;
}

std::string ExactNumberText(double value) { return FromShortestDigits(value, 17); }

std::string PrintedNumberText(double value) {
  std::string text = GeneralNumberText(value);
  const size_t digits = value < 0 ? 1 : 0;
  if (text.compare(digits, 2, "0.") == 0) text.erase(digits, 1);
  return (value < 0 ? "" : " ") + text + " ";
}

}  // namespace core

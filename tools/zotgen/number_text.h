#pragma once
// Numbers as text in the C locale, whatever the machine's locale.

#include <charconv>
#include <string>

namespace zotgen {

// The shortest text that reads back as the same double; fixed notation unless `shortest` allows
// an exponent.
inline void AppendNumber(std::string& text, double value, bool shortest = false) {
  char buffer[400];
  const auto result = shortest ? std::to_chars(buffer, buffer + sizeof buffer, value)
                               : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  text.append(buffer, result.ptr);
}

// The number at the start of a value word as the import reads it; 0 for EPS and "-".
inline double ReadNumber(const char* first, const char* last) {
  double value = 0;
  std::from_chars(first, last, value);
  return value;
}

}  // namespace zotgen

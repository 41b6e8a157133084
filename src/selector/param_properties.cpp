/*
 * Turns the texts of the properties boxes into values and back, and works out which properties can
 * be edited. The readers do not reject input: they take the start of the text that fits and ignore
 * the rest. DefaultValueOnOK joins both directions, comparing the box's text with DefaultValueText
 * before it falls back on DefaultValueOfText.
 */
#include "selector/param_properties.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "core/number_text.h"
#include "core/text_helpers.h"
#include "platform/dao/value.h"

namespace selector {

namespace {

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The leading digits of a text without its leading blanks, as a whole number (0 without digits).
long long LeadingWholeNumber(const std::string& text) {
  const std::string trimmed = modUtilities::TrimLeadingBlanks(text);
  long long value = 0;
  for (char c : trimmed) {
    // The limit is tested before each step, so value stays near 1E13 at most and cannot overflow:
    // twenty nines stop after the thirteenth, as 9999999999999.
    if (!IsDigit(c) || value > 1'000'000'000'000LL) break;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

ParamPropertyEnabling ParamPropertyEnablingFor(int dataMode, bool timeIndependent) {
  ParamPropertyEnabling enabling;
  if (dataMode == 1) {
    enabling.description = enabling.defaultValue = enabling.compulsory = true;
    enabling.ieOptcode = !timeIndependent;
  } else if (dataMode == 3) {
    enabling.description = true;
  }
  return enabling;
}

std::int16_t DecimalPlacesOfText(const std::string& text) {
  const long long value = LeadingWholeNumber(text);
  // Capped before the cast, which would otherwise wrap: "40000" gives 32767, not -25536.
  return static_cast<std::int16_t>(value > INT16_MAX ? INT16_MAX : value);
}

std::optional<double> DefaultValueOfText(const std::string& text) {
  const std::string trimmed = modUtilities::TrimBlanks(text);
  if (trimmed.empty()) return std::nullopt;
  size_t end = trimmed[0] == '-' ? 1 : 0;
  bool point = false;
  bool digits = false;
  for (; end < trimmed.size(); ++end) {
    const char c = trimmed[end];
    if (c == '.' && !point)
      point = true;
    else if (IsDigit(c))
      digits = true;
    else
      break;
  }
  // A text without a digit, such as "-" or "abc", is 0 and not Null; only a blank text is Null.
  if (!digits) return 0.0;
  // The box shows very small and very large defaults with an exponent ("1E-05"), which must read
  // back as the same number.
  if (end < trimmed.size() && (trimmed[end] == 'E' || trimmed[end] == 'e')) {
    size_t exponent = end + 1;
    if (exponent < trimmed.size() && (trimmed[exponent] == '+' || trimmed[exponent] == '-')) ++exponent;
    const size_t first = exponent;
    while (exponent < trimmed.size() && IsDigit(trimmed[exponent])) ++exponent;
    // The exponent counts only with a digit in it: in "1E-05x" first is 3 and exponent stops at 5,
    // so "1E-05" is read, while "2E+" leaves end at the E and gives 2.
    if (exponent > first) end = exponent;
  }
  double value = 0;
  std::from_chars(trimmed.data(), trimmed.data() + end, value);
  return value == 0 ? 0.0 : value;  // "-0" reads as 0
}

std::string IEOptcodeOfText(const std::string& text) {
  if (modUtilities::TrimBlanks(text).empty()) return {};
  return std::to_string(LeadingWholeNumber(text));
}

std::string DefaultValueText(const std::optional<double>& value) {
  return value ? core::GeneralNumberText(*value) : std::string();
}

std::optional<double> DefaultValueOnOK(const std::optional<double>& shown, const std::string& text) {
  return text == DefaultValueText(shown) ? shown : DefaultValueOfText(text);
}

std::string IEOptcodeText(const std::string& code) {
  if (modUtilities::TrimBlanks(code).empty()) return {};
  // llround takes halves away from zero, so a code whose number is 2.5 shows as 3.
  return std::to_string(std::llround(dao::LeadingNumber(code)));
}

}  // namespace selector

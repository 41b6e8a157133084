/*
 * Turns Null-able database values into texts and numbers, and makes small fixed conversions. The
 * functions share no state and can be called in any order.
 */
#include "core/value_helpers.h"

#include "core/number_text.h"

namespace modUtilities {

std::string NullToEmpty(const dao::Value& value) { return value.IsNull() ? std::string() : value.ToText(); }

std::string NullToZeroText(const dao::Value& value) {
  return value.IsNull() ? "0" : core::GeneralNumberText(value.ToDouble());
}

dao::Value EmptyToNull(std::string_view text) { return text.empty() ? dao::Value::Null() : dao::Value(text); }

dao::Value AddNullable(const dao::Value& first, const dao::Value& second) {
  if (first.IsNull() && second.IsNull()) return dao::Value::Null();
  if (first.IsNull()) return second.ToDouble();
  if (second.IsNull()) return first.ToDouble();
  return first.ToDouble() + second.ToDouble();
}

bool IsEven(const dao::Value& value) { return value.ToLong() % 2 == 0; }
bool IsOdd(const dao::Value& value) { return value.ToLong() % 2 == 1; }

std::string BooleanToYN(bool value) { return value ? "Y" : "N"; }

std::string GetDataModeWord(int dataMode) { return dataMode == 3 ? "Results" : "Data"; }

// Without a "(" find gives npos and substr takes everything; "Coal (kt)" gives "Coal " with its
// blank.
std::string StripParenthesisPart(std::string_view text) { return std::string(text.substr(0, text.find('('))); }

// The empty test must come first, since text[0] may not be read from an empty view.
bool StartsWithCapitalLetter(std::string_view text) { return !text.empty() && text[0] >= 'A' && text[0] <= 'Z'; }

// For example, 10 characters give 1560 twips.
int CharsToTwips(int characters) { return characters * 156; }

}  // namespace modUtilities

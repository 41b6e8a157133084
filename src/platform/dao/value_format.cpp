/*
 * Turns a database value and a format pattern into display text. FormatValue settles step by step
 * whether the value is empty, a yes/no, a date, other text or a number, and hands it to the
 * matching formatter. For numbers, FormatNumber counts the pattern's placeholders, takes the
 * rounded digits from RoundDecimal as two strings, and then applies padding, grouping and sign to
 * them. Nothing is kept between calls.
 */
#include "platform/dao/value_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "platform/dao/nocase.h"

namespace dao {

namespace {

// An m alone does not mark a date pattern: a pattern whose only field letter is m leaves a date as
// its plain text.
bool IsDateFormat(std::string_view format) {
  for (char c : format) {
    const char f = FoldCase(c);
    if (f == 'y' || f == 'd' || f == 'h' || f == 'n' || f == 's') return true;
  }
  return false;
}

std::string Padded(int value, size_t width) {
  std::string text = std::to_string(value);
  return text.size() < width ? std::string(width - text.size(), '0') + text : text;
}

std::string FormatDate(const DateTime& d, std::string_view format) {
  std::string out;
  for (size_t i = 0; i < format.size();) {
    const char f = FoldCase(format[i]);
    size_t run = 1;
    while (i + run < format.size() && FoldCase(format[i + run]) == f) ++run;
    switch (f) {
      // Four or more y give the full year, fewer its last two digits (2024 gives 24). For the
      // other fields the run is a minimum width: month 3 is 3 under m and 03 under mm, while month
      // 12 is not cut.
      case 'y': out += run >= 4 ? Padded(d.year, 4) : Padded(d.year % 100, 2); break;
      case 'm': out += Padded(d.month, run); break;
      case 'd': out += Padded(d.day, run); break;
      case 'h': out += Padded(d.hour, run); break;
      case 'n': out += Padded(d.minute, run); break;
      case 's': out += Padded(d.second, run); break;
      default: out.append(format.substr(i, run));
    }
    i += run;
  }
  return out;
}

// |x| rounded half away from zero to `decimals` places, as decimal digits before and after the
// point; the rounding works on the 15 significant digits the old runtime keeps, so 2.345 gives 2.35.
void RoundDecimal(double x, int decimals, std::string& whole, std::string& fraction) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.14e", std::fabs(x));
  std::string digits;
  // The mantissa's point is the locale's; only its digits count.
  for (const char* c = buf; *c && *c != 'e'; ++c)
    if (*c >= '0' && *c <= '9') digits += *c;
  const int exponent = std::atoi(std::strchr(buf, 'e') + 1);
  // digits[0] is the 10^exponent place; keep places down to 10^-decimals.
  const int keep = exponent + 1 + decimals;
  std::string kept;  // stays empty when even the first digit lies below the last place kept
  // At keep 0 no digit is kept, yet the first one can still round up: 0.05 to one decimal has
  // exponent -2, its 5 yields a lone 1, and the padding below makes that 01, so the fraction is 1.
  if (keep >= 0) {
    kept = digits.substr(0, std::min<size_t>(static_cast<size_t>(keep), digits.size()));
    kept.append(static_cast<size_t>(keep) > digits.size() ? static_cast<size_t>(keep) - digits.size() : 0, '0');
    if (static_cast<size_t>(keep) < digits.size() && digits[static_cast<size_t>(keep)] >= '5') {
      int i = static_cast<int>(kept.size()) - 1;
      // The carry runs left through nines: 9.996 to two decimals keeps 999, which becomes 000 and
      // then 1000, split into 10 and 00.
      for (; i >= 0 && kept[static_cast<size_t>(i)] == '9'; --i) kept[static_cast<size_t>(i)] = '0';
      if (i >= 0) ++kept[static_cast<size_t>(i)];
      else kept = "1" + kept;
    }
  }
  if (kept.size() < static_cast<size_t>(decimals) + 1)
    kept = std::string(static_cast<size_t>(decimals) + 1 - kept.size(), '0') + kept;
  whole = kept.substr(0, kept.size() - static_cast<size_t>(decimals));
  fraction = kept.substr(kept.size() - static_cast<size_t>(decimals));
  const size_t nonZero = whole.find_first_not_of('0');
  whole = nonZero == std::string::npos ? "" : whole.substr(nonZero);
}

std::string FormatNumber(double x, std::string_view format) {
  const size_t point = format.find('.');
  const std::string_view integerPart = format.substr(0, point);
  const std::string_view fractionPart = point == std::string_view::npos ? "" : format.substr(point + 1);
  int required = 0, decimals = 0, requiredDecimals = 0;
  for (char c : integerPart) required += c == '0';
  for (char c : fractionPart) {
    decimals += c == '0' || c == '#';
    requiredDecimals += c == '0';
  }
  const bool grouping = integerPart.find(',') != std::string_view::npos;
  std::string whole, fraction;
  RoundDecimal(x, decimals, whole, fraction);
  // Zeros beyond the required places go: 1.5 under 0.0# has the fraction 50 and shows 1.5.
  while (static_cast<int>(fraction.size()) > requiredDecimals && !fraction.empty() && fraction.back() == '0')
    fraction.pop_back();
  // Padding comes before grouping so that added zeros are grouped too: 5 under 0,000 gives 0,005.
  if (whole.size() < static_cast<size_t>(required)) whole = std::string(static_cast<size_t>(required) - whole.size(), '0') + whole;
  if (grouping) {
    std::string grouped;
    for (size_t i = 0; i < whole.size(); ++i) {
      if (i > 0 && (whole.size() - i) % 3 == 0) grouped += ',';
      grouped += whole[i];
    }
    whole = grouped;
  }
  // Judged on the rounded digits, so that -0.001 under 0.00 shows no minus sign.
  const bool zero = whole.find_first_not_of("0,") == std::string::npos && fraction.find_first_not_of('0') == std::string::npos;
  std::string out = (x < 0 && !zero) ? "-" : "";
  out += whole;
  if (!fraction.empty() || point != std::string_view::npos) out += "." + fraction;
  return out;
}

std::string FormatScientific(double x) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2E", x);  // 1.23E+10
  return buf;
}

}  // namespace

std::string FormatValue(const Value& value, std::string_view format) {
  if (value.IsNullOrEmpty()) return {};
  // Must precede the date branch, because the letters of Yes/No would pass IsDateFormat.
  if (EqualsNoCase(format, "Yes/No")) return value.BoolOr(false) ? "Yes" : "No";
  // Numeric text skips this branch and is formatted as a number below.
  if (value.Type() == ValueType::Date || (value.Type() == ValueType::Text && !value.IsNumeric())) {
    const auto date = value.Type() == ValueType::Date ? std::optional(value.ToDate()) : DateTime::Parse(value.ToText());
    if (date && IsDateFormat(format)) return FormatDate(*date, format);
    return value.ToText();
  }
  if (!value.IsNumeric()) return value.ToText();
  if (EqualsNoCase(format, "Scientific")) return FormatScientific(value.ToDouble());
  if (format.empty()) return value.ToText();
  return FormatNumber(value.ToDouble(), format);
}

}  // namespace dao

#include "platform/dao/value.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <charconv>
#include <cstdlib>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>

#include "platform/dao/db_error.h"
#include "platform/dao/nocase.h"

namespace dao {

namespace {

// Line ends are kept, so "5\n" is no number to ParseNumber, though LeadingNumber reads past them.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Reads the whole text as a number (blanks around allowed), as the old runtime's conversions do.
std::optional<double> ParseNumber(std::string_view text) {
  text = Trim(text);
  if (text.empty()) return std::nullopt;
  // from_chars accepts a leading minus but no plus.
  if (text.front() == '+') text.remove_prefix(1);
  double d = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), d);
  if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
  return d;
}

[[noreturn]] void TypeMismatch(const std::string& what) { throw DbError(err::kTypeMismatch, "Type mismatch", what); }
[[noreturn]] void InvalidNull() { throw DbError(err::kInvalidUseOfNull, "Invalid use of Null"); }
[[noreturn]] void Overflow() { throw DbError(err::kOverflow, "Overflow"); }

std::string FormatDouble(double d) {
  // Shortest text that reads back as the same double, without exponent for ordinary magnitudes.
  char buf[64];
  // Whole numbers take this path because to_chars picks the shortest form, which for 100000 is
  // "1e+05".
  if (d == std::floor(d) && std::fabs(d) < 1e15) {
    std::snprintf(buf, sizeof buf, "%.0f", d);
    return buf;
  }
  auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, d);
  return std::string(buf, ptr);
}

}  // namespace

DateTime DateTime::Now() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  text = Trim(text);
  DateTime d{};
  d.hour = d.minute = d.second = 0;
  int n = 0;
  std::string s(text);
  // n receives the count of characters read. Requiring 10 forces two-digit months and days, so
  // "2024-1-5" is refused.
  if (std::sscanf(s.c_str(), "%4d-%2d-%2d%n", &d.year, &d.month, &d.day, &n) != 3 || n != 10) return std::nullopt;
  if (s.size() > 10) {
    if (s[10] != ' ' && s[10] != 'T') return std::nullopt;
    int m = 0;
    if (std::sscanf(s.c_str() + 11, "%2d:%2d%n", &d.hour, &d.minute, &m) != 2) return std::nullopt;
    size_t pos = 11 + static_cast<size_t>(m);
    if (pos < s.size()) {
      int k = 0;
      // The seconds must end the text: a fraction ("10:20:30.5") or a zone suffix gives nullopt.
      if (std::sscanf(s.c_str() + pos, ":%2d%n", &d.second, &k) != 1 || pos + static_cast<size_t>(k) != s.size())
        return std::nullopt;
    }
  }
  if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > 31 || d.hour > 23 || d.minute > 59 || d.second > 59)
    return std::nullopt;
  return d;
}

std::string DateTime::ToIso() const {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
  return buf;
}

// Works because the enumerators of ValueType stand in the same order as the alternatives of data_;
// a new type must go in at the same position in both.
ValueType Value::Type() const { return static_cast<ValueType>(data_.index()); }

bool Value::IsNumeric() const {
  switch (Type()) {
    case ValueType::Bool:
    case ValueType::Integer:
    case ValueType::Double: return true;
    case ValueType::Text: return ParseNumber(std::get<std::string>(data_)).has_value();
    default: return false;
  }
}

std::string Value::ToText() const {
  switch (Type()) {
    case ValueType::Empty: return {};
    case ValueType::Null: InvalidNull();
    case ValueType::Bool: return std::get<bool>(data_) ? "True" : "False";
    case ValueType::Integer: return std::to_string(std::get<std::int64_t>(data_));
    case ValueType::Double: return FormatDouble(std::get<double>(data_));
    case ValueType::Text: return std::get<std::string>(data_);
    case ValueType::Date: return std::get<DateTime>(data_).ToIso();
  }
  return {};
}

double Value::ToDouble() const {
  switch (Type()) {
    case ValueType::Empty: return 0;
    case ValueType::Null: InvalidNull();
    // True counts as -1, as the text "True" does below, and so ToLong gives -1 for it too.
    case ValueType::Bool: return std::get<bool>(data_) ? -1 : 0;
    case ValueType::Integer: return static_cast<double>(std::get<std::int64_t>(data_));
    case ValueType::Double: return std::get<double>(data_);
    case ValueType::Text: {
      const auto& s = std::get<std::string>(data_);
      if (auto d = ParseNumber(s)) return *d;
      if (EqualsNoCase(Trim(s), "True")) return -1;
      if (EqualsNoCase(Trim(s), "False")) return 0;
      TypeMismatch(s);
    }
    case ValueType::Date: TypeMismatch(std::get<DateTime>(data_).ToIso());
  }
  return 0;
}

std::int64_t Value::ToLong() const {
  // Returned directly, since a trip through double would lose digits above 2^53.
  if (Type() == ValueType::Integer) return std::get<std::int64_t>(data_);
  const double d = ToDouble();
  // The limits are 2^63 and -2^63: the upper one no longer fits and is excluded, the lower one
  // fits. Checked before the cast, which is undefined for a value out of range.
  if (!std::isfinite(d) || d >= 9.2233720368547758e18 || d < -9.2233720368547758e18) Overflow();
  // So 2.5 gives 2 and 3.5 gives 4.
  return static_cast<std::int64_t>(std::nearbyint(d));  // default rounding mode: half to even
}

std::int32_t Value::ToInt32() const {
  const auto v = ToLong();
  if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) Overflow();
  return static_cast<std::int32_t>(v);
}

std::int16_t Value::ToInt16() const {
  // The range is checked after rounding: 32767.4 becomes 32767 and fits, 32767.5 becomes 32768 and
  // overflows.
  const auto v = ToLong();
  if (v < std::numeric_limits<std::int16_t>::min() || v > std::numeric_limits<std::int16_t>::max()) Overflow();
  return static_cast<std::int16_t>(v);
}

bool Value::ToBool() const {
  if (Type() == ValueType::Bool) return std::get<bool>(data_);
  return ToDouble() != 0;
}

DateTime Value::ToDate() const {
  switch (Type()) {
    case ValueType::Date: return std::get<DateTime>(data_);
    case ValueType::Null: InvalidNull();
    case ValueType::Text:
      if (auto d = DateTime::Parse(std::get<std::string>(data_))) return *d;
      TypeMismatch(std::get<std::string>(data_));
    // Numbers, bools and Empty are not read as dates. DebugText names the value, so Empty shows as
    // "<Empty>" in the error.
    default: TypeMismatch(DebugText(*this));
  }
}

std::string Value::TextOr(std::string_view fallback) const {
  if (IsNullOrEmpty()) return std::string(fallback);
  return ToText();
}

double Value::DoubleOr(double fallback) const {
  if (!IsNumeric()) return fallback;
  return ToDouble();
}

std::int64_t Value::LongOr(std::int64_t fallback) const {
  if (!IsNumeric()) return fallback;
  // Being numeric is not enough: 1e300 passes the test above but overflows in ToLong.
  try {
    return ToLong();
  } catch (const DbError&) {
    return fallback;
  }
}

bool Value::BoolOr(bool fallback) const {
  if (Type() == ValueType::Bool) return std::get<bool>(data_);
  // The words are tried before IsNumeric, which would refuse them; other text must read as a
  // number, so "0" is false and "yes" gives the fallback.
  if (Type() == ValueType::Text) {
    auto s = Trim(std::get<std::string>(data_));
    if (EqualsNoCase(s, "True")) return true;
    if (EqualsNoCase(s, "False")) return false;
  }
  if (!IsNumeric()) return fallback;
  return ToDouble() != 0;
}

namespace {

bool IsValBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The characters of a text one by one, the blanks that Val reads past left out.
class ValCursor {
 public:
  explicit ValCursor(std::string_view text) : text_(text) {}
  // Moves at_ onto the next character that is not blank, so a Skip right after it consumes that
  // very character. Gives '\0' at the end.
  char Peek() {
    while (at_ < text_.size() && IsValBlank(text_[at_])) ++at_;
    return at_ < text_.size() ? text_[at_] : '\0';
  }
  char PeekAfter() {  // the character after the next one
    Peek();
    size_t next = at_ + 1;
    while (next < text_.size() && IsValBlank(text_[next])) ++next;
    return next < text_.size() ? text_[next] : '\0';
  }
  void Skip() { ++at_; }
  // A '\0' may also stand inside the text, so the position decides.
  bool AtEnd() { return Peek() == '\0' && at_ >= text_.size(); }

 private:
  std::string_view text_;
  size_t at_ = 0;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// 99 lies above both bases and so ends the digit loop; in base 8 the digits 8 and 9 end it too,
// and "&O178" reads 15.
int DigitValue(char c) {
  if (IsDigit(c)) return c - '0';
  const char folded = FoldCase(c);
  return folded >= 'a' && folded <= 'f' ? folded - 'a' + 10 : 99;
}

// "&H" and "&O" numbers: the digits of the base up to the first other character.
double RadixNumber(ValCursor& cursor, int base, bool* whole) {
  unsigned long long number = 0;
  bool hasDigit = false;
  for (int digit; (digit = DigitValue(cursor.Peek())) < base; cursor.Skip()) {
    hasDigit = true;
    // Sticks at the largest value instead of wrapping round; the division tests for overflow
    // before the multiplication.
    number = number > (~0ULL - digit) / base ? ~0ULL : number * base + digit;
  }
  if (whole) *whole = hasDigit && cursor.AtEnd();
  // Capped before the cast to signed, which would otherwise turn the largest numbers negative.
  return static_cast<double>(static_cast<long long>(std::min<unsigned long long>(number, LLONG_MAX)));
}

// A number text that from_chars cannot hold: beyond the double range, or too small for it.
double OutOfRange(std::string_view mantissa, long exponent, bool negative) {
  double m = 0;
  const auto [end, error] = std::from_chars(mantissa.data(), mantissa.data() + mantissa.size(), m);
  // from_chars reports the same error for too large and too small, so the exponent's sign tells
  // them apart: "1e400" gives infinity, "1e-400" gives 0.
  bool huge = exponent > 0;
  // When the mantissa alone is out of range, a non-zero digit before the point means huge. Without
  // a point find gives npos, which lies after any digit.
  if (error == std::errc::result_out_of_range) huge = mantissa.find_first_of("123456789") < mantissa.find('.');
  const double magnitude = huge ? std::numeric_limits<double>::infinity() : 0.0;
  return negative ? -magnitude : magnitude;
}

}  // namespace

// The number is gathered into a buffer on the stack (blanks left out, "D" exponents read as "E")
// and read with from_chars, which follows no locale: the decimal point is always ".".
double LeadingNumber(std::string_view text, bool* whole) {
  ValCursor cursor(text);
  if (cursor.Peek() == '&') {
    const char kind = FoldCase(cursor.PeekAfter());
    if (kind == 'h' || kind == 'o') {
      cursor.Skip();
      cursor.Skip();
      return RadixNumber(cursor, kind == 'h' ? 16 : 8, whole);
    }
  }
  constexpr size_t kStackDigits = 512;
  char stack[kStackDigits];
  std::string heap;
  size_t length = 0;
  const auto put = [&](char c) {
    if (length < kStackDigits) stack[length] = c;
    else {
      // The first character past the stack buffer moves everything gathered so far to the heap;
      // length keeps counting across both.
      if (heap.empty()) heap.assign(stack, kStackDigits);
      heap += c;
    }
    ++length;
  };
  const auto digits = [&] { return heap.empty() ? std::string_view(stack, length) : std::string_view(heap); };

  bool negative = false;
  if (cursor.Peek() == '+' || cursor.Peek() == '-') {
    negative = cursor.Peek() == '-';
    cursor.Skip();
  }
  bool hasDigit = false;
  // Blanks between digits vanish, so "1 234" reads 1234.
  for (; IsDigit(cursor.Peek()); cursor.Skip(), hasDigit = true) put(cursor.Peek());
  if (cursor.Peek() == '.') {
    put('.');
    cursor.Skip();
    for (; IsDigit(cursor.Peek()); cursor.Skip(), hasDigit = true) put(cursor.Peek());
  }
  const size_t mantissaLength = length;
  long exponent = 0;
  if (hasDigit && (FoldCase(cursor.Peek()) == 'e' || FoldCase(cursor.Peek()) == 'd')) {
    const char sign = cursor.PeekAfter();
    // Looks ahead on a copy, because the letter belongs to the number only if digits follow: "5
    // ELM" gives 5 and leaves the cursor at the "E", so it is not whole.
    ValCursor ahead = cursor;
    ahead.Skip();
    if (sign == '+' || sign == '-') ahead.Skip();
    if (IsDigit(ahead.Peek())) {
      put('e');
      if (sign == '-') put('-');
      for (; IsDigit(ahead.Peek()); ahead.Skip()) {
        put(ahead.Peek());
        // The cap keeps a long row of digits from overflowing; OutOfRange needs only the sign.
        exponent = std::min(exponent * 10 + (ahead.Peek() - '0'), 100000L);
      }
      if (sign == '-') exponent = -exponent;
      cursor = ahead;
    }
  }
  if (whole) *whole = hasDigit && cursor.AtEnd();
  if (!hasDigit) return 0;
  // Taken after the last put, since a further one could move the characters to the heap.
  const std::string_view number = digits();
  double value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error == std::errc::result_out_of_range) return OutOfRange(number.substr(0, mantissaLength), exponent, negative);
  return negative ? -value : value;
}

// Null is answered before ToText, which would raise. The quotes tell the text "5" from the number
// 5.
std::string DebugText(const Value& v) {
  switch (v.Type()) {
    case ValueType::Empty: return "<Empty>";
    case ValueType::Null: return "<Null>";
    case ValueType::Text: return "\"" + v.ToText() + "\"";
    default: return v.ToText();
  }
}

}  // namespace dao

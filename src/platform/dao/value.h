#pragma once
// A database or runtime value that, like the old engine's Variant, tells Empty (never set, absent)
// from Null (a database null). Strict conversions raise the old runtime's errors as DbError;
// the lenient helpers never raise.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace dao {

// A local date and time, stored in the database as ISO text "YYYY-MM-DD HH:MM:SS".
struct DateTime {
  int year = 1899, month = 12, day = 30, hour = 0, minute = 0, second = 0;

  static DateTime Now();
  // Accepts "YYYY-MM-DD", "YYYY-MM-DD HH:MM[:SS]" and the "T" separator; nullopt otherwise.
  static std::optional<DateTime> Parse(std::string_view text);
  std::string ToIso() const;  // "YYYY-MM-DD HH:MM:SS"
  auto operator<=>(const DateTime&) const = default;
};

enum class ValueType { Empty, Null, Bool, Integer, Double, Text, Date };

class Value {
 public:
  Value() = default;  // Empty
  Value(bool b) : data_(b) {}
  Value(int i) : data_(static_cast<std::int64_t>(i)) {}
  Value(long i) : data_(static_cast<std::int64_t>(i)) {}
  Value(long long i) : data_(static_cast<std::int64_t>(i)) {}
  Value(double d) : data_(d) {}
  Value(std::string s) : data_(std::move(s)) {}
  Value(std::string_view s) : data_(std::string(s)) {}
  Value(const char* s) : data_(std::string(s)) {}
  Value(DateTime d) : data_(d) {}

  static Value Null() { Value v; v.data_ = NullTag{}; return v; }

  ValueType Type() const;
  bool IsEmpty() const { return Type() == ValueType::Empty; }
  bool IsNull() const { return Type() == ValueType::Null; }
  bool IsNullOrEmpty() const { return IsEmpty() || IsNull(); }
  bool IsNumeric() const;  // a number, a bool, or text that reads fully as a number

  // Strict conversions. Null raises 94 (invalid use of Null); text that is no number or date
  // raises 13 (type mismatch); a number out of range raises 6 (overflow). Empty reads as
  // 0, False or "".
  std::string ToText() const;
  std::int64_t ToLong() const;   // rounds half to even as the old runtime does
  std::int32_t ToInt32() const;  // 6 outside the 32-bit range
  std::int16_t ToInt16() const;  // 6 outside the 16-bit range
  double ToDouble() const;
  bool ToBool() const;           // numbers: non-zero is True; text "True"/"False" or a number
  DateTime ToDate() const;

  // Lenient helpers: never raise.
  std::string TextOr(std::string_view fallback = "") const;  // Null/Empty give the fallback
  double DoubleOr(double fallback = 0) const;                // anything not numeric gives the fallback
  std::int64_t LongOr(std::int64_t fallback = 0) const;
  bool BoolOr(bool fallback = false) const;

  // Equality of type and content (text compared exactly); for tests and collections.
  bool operator==(const Value& other) const = default;

 private:
  struct NullTag { bool operator==(const NullTag&) const = default; };
  std::variant<std::monostate, NullTag, bool, std::int64_t, double, std::string, DateTime> data_;
  friend struct ValueAccess;
};

// The text a Value holds, read in place; nullptr for any other type.
struct ValueAccess {
  static const std::string* Text(const Value& value) { return std::get_if<std::string>(&value.data_); }
};

// The leading number of a text as the old runtime's Val reads it: blanks, tabs and line ends
// anywhere are skipped, "&H" and "&O" prefixes read hexadecimal and octal, and a text that does not
// begin with a number gives 0. `whole`, when given, tells whether the number took the whole text
// (blanks aside); a text without a digit is never whole.
double LeadingNumber(std::string_view text, bool* whole = nullptr);

// For diagnostics and test output.
std::string DebugText(const Value& v);

}  // namespace dao

// The old engine's functions and LIKE rules, registered on every connection so that SQL texts
// ported from it keep their meaning. Text functions count characters, not bytes. When porting:
// - "a \ b" and "a Mod b" become IDIV(a, b) and MOD(a, b) (operands rounded half to even first),
//   so a bit test reads MOD(IDIV(GroupFlags, 8192), 2) = 1;
// - Left and Right are join words in SQLite: write them quoted, [LEFT](s, n), [RIGHT](s, n);
// - "&" becomes "||", IIf(...) stays (SQLite has iif), True / False stay, "DELETE * FROM" loses its "*";
// - Now() is the local time as stored ("YYYY-MM-DD HH:MM:SS"), Date() today at 00:00:00; SQLite's
//   date(x, ...) with arguments is left as it is.

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <utility>

#include "platform/dao/internal.h"
#include "platform/dao/like_pattern.h"
#include "platform/dao/nocase.h"
#include "platform/dao/value_format.h"

namespace dao {

namespace {

Value Arg(sqlite3_value* v) {
  switch (sqlite3_value_type(v)) {
    case SQLITE_NULL: return Value::Null();
    case SQLITE_INTEGER: return Value(static_cast<long long>(sqlite3_value_int64(v)));
    case SQLITE_FLOAT: return Value(sqlite3_value_double(v));
    default: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(v));
      return Value(std::string_view(text ? text : "", static_cast<size_t>(sqlite3_value_bytes(v))));
    }
  }
}

void Result(sqlite3_context* ctx, const Value& value) {
  switch (value.Type()) {
    case ValueType::Empty:
    case ValueType::Null: sqlite3_result_null(ctx); break;
    case ValueType::Bool: sqlite3_result_int(ctx, value.ToBool() ? 1 : 0); break;
    case ValueType::Integer: sqlite3_result_int64(ctx, value.ToLong()); break;
    case ValueType::Double: sqlite3_result_double(ctx, value.ToDouble()); break;
    case ValueType::Text:
    case ValueType::Date: {
      const std::string text = value.Type() == ValueType::Date ? value.ToDate().ToIso() : value.ToText();
      sqlite3_result_text(ctx, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
  }
}

std::string_view TextArg(sqlite3_value* v) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(v));
  return {text ? text : "", static_cast<size_t>(sqlite3_value_bytes(v))};
}

// Byte offset of the character `n` (0-based) of UTF-8 text, or its size when shorter.
size_t CharacterOffset(std::string_view s, long long n) {
  size_t at = 0;
  for (; at < s.size() && n > 0; --n)
    for (++at; at < s.size() && (static_cast<unsigned char>(s[at]) & 0xC0) == 0x80;) ++at;
  return at;
}

long long CharacterCount(std::string_view s) {
  long long n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

[[noreturn]] void InvalidArgument() { throw DbError(err::kNotInCollection, "Invalid procedure call or argument"); }

// Rounds half to even, as the old engine does with the operands of \ and Mod.
long long WholeNumber(const Value& v) { return v.ToLong(); }

// The DbError by which a function last failed its statement, so that the statement's error keeps
// its number (6 overflow, 11 division by zero, ...).
struct FunctionError {
  int number = 0;
  std::string description;
};

FunctionError& LastFunctionError() {
  thread_local FunctionError last;
  return last;
}

// Runs a function body: Null in any of the first `nullable` arguments gives Null; a DbError of a
// conversion becomes the statement's error.
template <class Body>
void Call(sqlite3_context* ctx, int argc, sqlite3_value** argv, int nullable, Body body) {
  for (int i = 0; i < argc && i < nullable; ++i)
    if (sqlite3_value_type(argv[i]) == SQLITE_NULL) return sqlite3_result_null(ctx);
  try {
    body();
  } catch (const DbError& e) {
    LastFunctionError() = {e.Number(), e.Description()};
    sqlite3_result_error(ctx, e.Description().c_str(), -1);
  } catch (const std::exception& e) {
    sqlite3_result_error(ctx, e.what(), -1);
  }
}

void Like(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  // like(pattern, text): "text LIKE pattern" calls it with the pattern first.
  Call(ctx, argc, argv, 2, [&] { sqlite3_result_int(ctx, LikeMatches(TextArg(argv[1]), TextArg(argv[0])) ? 1 : 0); });
}

void UCase(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  Call(ctx, argc, argv, 1, [&] {
    std::string s(TextArg(argv[0]));
    for (char& c : s)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    Result(ctx, Value(std::move(s)));
  });
}

void LCase(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  Call(ctx, argc, argv, 1, [&] { Result(ctx, Value(FoldedKey(TextArg(argv[0])))); });
}

void Mid(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  Call(ctx, argc, argv, 1, [&] {
    const std::string_view s = TextArg(argv[0]);
    const long long start = Arg(argv[1]).ToLong();
    const long long length = argc > 2 ? Arg(argv[2]).ToLong() : CharacterCount(s);
    if (start < 1 || length < 0) InvalidArgument();
    const size_t from = CharacterOffset(s, start - 1);
    const size_t to = from + CharacterOffset(s.substr(from), length);
    Result(ctx, Value(s.substr(from, to - from)));
  });
}

void Left(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  Call(ctx, argc, argv, 1, [&] {
    const std::string_view s = TextArg(argv[0]);
    const long long n = Arg(argv[1]).ToLong();
    if (n < 0) InvalidArgument();
    Result(ctx, Value(s.substr(0, CharacterOffset(s, n))));
  });
}

void Right(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  Call(ctx, argc, argv, 1, [&] {
    const std::string_view s = TextArg(argv[0]);
    const long long n = Arg(argv[1]).ToLong();
    if (n < 0) InvalidArgument();
    const long long count = CharacterCount(s);
    Result(ctx, Value(s.substr(CharacterOffset(s, n >= count ? 0 : count - n))));
  });
}

void Len(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  Call(ctx, argc, argv, 1, [&] { sqlite3_result_int64(ctx, CharacterCount(TextArg(argv[0]))); });
}

void Trim(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  Call(ctx, argc, argv, 1, [&] {
    std::string_view s = TextArg(argv[0]);
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    Result(ctx, Value(s));
  });
}

void Nz(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) != SQLITE_NULL) return sqlite3_result_value(ctx, argv[0]);
  if (argc > 1) return sqlite3_result_value(ctx, argv[1]);
  sqlite3_result_text(ctx, "", 0, SQLITE_STATIC);
}

void Val(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  Call(ctx, argc, argv, 1, [&] {
    if (sqlite3_value_type(argv[0]) != SQLITE_TEXT) return sqlite3_result_double(ctx, sqlite3_value_double(argv[0]));
    sqlite3_result_double(ctx, LeadingNumber(TextArg(argv[0])));
  });
}

void CStr(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  Call(ctx, argc, argv, 1, [&] { Result(ctx, Value(Arg(argv[0]).ToText())); });
}

void CLng(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  Call(ctx, argc, argv, 1, [&] { sqlite3_result_int64(ctx, Arg(argv[0]).ToInt32()); });
}

void Int(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  Call(ctx, argc, argv, 1, [&] {
    const Value v = Arg(argv[0]);
    if (v.Type() == ValueType::Integer) return sqlite3_result_int64(ctx, v.ToLong());
    sqlite3_result_double(ctx, std::floor(v.ToDouble()));
  });
}

void Now(sqlite3_context* ctx, int, sqlite3_value**) { Result(ctx, Value(DateTime::Now())); }

void Today(sqlite3_context* ctx, int, sqlite3_value**) {
  DateTime d = DateTime::Now();
  d.hour = d.minute = d.second = 0;
  Result(ctx, Value(d));
}

void Format(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  Call(ctx, argc, argv, 1, [&] {
    Result(ctx, Value(FormatValue(Arg(argv[0]), argc > 1 ? TextArg(argv[1]) : std::string_view())));
  });
}

// The operands of \ and Mod; a divisor of 0 is an error, and so is the one pair whose quotient
// lies out of range (the machine division would trap on it).
std::pair<long long, long long> DivisionOperands(sqlite3_value** argv) {
  const long long a = WholeNumber(Arg(argv[0])), b = WholeNumber(Arg(argv[1]));
  if (b == 0) throw DbError(err::kDivisionByZero, "Division by zero");
  if (b == -1 && a == std::numeric_limits<long long>::min()) throw DbError(err::kOverflow, "Overflow");
  return {a, b};
}

void IntegerDivision(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  Call(ctx, argc, argv, 2, [&] {
    const auto [a, b] = DivisionOperands(argv);
    sqlite3_result_int64(ctx, a / b);
  });
}

void Modulo(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  Call(ctx, argc, argv, 2, [&] {
    const auto [a, b] = DivisionOperands(argv);
    sqlite3_result_int64(ctx, a % b);  // the sign of the dividend, as the old engine
  });
}

struct Function {
  const char* name;
  int args;
  void (*body)(sqlite3_context*, int, sqlite3_value**);
  bool deterministic;
};

constexpr Function kFunctions[] = {
    {"like", 2, Like, true},        {"ucase", 1, UCase, true}, {"lcase", 1, LCase, true},
    {"mid", 2, Mid, true},          {"mid", 3, Mid, true},     {"left", 2, Left, true},
    {"right", 2, Right, true},      {"len", 1, Len, true},     {"trim", 1, Trim, true},
    {"nz", 1, Nz, true},            {"nz", 2, Nz, true},       {"val", 1, Val, true},
    {"cstr", 1, CStr, true},        {"clng", 1, CLng, true},   {"int", 1, Int, true},
    {"now", 0, Now, false},         {"date", 0, Today, false}, {"format", 1, Format, true},
    {"format", 2, Format, true},    {"idiv", 2, IntegerDivision, true}, {"mod", 2, Modulo, true},
};

}  // namespace

namespace detail {

int FunctionErrorNumber(std::string_view message) {
  const FunctionError& last = LastFunctionError();
  return last.number != 0 && message == last.description ? last.number : 0;
}

}  // namespace detail

void RegisterSqlFunctions(sqlite3* db) {
  for (const Function& f : kFunctions) {
    const int flags = SQLITE_UTF8 | (f.deterministic ? SQLITE_DETERMINISTIC : 0);
    const int rc = sqlite3_create_function_v2(db, f.name, f.args, flags, nullptr, f.body, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) detail::ThrowSqlite(db, rc, f.name);
  }
}

}  // namespace dao

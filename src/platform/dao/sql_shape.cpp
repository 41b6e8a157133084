/*
 * Cuts a SELECT statement into select list, FROM clause and rest, and lists the plain tables it
 * reads. AnalyzeSelect works on a Reading, which pairs each token with its parenthesis depth, so
 * that words inside subqueries are not taken for clauses of the outer query. Once the FROM clause
 * is delimited, ReadTables walks its tokens and decides whether the result is traceable.
 * Statements that fail an earlier test come back as a default SelectShape.
 */
#include "platform/dao/sql_shape.h"

#include <algorithm>
#include <array>

#include "platform/dao/sql_tokens.h"

namespace dao::detail {

namespace {

// The tokens of the text with the number of parentheses open before each (a ")" counts as
// outside the parenthesis it closes).
class Reading {
 public:
  // For "a ( b ) c" the depths are 0, 0, 1, 0, 0: both parentheses carry the depth of the text
  // around them.
  explicit Reading(std::string_view sql) : sql_(sql), tokens_(Tokenize(sql)) {
    int depth = 0;
    for (const Token& t : tokens_) {
      if (t.IsPunct(")")) --depth;
      depths_.push_back(depth);
      if (t.IsPunct("(")) ++depth;
    }
  }

  size_t Size() const { return tokens_.size(); }
  const Token& At(size_t i) const { return tokens_[i]; }
  int Depth(size_t i) const { return depths_[i]; }
  size_t Begin(size_t i) const { return tokens_[i].pos; }
  size_t End(size_t i) const { return tokens_[i].pos + tokens_[i].len; }
  std::string_view Written(size_t i) const { return sql_.substr(Begin(i), tokens_[i].len); }

  // The tests by index answer false past the last token, so callers may look ahead freely; At,
  // Depth, Begin and End need a valid index.
  bool IsPunct(size_t i, std::string_view p) const { return i < tokens_.size() && tokens_[i].IsPunct(p); }
  bool IsWord(size_t i, std::string_view word) const { return i < tokens_.size() && tokens_[i].Is(word); }
  template <size_t N>
  bool IsAnyWord(size_t i, const std::array<std::string_view, N>& words) const {
    return std::any_of(words.begin(), words.end(), [&](std::string_view w) { return IsWord(i, w); });
  }
  bool IsName(size_t i) const { return i < tokens_.size() && tokens_[i].kind == TokKind::Ident; }
  bool HasParameter(size_t from, size_t to) const {
    for (size_t i = from; i < to; ++i)
      if (tokens_[i].kind == TokKind::Param) return true;
    return false;
  }

  std::string_view sql_;

 private:
  std::vector<Token> tokens_;
  std::vector<int> depths_;
};

constexpr std::array<std::string_view, 10> kClauseEnd = {"WHERE", "GROUP",     "HAVING", "ORDER",  "LIMIT",
                                                         "WINDOW", "UNION", "INTERSECT", "EXCEPT", "RETURNING"};
// These count at depth 0 only, except OVER, which stops the analysis at any depth.
constexpr std::array<std::string_view, 8> kNotTraceable = {"GROUP", "HAVING", "UNION", "INTERSECT",
                                                           "EXCEPT", "OVER", "DISTINCT", "DISTINCTROW"};
constexpr std::array<std::string_view, 9> kAggregates = {"COUNT", "SUM", "MIN", "MAX", "AVG",
                                                         "TOTAL", "GROUP_CONCAT", "FIRST", "LAST"};
// Words that may follow a table name and so must not be read as its alias.
constexpr std::array<std::string_view, 13> kJoinWords = {"INNER", "LEFT", "RIGHT", "FULL", "CROSS", "NATURAL", "OUTER",
                                                         "JOIN",  "ON",   "USING", "AS",   "INDEXED", "NOT"};

// Reads the tables of a FROM clause, tokens [from, to). False when a source is not a plain table.
bool ReadTables(const Reading& r, size_t from, size_t to, std::vector<TableRef>& tables) {
  // True while the next token must start a table: at the beginning, after JOIN and after a
  // separating comma.
  bool expectTable = true;
  bool inCondition = false;
  for (size_t i = from; i < to; ++i) {
    if (expectTable) {
      // Parentheses around joins are skipped; one around a subquery leads to SELECT, which is
      // refused below.
      if (r.IsPunct(i, "(")) continue;
      if (!r.IsName(i) || r.IsWord(i, "SELECT")) return false;
      TableRef ref;
      size_t last = i;
      if (last + 2 < to && r.IsPunct(last + 1, ".") && r.IsName(last + 2)) {
        ref.schema = r.At(last).text;
        last += 2;
      }
      ref.name = r.At(last).text;
      if (last + 1 < to && r.IsPunct(last + 1, "(")) return false;  // a table-valued function
      // The reference is the name as written, schema included, unless an alias replaces it:
      // "main.Item AS i" gives "i", "main.Item" stays.
      ref.reference = std::string(r.sql_.substr(r.Begin(i), r.End(last) - r.Begin(i)));
      size_t next = last + 1;
      if (r.IsWord(next, "AS")) ++next;
      if (next < to && r.IsName(next) && !r.IsAnyWord(next, kJoinWords)) {
        ref.reference = std::string(r.Written(next));
        last = next;
      }
      tables.push_back(std::move(ref));
      i = last;
      expectTable = false;
      inCondition = false;
      continue;
    }
    if (r.IsWord(i, "JOIN")) {
      expectTable = true;
    } else if (r.IsWord(i, "ON") || r.IsWord(i, "USING")) {
      // A comma after this belongs to the condition, as in USING (a, b), and starts no table.
      inCondition = true;
    } else if (r.IsPunct(i, ",") && !inCondition) {
      expectTable = true;
    }
  }
  // A clause that ends while a table is still expected, as after a trailing JOIN, is refused.
  return !tables.empty() && !expectTable;
}

}  // namespace

SelectShape AnalyzeSelect(std::string_view sql) {
  SelectShape shape;
  const Reading r(sql);
  const size_t count = r.Size();
  if (!r.IsWord(0, "SELECT")) return shape;
  size_t listStart = 1;
  if (r.IsWord(1, "ALL")) listStart = 2;
  size_t fromToken = 0, endToken = count;
  bool aggregate = false;
  for (size_t i = 1; i < count; ++i) {
    if (r.IsAnyWord(i, kNotTraceable) && (r.Depth(i) == 0 || r.IsWord(i, "OVER"))) return shape;
    // Looked for at any depth but only before FROM, and only with "(" next, so a column merely
    // named Count does not match.
    if (fromToken == 0 && r.IsAnyWord(i, kAggregates) && r.IsPunct(i + 1, "(")) aggregate = true;
    if (r.Depth(i) != 0) continue;
    if (fromToken == 0 && r.IsWord(i, "FROM")) {
      fromToken = i;
    } else if (fromToken != 0 && endToken == count && (r.IsAnyWord(i, kClauseEnd) || r.IsPunct(i, ";"))) {
      endToken = i;
    }
  }
  // Also covers an empty select list, where FROM stands at listStart.
  if (fromToken == 0 || aggregate || listStart >= fromToken) return shape;
  const size_t listBegin = r.Begin(listStart);
  const size_t fromBegin = fromToken + 1 < count ? r.Begin(fromToken + 1) : sql.size();
  const size_t fromEnd = endToken < count ? r.Begin(endToken) : sql.size();
  // For "SELECT a, b FROM t WHERE x = 1;" the list is "a, b ", the clause "t " and the rest "WHERE
  // x = 1"; blanks before the next keyword are kept.
  shape.selectList = sql.substr(listBegin, r.Begin(fromToken) - listBegin);
  shape.fromClause = sql.substr(fromBegin, fromEnd - std::min(fromBegin, fromEnd));
  size_t restEnd = sql.size();  // a closing ";" is no part of the query
  for (size_t i = endToken; i < count; ++i)
    if (r.Depth(i) == 0 && r.IsPunct(i, ";")) {
      restEnd = r.Begin(i);
      break;
    }
  shape.rest = sql.substr(fromEnd, restEnd - fromEnd);
  shape.selectListHasParameters = r.HasParameter(listStart, fromToken);
  shape.fromClauseHasParameters = r.HasParameter(fromToken + 1, endToken);
  // Set last: when this is false the texts above are still filled, and tables may hold those read
  // before the refusal.
  shape.traceable = ReadTables(r, fromToken + 1, endToken, shape.tables);
  return shape;
}

// Accepts exactly "name" or "schema.name"; an alias or a closing ";" adds a token and gives false.
bool IsBareTableName(std::string_view text) {
  const Reading r(text);
  if (r.Size() == 1) return r.IsName(0) && !r.IsWord(0, "SELECT");
  return r.Size() == 3 && r.IsName(0) && r.IsPunct(1, ".") && r.IsName(2);
}

}  // namespace dao::detail

#include "platform/dao/sql_shape.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/dao/nocase.h"

namespace dao::detail {

namespace {

enum class TokenKind { Word, QuotedName, String, Parameter, Open, Close, Comma, Dot, Semicolon, Other };

struct Token {
  TokenKind kind;
  size_t begin;
  size_t end;
  int depth;  // parentheses open before the token
};

bool IsWordChar(char c) {
  const auto u = static_cast<unsigned char>(c);
  return std::isalnum(u) || c == '_' || c == '$' || u >= 0x80;
}

size_t SkipQuoted(std::string_view sql, size_t i, char close) {
  for (++i; i < sql.size(); ++i) {
    if (sql[i] != close) continue;
    if (close != ']' && i + 1 < sql.size() && sql[i + 1] == close) {
      ++i;  // doubled quote inside
      continue;
    }
    return i + 1;
  }
  return sql.size();
}

std::vector<Token> Tokenize(std::string_view sql) {
  std::vector<Token> tokens;
  int depth = 0;
  size_t i = 0;
  while (i < sql.size()) {
    const char c = sql[i];
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
      continue;
    }
    if (c == '-' && i + 1 < sql.size() && sql[i + 1] == '-') {
      while (i < sql.size() && sql[i] != '\n') ++i;
      continue;
    }
    if (c == '/' && i + 1 < sql.size() && sql[i + 1] == '*') {
      const size_t close = sql.find("*/", i + 2);
      i = close == std::string_view::npos ? sql.size() : close + 2;
      continue;
    }
    Token t{TokenKind::Other, i, i + 1, depth};
    if (c == '\'') {
      t.kind = TokenKind::String;
      t.end = SkipQuoted(sql, i, '\'');
    } else if (c == '"' || c == '`' || c == '[') {
      t.kind = TokenKind::QuotedName;
      t.end = SkipQuoted(sql, i, c == '[' ? ']' : c);
    } else if (c == '?' || ((c == ':' || c == '@' || c == '$') && i + 1 < sql.size() && IsWordChar(sql[i + 1]))) {
      t.kind = TokenKind::Parameter;
      t.end = i + 1;
      while (t.end < sql.size() && IsWordChar(sql[t.end])) ++t.end;
    } else if (IsWordChar(c)) {
      t.kind = TokenKind::Word;
      while (t.end < sql.size() && IsWordChar(sql[t.end])) ++t.end;
    } else if (c == '(') {
      t.kind = TokenKind::Open;
      ++depth;
    } else if (c == ')') {
      t.kind = TokenKind::Close;
      t.depth = --depth;
    } else if (c == ',') {
      t.kind = TokenKind::Comma;
    } else if (c == '.') {
      t.kind = TokenKind::Dot;
    } else if (c == ';') {
      t.kind = TokenKind::Semicolon;
    }
    tokens.push_back(t);
    i = t.end;
  }
  return tokens;
}

class Reading {
 public:
  explicit Reading(std::string_view sql) : sql_(sql), tokens_(Tokenize(sql)) {}

  std::string_view Text(const Token& t) const { return sql_.substr(t.begin, t.end - t.begin); }
  bool IsWord(size_t i, std::string_view word) const {
    return i < tokens_.size() && tokens_[i].kind == TokenKind::Word && EqualsNoCase(Text(tokens_[i]), word);
  }
  template <size_t N>
  bool IsAnyWord(size_t i, const std::array<std::string_view, N>& words) const {
    return std::any_of(words.begin(), words.end(), [&](std::string_view w) { return IsWord(i, w); });
  }
  bool IsName(size_t i) const {
    return i < tokens_.size() && (tokens_[i].kind == TokenKind::Word || tokens_[i].kind == TokenKind::QuotedName);
  }
  std::string Unquoted(size_t i) const {
    std::string_view t = Text(tokens_[i]);
    if (tokens_[i].kind != TokenKind::QuotedName || t.size() < 2) return std::string(t);
    const char quote = t.front();
    std::string out;
    for (size_t k = 1; k + 1 < t.size(); ++k) {
      out += t[k];
      if (quote != '[' && t[k] == quote) ++k;
    }
    return out;
  }
  bool HasParameter(size_t from, size_t to) const {
    for (size_t i = from; i < to; ++i)
      if (tokens_[i].kind == TokenKind::Parameter) return true;
    return false;
  }

  std::string_view sql_;
  std::vector<Token> tokens_;
};

constexpr std::array<std::string_view, 10> kClauseEnd = {"WHERE", "GROUP",     "HAVING", "ORDER",  "LIMIT",
                                                         "WINDOW", "UNION", "INTERSECT", "EXCEPT", "RETURNING"};
constexpr std::array<std::string_view, 8> kNotTraceable = {"GROUP", "HAVING", "UNION", "INTERSECT",
                                                           "EXCEPT", "OVER", "DISTINCT", "DISTINCTROW"};
constexpr std::array<std::string_view, 9> kAggregates = {"COUNT", "SUM", "MIN", "MAX", "AVG",
                                                         "TOTAL", "GROUP_CONCAT", "FIRST", "LAST"};
constexpr std::array<std::string_view, 13> kJoinWords = {"INNER", "LEFT", "RIGHT", "FULL", "CROSS", "NATURAL", "OUTER",
                                                         "JOIN",  "ON",   "USING", "AS",   "INDEXED", "NOT"};

// Reads the tables of a FROM clause, tokens [from, to). False when a source is not a plain table.
bool ReadTables(const Reading& r, size_t from, size_t to, std::vector<TableRef>& tables) {
  bool expectTable = true;
  bool inCondition = false;
  for (size_t i = from; i < to; ++i) {
    const Token& t = r.tokens_[i];
    if (expectTable) {
      if (t.kind == TokenKind::Open) continue;
      if (!r.IsName(i) || r.IsWord(i, "SELECT")) return false;
      TableRef ref;
      size_t last = i;
      if (last + 2 < to && r.tokens_[last + 1].kind == TokenKind::Dot && r.IsName(last + 2)) {
        ref.schema = r.Unquoted(last);
        last += 2;
      }
      ref.name = r.Unquoted(last);
      if (last + 1 < to && r.tokens_[last + 1].kind == TokenKind::Open) return false;  // a table-valued function
      ref.reference = std::string(r.sql_.substr(t.begin, r.tokens_[last].end - t.begin));
      size_t next = last + 1;
      if (r.IsWord(next, "AS")) ++next;
      if (next < to && r.IsName(next) && !r.IsAnyWord(next, kJoinWords)) {
        ref.reference = std::string(r.Text(r.tokens_[next]));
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
      inCondition = true;
    } else if (t.kind == TokenKind::Comma && !inCondition) {
      expectTable = true;
    }
  }
  return !tables.empty() && !expectTable;
}

}  // namespace

SelectShape AnalyzeSelect(std::string_view sql) {
  SelectShape shape;
  const Reading r(sql);
  const auto& tokens = r.tokens_;
  if (!r.IsWord(0, "SELECT")) return shape;
  size_t listStart = 1;
  if (r.IsWord(1, "ALL")) listStart = 2;
  size_t fromToken = 0, endToken = tokens.size();
  bool aggregate = false;
  for (size_t i = 1; i < tokens.size(); ++i) {
    if (r.IsAnyWord(i, kNotTraceable) && (tokens[i].depth == 0 || r.IsWord(i, "OVER"))) return shape;
    if (fromToken == 0 && r.IsAnyWord(i, kAggregates) && i + 1 < tokens.size() &&
        tokens[i + 1].kind == TokenKind::Open)
      aggregate = true;
    if (tokens[i].depth != 0) continue;
    if (fromToken == 0 && r.IsWord(i, "FROM")) {
      fromToken = i;
    } else if (fromToken != 0 && endToken == tokens.size() &&
               (r.IsAnyWord(i, kClauseEnd) || tokens[i].kind == TokenKind::Semicolon)) {
      endToken = i;
    }
  }
  if (fromToken == 0 || aggregate || listStart >= fromToken) return shape;
  const size_t listBegin = tokens[listStart].begin;
  const size_t fromBegin = fromToken + 1 < tokens.size() ? tokens[fromToken + 1].begin : sql.size();
  const size_t fromEnd = endToken < tokens.size() ? tokens[endToken].begin : sql.size();
  shape.selectList = sql.substr(listBegin, tokens[fromToken].begin - listBegin);
  shape.fromClause = sql.substr(fromBegin, fromEnd - std::min(fromBegin, fromEnd));
  size_t restEnd = sql.size();  // a closing ";" is no part of the query
  for (size_t i = endToken; i < tokens.size(); ++i)
    if (tokens[i].depth == 0 && tokens[i].kind == TokenKind::Semicolon) {
      restEnd = tokens[i].begin;
      break;
    }
  shape.rest = sql.substr(fromEnd, restEnd - fromEnd);
  shape.selectListHasParameters = r.HasParameter(listStart, fromToken);
  shape.fromClauseHasParameters = r.HasParameter(fromToken + 1, endToken);
  shape.traceable = ReadTables(r, fromToken + 1, endToken, shape.tables);
  return shape;
}

bool IsBareTableName(std::string_view text) {
  const Reading r(text);
  const auto& t = r.tokens_;
  if (t.size() == 1) return r.IsName(0) && !r.IsWord(0, "SELECT");
  return t.size() == 3 && r.IsName(0) && t[1].kind == TokenKind::Dot && r.IsName(2);
}

}  // namespace dao::detail

/*
 * Cuts SQL text into tokens in one forward pass, then finds closing parentheses and
 * comma-separated items among them. Tokenize reports no syntax errors: an unterminated literal or
 * comment runs to the end of the text, and a character it does not know becomes punctuation. The
 * two list functions work on token indexes, so a parenthesis or comma inside a string or quoted
 * name does not count.
 */
#include "platform/dao/sql_tokens.h"

#include <cctype>

#include "platform/dao/nocase.h"

namespace dao::detail {

// Quoted names are ruled out so that a column written [order] is not taken for the keyword ORDER.
bool Token::Is(std::string_view keyword) const {
  return kind == TokKind::Ident && !quoted && EqualsNoCase(text, keyword);
}

namespace {

// Bytes from 0x80 up count as letters, which keeps a UTF-8 name in one token.
bool IdentStart(unsigned char c) { return std::isalpha(c) || c == '_' || c >= 0x80; }
bool IdentPart(unsigned char c) { return std::isalnum(c) || c == '_' || c == '$' || c >= 0x80; }

}  // namespace

std::vector<Token> Tokenize(std::string_view sql) {
  std::vector<Token> out;
  size_t i = 0;
  const size_t n = sql.size();
  // Gives 0 past the end, which belongs to no character class, so the lookaheads and loops below
  // need no bounds checks.
  auto at = [&](size_t k) -> unsigned char { return k < n ? static_cast<unsigned char>(sql[k]) : 0; };
  while (i < n) {
    const unsigned char c = at(i);
    if (std::isspace(c)) { ++i; continue; }
    if (c == '-' && at(i + 1) == '-') {
      while (i < n && sql[i] != '\n') ++i;
      continue;
    }
    if (c == '/' && at(i + 1) == '*') {
      const size_t end = sql.find("*/", i + 2);
      i = end == std::string_view::npos ? n : end + 2;
      continue;
    }
    Token t{TokKind::Punct, {}, i, 0, false};
    if (c == '\'' || c == '"' || c == '`' || c == '[') {
      const char close = c == '[' ? ']' : static_cast<char>(c);
      size_t k = i + 1;
      std::string text;
      while (k < n) {
        if (sql[k] == close) {
          // A doubled quote stands for one: 'O''Brien' gives O'Brien. Brackets have no such escape
          // and end at the first "]".
          if (close != ']' && at(k + 1) == static_cast<unsigned char>(close)) { text += close; k += 2; continue; }
          break;
        }
        text += sql[k++];
      }
      t.kind = c == '\'' ? TokKind::String : TokKind::Ident;
      t.quoted = c != '\'';
      t.text = std::move(text);
      i = k < n ? k + 1 : n;
    } else if (std::isdigit(c) || (c == '.' && std::isdigit(at(i + 1)))) {
      size_t k = i;
      if (c == '0' && (at(i + 1) == 'x' || at(i + 1) == 'X')) {
        k += 2;
        while (std::isxdigit(at(k))) ++k;
      } else {
        while (std::isdigit(at(k)) || at(k) == '.') ++k;
        if (at(k) == 'e' || at(k) == 'E') {
          ++k;
          if (at(k) == '+' || at(k) == '-') ++k;
          while (std::isdigit(at(k))) ++k;
        }
      }
      t.kind = TokKind::Number;
      t.text = std::string(sql.substr(i, k - i));
      i = k;
    } else if (c == '?' || ((c == ':' || c == '@' || c == '$') && IdentStart(at(i + 1)))) {
      size_t k = i + 1;
      while (IdentPart(at(k))) ++k;
      t.kind = TokKind::Param;
      t.text = std::string(sql.substr(i, k - i));
      i = k;
    } else if (IdentStart(c)) {
      size_t k = i;
      while (IdentPart(at(k))) ++k;
      t.kind = TokKind::Ident;
      t.text = std::string(sql.substr(i, k - i));
      i = k;
    } else {
      // The first match wins, so "->>" must come before its prefix "->".
      static constexpr std::string_view kMulti[] = {"->>", "<=", ">=", "<>", "!=", "==", "||", "<<", ">>", "->"};
      size_t len = 1;
      for (auto m : kMulti)
        if (sql.substr(i, m.size()) == m) { len = m.size(); break; }
      t.text = std::string(sql.substr(i, len));
      i += len;
    }
    // Measured on the source, quotes included: 'O''Brien' has a text of 7 characters but a len of
    // 10.
    t.len = i - t.pos;
    out.push_back(std::move(t));
  }
  return out;
}

size_t MatchingParen(const std::vector<Token>& tokens, size_t open) {
  int depth = 0;
  for (size_t k = open; k < tokens.size(); ++k) {
    if (tokens[k].IsPunct("(")) ++depth;
    else if (tokens[k].IsPunct(")") && --depth == 0) return k;
  }
  return tokens.size();
}

std::vector<std::pair<size_t, size_t>> SplitParenList(const std::vector<Token>& tokens, size_t open) {
  std::vector<std::pair<size_t, size_t>> items;
  const size_t close = MatchingParen(tokens, open);
  size_t start = open + 1;
  int depth = 0;
  // Commas count only at depth 0: for "(a, f(b, c))" with open = 0 the items are [1, 2) and [3,
  // 9).
  for (size_t k = open + 1; k < close; ++k) {
    if (tokens[k].IsPunct("(")) ++depth;
    else if (tokens[k].IsPunct(")")) --depth;
    else if (depth == 0 && tokens[k].IsPunct(",")) {
      items.emplace_back(start, k);
      start = k + 1;
    }
  }
  // "()" gives no item, nor does the gap after a trailing comma.
  if (start < close) items.emplace_back(start, close);
  return items;
}

}  // namespace dao::detail

#pragma once
// A small SQLite tokenizer for the layer's own needs: reading table definitions back from their
// CREATE TABLE text (relation names, column constraints), telling what a statement changes
// (for the error numbers of foreign-key failures) and splitting statements for Execute without
// fail-on-error. Not for callers outside src/platform/dao.

#include <string>
#include <string_view>
#include <vector>

namespace dao::detail {

enum class TokKind { Ident, String, Number, Param, Punct };

struct Token {
  TokKind kind;
  std::string text;    // identifiers unquoted, strings unescaped, punctuation as written
  size_t pos = 0;      // offset of the token in the SQL text
  size_t len = 0;      // length of the token as written
  bool quoted = false; // identifier written in "", [] or ``

  // A bare (unquoted) identifier equal to the keyword, letter case ignored.
  bool Is(std::string_view keyword) const;
  bool IsPunct(std::string_view p) const { return kind == TokKind::Punct && text == p; }
};

// Tokens of the SQL text, comments and blanks left out.
std::vector<Token> Tokenize(std::string_view sql);

// Index of the token that closes the parenthesis opened at `open`, or tokens.size().
size_t MatchingParen(const std::vector<Token>& tokens, size_t open);

// The ranges [first, last) of the comma-separated items inside the parenthesis at `open`.
std::vector<std::pair<size_t, size_t>> SplitParenList(const std::vector<Token>& tokens, size_t open);

}  // namespace dao::detail

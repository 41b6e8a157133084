/*
 * Builds pieces of SQL text from names, values and numbers, and reads a lone column name back out
 * of an expression. No state is kept between calls. Enclose doubles quotes on the way out, and
 * ColumnOf relies on Tokenize to undo that on the way in.
 */
#include "platform/dao/sql_text.h"

#include "platform/dao/sql_tokens.h"

namespace dao {

std::string Enclose(std::string_view text, char quote) {
  std::string out(1, quote);
  for (char c : text) {
    if (c == quote) out += quote;
    out += c;
  }
  return out + quote;
}

std::string QuoteIdent(std::string_view name) { return Enclose(name, '`'); }

std::string BindInList(const std::vector<std::string>& names, Params& params) {
  std::string marks;
  for (const std::string& name : names) {
    marks += marks.empty() ? "?" : ", ?";
    params.emplace_back(name);
  }
  return marks;
}

std::string JsonNumberArray(const std::vector<long long>& numbers) {
  std::string json = "[";
  for (const long long number : numbers) {
    if (json.size() > 1) json += ',';
    json += std::to_string(number);
  }
  return json + "]";
}

std::string WriteValuesIn(const BoundSql& sql) {
  std::string text;
  size_t next = 0;
  for (char c : sql.text) {
    // Once the values run out, further marks stay as written: "a=? AND b=?" with the single value
    // 5 gives "a=5 AND b=?".
    if (c != '?' || next >= sql.params.size()) {
      text += c;
      continue;
    }
    const Value& value = sql.params[next++];
    // Tested first because ToText raises on Null; Empty is written as NULL too, not as ''.
    if (value.IsNullOrEmpty())
      text += "NULL";
    else if (value.Type() == ValueType::Text)
      text += Enclose(value.ToText(), '\'');
    else
      text += value.ToText();
  }
  return text;
}

std::optional<ColumnName> ColumnOf(std::string_view expression) {
  const auto tokens = detail::Tokenize(expression);
  if (tokens.size() == 1 && tokens[0].kind == detail::TokKind::Ident) return ColumnName{"", tokens[0].text};
  // Blanks leave no tokens, so "t . c" matches as well, while "s.t.c" makes five tokens and gives
  // nothing.
  if (tokens.size() == 3 && tokens[0].kind == detail::TokKind::Ident && tokens[1].IsPunct(".") &&
      tokens[2].kind == detail::TokKind::Ident)
    return ColumnName{tokens[0].text, tokens[2].text};
  return std::nullopt;
}

}  // namespace dao

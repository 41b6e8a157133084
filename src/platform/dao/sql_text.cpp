#include "platform/dao/sql_text.h"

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

}  // namespace dao

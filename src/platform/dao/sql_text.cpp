#include "platform/dao/sql_text.h"

namespace dao {

std::string QuoteIdent(std::string_view name) {
  std::string out = "`";
  for (char c : name) {
    if (c == '`') out += '`';
    out += c;
  }
  return out + "`";
}

std::string BindInList(const std::vector<std::string>& names, Params& params) {
  std::string marks;
  for (const std::string& name : names) {
    marks += marks.empty() ? "?" : ", ?";
    params.emplace_back(name);
  }
  return marks;
}

}  // namespace dao

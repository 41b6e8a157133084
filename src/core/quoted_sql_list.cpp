#include "core/quoted_sql_list.h"

#include "core/text_helpers.h"
#include "platform/dao/sql_text.h"

namespace ListUtils {

std::string BuildQuotedSqlList(std::span<const std::string> members, bool placeholderWhenEmpty, bool blankAfterComma) {
  if (members.empty()) return placeholderWhenEmpty ? "'XXXXXXXXXXXXXXXXX'" : "";
  const std::string_view separator = blankAfterComma ? ", " : ",";
  std::string list;
  for (const std::string& member : members) {
    if (!list.empty()) list += separator;
    list += dao::Enclose(member, '\'');
  }
  return list;
}

std::string BuildQuotedSqlList(const dao::KeyedCollection<std::string>& members, bool placeholderWhenEmpty,
                               bool blankAfterComma) {
  const std::vector<std::string> items = members.Items();
  return BuildQuotedSqlList(std::span<const std::string>(items), placeholderWhenEmpty, blankAfterComma);
}

std::vector<std::string> NamesOfQuotedSqlList(std::string_view list) {
  std::vector<std::string> names;
  size_t at = 0;
  while ((at = list.find('\'', at)) != std::string_view::npos) {
    std::string name;
    for (++at; at < list.size(); ++at) {
      if (list[at] != '\'') {
        name += list[at];
      } else if (at + 1 < list.size() && list[at + 1] == '\'') {
        name += '\'';
        ++at;
      } else {
        break;
      }
    }
    names.push_back(std::move(name));
    ++at;
  }
  return names;
}

}  // namespace ListUtils

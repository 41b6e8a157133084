/*
 * Joins names into the text of an SQL IN list. The overload for a keyed collection copies the
 * items out and leaves the joining to the span version.
 */
#include "core/quoted_sql_list.h"

#include "core/text_helpers.h"
#include "platform/dao/sql_text.h"

namespace ListUtils {

std::string BuildQuotedSqlList(std::span<const std::string> members, bool placeholderWhenEmpty, bool blankAfterComma) {
  if (members.empty()) return placeholderWhenEmpty ? "'XXXXXXXXXXXXXXXXX'" : "";
  const std::string_view separator = blankAfterComma ? ", " : ",";
  std::string list;
  for (const std::string& member : members) {
    // The list is empty only before the first member, since even an empty member adds its quotes.
    if (!list.empty()) list += separator;
    list += dao::Enclose(member, '\'');
  }
  return list;
}

std::string BuildQuotedSqlList(const dao::KeyedCollection<std::string>& members, bool placeholderWhenEmpty,
                               bool blankAfterComma) {
  // The span merely points into this vector, which must therefore outlive the call.
  const std::vector<std::string> items = members.Items();
  return BuildQuotedSqlList(std::span<const std::string>(items), placeholderWhenEmpty, blankAfterComma);
}

}  // namespace ListUtils

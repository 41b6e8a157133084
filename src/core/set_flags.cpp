#include "core/set_flags.h"

#include "core/text_helpers.h"

namespace ListUtils {

std::string GroupFlagsToSetNames(dao::Recordset& groups, std::string_view component, std::int32_t flags) {
  if (flags <= 0) {
    groups.FindFirst("Flag = " + std::to_string(flags));
    return groups.NoMatch() ? "" : modUtilities::TrimBlanks(groups.Get("Group").ToText());
  }
  std::string names;
  const std::string componentCondition = "(Component = " + modUtilities::Enclose(component, '\'') + ")";
  long long bit = 1;
  for (std::int32_t remaining = flags; remaining >= 1; remaining /= 2, bit *= 2) {
    if (remaining % 2 != 1) continue;
    groups.FindFirst(componentCondition + " AND (Flag = " + std::to_string(bit) + ")");
    if (groups.NoMatch()) continue;
    if (!names.empty()) names += ", ";
    names += modUtilities::TrimBlanks(groups.Get("Group").ToText());
  }
  return names;
}

}  // namespace ListUtils

namespace basGlob {

std::int32_t GetGroupFlag(dao::Recordset& groups, std::string_view component, std::string_view setName,
                          bool& notFound) {
  groups.FindFirst("Component = " + modUtilities::Enclose(component, '\'') +
                   " AND [Group] = " + modUtilities::Enclose(setName, '\''));
  notFound = groups.NoMatch();
  return notFound ? 0 : groups.Get("Flag").ToInt32();
}

}  // namespace basGlob

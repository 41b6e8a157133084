/*
 * Translates between set names and their bit flags by searching the caller's open recordset. Each
 * search moves that recordset's current record, so a caller cannot count on its position
 * afterwards.
 */
#include "core/set_flags.h"

#include "core/text_helpers.h"

namespace ListUtils {

std::string GroupFlagsToSetNames(dao::Recordset& groups, std::string_view component, std::int32_t flags) {
  if (flags <= 0) {
    // Zero and negative flags give the bit walk nothing to do, so the value is searched whole,
    // whatever the component.
    groups.FindFirst("Flag = ?", {dao::Value(flags)});
    return groups.NoMatch() ? "" : modUtilities::TrimBlanks(groups.Get("Group").ToText());
  }
  return JoinSetNamesOfBits(groups, component, flags, "Group", ", ");
}

std::string JoinSetNamesOfBits(dao::Recordset& groups, std::string_view component, std::int32_t flags,
                               std::string_view column, std::string_view separator) {
  std::string names;
  // Wider than the flags, because the doubling after bit 2^30 gives 2^31, which no longer fits 32
  // signed bits.
  long long bit = 1;
  // Flags of 5 take `remaining` through 5, 2, 1 and `bit` through 1, 2, 4, so the sets flagged 1
  // and 4 are looked up.
  for (std::int32_t remaining = flags; remaining >= 1; remaining /= 2, bit *= 2) {
    if (remaining % 2 != 1) continue;
    groups.FindFirst("(Component = ?) AND (Flag = ?)", {dao::Value(component), dao::Value(bit)});
    if (groups.NoMatch()) continue;
    if (!names.empty()) names += separator;
    names += modUtilities::TrimBlanks(groups.Get(column).ToText());
  }
  return names;
}

}  // namespace ListUtils

namespace basGlob {

std::int32_t GetGroupFlag(dao::Recordset& groups, std::string_view component, std::string_view setName,
                          bool& notFound) {
  groups.FindFirst("Component = ? AND [Group] = ?", {dao::Value(component), dao::Value(setName)});
  notFound = groups.NoMatch();
  return notFound ? 0 : groups.Get("Flag").ToInt32();
}

}  // namespace basGlob

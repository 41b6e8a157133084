#pragma once
// Set names and set flags of tblGROUPS, read from a recordset of tblGROUPS that the caller keeps
// open (a dynaset or snapshot with Component, [Group] and Flag).

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/dao/recordset.h"

namespace ListUtils {

// The names of the component's sets whose bits are on in `flags`, in ascending bit order, joined
// by ", ". Flags of 0 or less give the name of the first set of any component with exactly that
// flag, or "".
std::string GroupFlagsToSetNames(dao::Recordset& groups, std::string_view component, std::int32_t flags);

// The walk over the bits that every flags-to-names conversion shares: the names in `column` of the
// component's sets whose bits are on in the positive `flags`, in ascending bit order, each trimmed
// and joined by `separator`. A bit without a set adds nothing.
std::string JoinSetNamesOfBits(dao::Recordset& groups, std::string_view component, std::int32_t flags,
                               std::string_view column, std::string_view separator);

}  // namespace ListUtils

namespace basGlob {

// The Flag of the component's set; 0 with `notFound` true when there is no such set.
std::int32_t GetGroupFlag(dao::Recordset& groups, std::string_view component, std::string_view setName, bool& notFound);

}  // namespace basGlob

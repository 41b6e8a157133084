#pragma once
// The members of the user's sets that a data-dictionary sets section writes.

#include <functional>
#include <string_view>

#include "platform/dao/database.h"
#include "runs/dd_rows.h"

namespace runs {

// Hands `add` every member of every group that has a GAMSArgs, of the components the family writes
// for a real region or for the trade file (section region "_GLOBAL"): each item of the section's
// region whose set word in the scenario holds the group's flag. Ordered by component, flag, group
// and item. False when `add` asked to stop.
bool ForEachSetMember(dao::Database& db, std::string_view scenario, std::string_view sectionRegion, bool timesFamily,
                      bool flexTSLAware, const std::function<bool(const SetMemberRow&)>& add);

}  // namespace runs

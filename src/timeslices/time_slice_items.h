#pragma once
// The time slices of a region by set membership.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/dao/database.h"

namespace modNewTimeSlice {

// The time-slice items (component "W") of the region whose memberships in any scenario hold the
// set flag: its bit in a FlexTSLAware database (`flexTSLAware`, the model's flag), else exactly the flag.
std::vector<std::string> GetTimeSliceItemsInSet(dao::Database& db, const std::string& region, std::int32_t setFlag,
                                                bool flexTSLAware);

}  // namespace modNewTimeSlice

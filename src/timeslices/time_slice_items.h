#pragma once
// The time slices of a region by set membership, and the regions that hold a time slice.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/dao/database.h"

namespace modNewTimeSlice {

// The time-slice items (component "W") of the region whose memberships in any scenario hold the
// set flag: its bit in a FlexTSLAware database (`flexTSLAware`, the model's flag), else exactly the flag.
std::vector<std::string> GetTimeSliceItemsInSet(dao::Database& db, const std::string& region, std::int32_t setFlag,
                                                bool flexTSLAware);

// `region`, then the other real regions (neither _GLOBAL nor "-") whose time slice of that name this
// is, in region order: the regions an edit of the slice applies to when it is not kept to `region`.
std::vector<std::string> RegionsHoldingTimeSlice(dao::Database& db, const std::string& slice, const std::string& region);

}  // namespace modNewTimeSlice

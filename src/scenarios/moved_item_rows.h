#pragma once
// The data rows that go with an item moved from one scenario into another: every row that its
// removal from the origin scenario deletes, so that the move loses none.

#include <string_view>

#include "database/open_model.h"

namespace ListUtils {

// Copies into the destination every time-series and time-independent row of the source scenario
// that names the item-region (RowsNamingItemCondition: its own parameters, the rows of other items
// that name it, the import side of a trade link), with `newItem` at each position that names it
// and `newRegion` in the region column that the position is tied to; a stochastic item of _GLOBAL
// is renamed in position 6 and its rows keep their regions. The rows are written as the item
// copies write theirs (basGlob::WriteCopiedRows). A failure raises.
void CopyRowsNamingItem(const database::OpenModel& model, std::string_view source, std::string_view destination,
                        std::string_view item, std::string_view newItem, std::string_view region,
                        std::string_view newRegion);

}  // namespace ListUtils

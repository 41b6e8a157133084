#pragma once
// Set memberships belong to an item in its region, though tblSETS keeps them per scenario: after an
// import (or an item dialog's save) the other scenarios that hold the item are brought to the same
// GroupFlags, _DELETED and the library work scenario included. Rows are only changed, never added
// or removed; each statement changes all its rows or none.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dao/database.h"

namespace ui {
class Prompt;
}

namespace modNewImportExcel {

// Copies the GroupFlags of every item that `scenario` holds in the regions to the rows of the same
// region and item in every other scenario. Give one region, or none ("") and a list of regions.
// True when the copy ran; otherwise `failure` says why (a logic error, shown as a warning too, or
// the database's refusal), and nothing was changed.
bool UpdateGroupFlagsToMatchThoseInImportScenario(ui::Prompt& prompt, dao::Database& db, std::string_view scenario,
                                                  std::string_view region, const std::vector<std::string>* regions,
                                                  std::string& failure);

// Sets the GroupFlags of the item in the region in every scenario that holds it; False, after a
// warning, when the database refused.
bool UpdateItemGroupFlagsInAllScenarios(ui::Prompt& prompt, dao::Database& db, std::string_view item,
                                        std::string_view region, std::int32_t groupFlags);

}  // namespace modNewImportExcel

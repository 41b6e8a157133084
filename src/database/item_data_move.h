#pragma once
// Moving an item's data rows from one scenario to another (the removal of an item from a
// scenario moves them to _DELETED, where the cases that still use the item find them).

#include <cstdint>
#include <string_view>

#include "platform/dao/database.h"

namespace basGlob {

// Moves the tblTDATA rows of `item` in the source scenario and region whose parameter keeps items
// of `clusterCode` at index position `position` ("1" to "6"): each gets `newItem` at that
// position and the target scenario. All rows move or, when one cannot (a duplicate key), none.
void MoveItemTSDataToScenario(dao::Database& db, std::string_view position, std::int16_t clusterCode,
                              std::string_view sourceScenario, std::string_view targetScenario, std::string_view item,
                              std::string_view newItem, std::string_view region);

// The same on tblTIDDATA.
void MoveItemTIDDataToScenario(dao::Database& db, std::string_view position, std::int16_t clusterCode,
                               std::string_view sourceScenario, std::string_view targetScenario, std::string_view item,
                               std::string_view newItem, std::string_view region);

}  // namespace basGlob

#pragma once
// The capacity value of an item in a scenario: its tblTIDDATA row of the family's capacity
// parameter, written by the data grid's unit-conflict check and by the repair that follows a
// commodity's unit change.

#include <string_view>

#include "platform/dao/database.h"

namespace basGlob {

// Sets the value of the item's row of `capacityParameter` in the scenario, or adds the row (Region2
// and the other items "-", every other column the table's default) when the item has none there.
void SaveCapUnitValueInScenario(dao::Database& db, std::string_view capacityParameter, std::string_view scenario,
                                std::string_view item, std::string_view region, double value);

// Sets the value of the item's row of `capacityParameter` in the editable scenario, adding the row
// when `add` is true or the item has none. `value` must read as a number (else error 13).
void SaveCapacityUnitValue(dao::Database& db, std::string_view capacityParameter, std::string_view editScenario,
                           bool add, std::string_view item, std::string_view region, std::string_view value);

}  // namespace basGlob

#pragma once
// The capacity value of an item in the edited scenario (its tblTIDDATA row of the family's
// capacity parameter), written by the data grid's unit-conflict check.

#include <string_view>

namespace basGlob {

// Sets the value of the item's capacity row in core::State().EditScenarioName, adding the row
// when `add` is true or the item has none. `value` must read as a number (else error 13).
void SaveCapacityUnitValue(bool add, std::string_view item, std::string_view region, std::string_view value);

}  // namespace basGlob

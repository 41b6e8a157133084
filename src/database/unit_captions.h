#pragma once
// The unit of an item for a unit component and the unit caption of a parameter for display.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/dao/database.h"

namespace modUnits {

// The items of one data row: [1] to [6] hold Item1 to Item6 ("" where the row has none); [0]
// stands for the pseudo-item "_" under which the money units of each region are registered.
using UnitItemList = std::array<std::string, 7>;

struct ItemUnit {
  std::string UnitID;
  std::string UnitDesc;
};

// The unit of the item at `itemPosition` (0 to 6; 0 the pseudo-item, which it writes into
// items[0]) for the unit component in the region. Without an item or without a unit both texts
// are a braced placeholder naming what is missing. A position outside 0 to 6 raises 9.
ItemUnit GetItemUnit(dao::Database& db, std::string_view unitComponent, std::int32_t itemPosition,
                     UnitItemList& items, std::string_view region);

// The numerator unit's description, followed by "/" and the denominator unit's unless the
// denominator component is "-".
std::string GetParameterUnitCaption(dao::Database& db, std::string_view numeratorComponent,
                                    std::string_view denominatorComponent, std::int32_t numeratorPosition,
                                    std::int32_t denominatorPosition, UnitItemList& items, std::string_view region);

}  // namespace modUnits

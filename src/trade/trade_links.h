#pragma once
// Sets of trade links (TradeLinkKey texts) and of the names they hold.

#include <string_view>

#include "trade/trade_dialog_state.h"

namespace trade {

// Adds the name keyed by itself; a name already there (letter case ignored) is passed over.
void AddToNameSet(NameSet& names, std::string_view name);

// The links that trade the commodity under its one name: export and import commodity both equal
// it (exact comparison).
NameSet GetCurTradeLinksOfCommodity(const NameSet& links, std::string_view commodity);

// True when some link trades the commodity under its one name.
bool HasTradeMatrix(const NameSet& links, std::string_view commodity);

}  // namespace trade

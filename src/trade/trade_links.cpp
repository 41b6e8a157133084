/*
 * Selects links from sets of text keys by parsing each key back into its fields, so that
 * commodities are compared as whole names.
 */
#include "trade/trade_links.h"

#include <optional>
#include <string>

#include "trade/trade_records.h"

namespace trade {

void AddToNameSet(NameSet& names, std::string_view name) {
  if (!names.Contains(name)) names.Add(name, std::string(name));
}

NameSet GetCurTradeLinksOfCommodity(const NameSet& links, std::string_view commodity) {
  NameSet found;
  for (const auto& entry : links) {
    const std::optional<modTradeProcessTIMES::TradeLink> link = modTradeProcessTIMES::TradeLinkFromKey(entry.item);
    // Both ends must match: a link exporting COAL and importing HCOAL is left out for either name,
    // as is a key that does not parse.
    if (link && link->exportCommodity == commodity && link->importCommodity == commodity)
      AddToNameSet(found, entry.item);
  }
  return found;
}

bool HasTradeMatrix(const NameSet& links, std::string_view commodity) {
  return !GetCurTradeLinksOfCommodity(links, commodity).Empty();
}

}  // namespace trade

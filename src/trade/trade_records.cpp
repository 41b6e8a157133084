#include "trade/trade_records.h"

#include "core/text_helpers.h"

namespace modTradeProcessTIMES {

std::vector<std::string> SplitTradeLinkKey(std::string_view key) { return modUtilities::SplitAt(key, '!'); }

TidDataRow TopIreRow(std::string_view scenario, std::string_view process, const TradeLink& link) {
  TidDataRow row;
  row.scenario = scenario;
  row.region = link.exportRegion;
  row.region2 = link.importRegion;
  row.parameter = "TOP_IRE";
  row.items = {std::string(process), link.exportCommodity, "-", "-", "-", link.importCommodity};
  return row;
}

TidDataRow PrcActuntRow(std::string_view scenario, std::string_view process, std::string_view region,
                        std::string_view primaryCommodityGroup) {
  TidDataRow row;
  row.scenario = scenario;
  row.region = region;
  row.region2 = "-";
  row.parameter = "PRC_ACTUNT";
  row.items = {std::string(process), "-", std::string(primaryCommodityGroup), "-", "-", "-"};
  return row;
}

std::string TradeLinkKey(const TradeLink& link) {
  return link.exportRegion + "!" + link.importRegion + "!" + link.exportCommodity + "!" + link.importCommodity + "!";
}

std::optional<TradeLink> TradeLinkFromKey(std::string_view key) {
  const std::vector<std::string> parts = SplitTradeLinkKey(key);
  if (parts.size() != 5 || !parts[4].empty()) return std::nullopt;
  return TradeLink{parts[0], parts[1], parts[2], parts[3]};
}

}  // namespace modTradeProcessTIMES

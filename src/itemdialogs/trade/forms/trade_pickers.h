#pragma once
// The pick lists behind the trade tabs' pickers, a fresh one for each pick: frmSelectItems for
// "Add Comm..." and frmChoose for a commodity cell's "View Commodity Names and Descriptions".

#include "itemdialogs/trade/trade_commodity_tabs.h"
#include "platform/dao/database.h"
#include "trade/region_commodity_pick.h"

namespace tradeforms {

class SelectItemsPicker : public trade::TradedCommodityPicker {
 public:
  // Offers the commodities of `db`.
  explicit SelectItemsPicker(dao::Database& db) : db_(db) {}

  std::optional<std::vector<trade::TradedCommodity>> Pick(const std::string& caption,
                                                          const std::vector<std::string>& leaveOut,
                                                          const std::string& commodityType) override;

 private:
  dao::Database& db_;
};

class ChooseListChooser : public trade::RegionCommodityChooser {
 public:
  std::optional<std::string> Choose(const std::string& caption, const std::vector<std::string>& lines,
                                    int current) override;
};

}  // namespace tradeforms

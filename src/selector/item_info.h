#pragma once
// The "Sets?" command's texts: which item is current on the tab and the displayed sets of its
// component that it belongs to.

#include <cstdint>
#include <string>

#include "platform/dao/database.h"

namespace selector {

struct ItemInfoInputs {
  std::string component;  // the tab's letter
  std::string componentDescription;
  std::string item;
  std::string description;
  std::string region;
  std::string scenarioLabel = "Scenario: ";  // "Case: " in Results, where the rows carry a case
  std::string scenario;
  std::int32_t groupFlags = 0;
};

// True when the item's tblITEMS row in the region is of component "E".
bool IsCommodityItem(dao::Database& db, const std::string& region, const std::string& item);

// The refusal on the commodity-group tab for an item that is a commodity.
std::string CommodityNotGroupText(const std::string& item, const std::string& region);

// The item, its region and scenario (as the tab has them) and its displayed sets, lowest flag
// first; a flag word not above 0 is looked up whole.
std::string ItemSetsText(dao::Database& db, const ItemInfoInputs& in);

}  // namespace selector

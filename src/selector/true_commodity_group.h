#pragma once
// The item commands of the commodity-group tab act only on true commodity groups: items of
// component "D" whose set row in the scenario has GroupFlags exactly 3.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/dao/database.h"

namespace selector {

struct ItemComponentAndGroupFlags {
  std::string component;
  std::int64_t groupFlags = 0;
};

// The item's component and its GroupFlags in the scenario; nothing when the item-region has no
// tblITEMS row or no tblSETS row in that scenario.
std::optional<ItemComponentAndGroupFlags> GetItemComponentAndGroupFlags(dao::Database& db, const std::string& region,
                                                                        const std::string& item,
                                                                        const std::string& scenario);

bool IsTrueCommodityGroup(dao::Database& db, const std::string& region, const std::string& item,
                          const std::string& scenario);

// The refusal of Copy, Delete, Edit and Browse on anything else.
std::string BuildNotTrueCommodityGroupMessage(const std::string& region, const std::string& item);

}  // namespace selector

#pragma once
// The process dialog's Add picks commodities in a commodity picker (frmSelectItems) of its own.

#include "itemdialogs/process/commodity_grids.h"
#include "platform/dao/database.h"

namespace processes {

class SelectItemsPicker : public CommodityPicker {
 public:
  // Offers the commodities of `db`.
  explicit SelectItemsPicker(dao::Database& db) : db_(db) {}

  std::optional<std::vector<items::CommodityChoice>> Pick(const std::string& caption, const std::string& region,
                                                          const std::vector<std::string>& leaveOut) override;

 private:
  dao::Database& db_;
};

}  // namespace processes

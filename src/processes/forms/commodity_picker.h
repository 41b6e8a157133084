#pragma once
// The process dialog's Add picks commodities in the program's commodity picker (frmSelectItems).

#include "processes/commodity_grids.h"

namespace processes {

class SelectItemsPicker : public CommodityPicker {
 public:
  std::optional<std::vector<items::CommodityChoice>> Pick(const std::string& caption, const std::string& region,
                                                          const std::vector<std::string>& leaveOut) override;
};

}  // namespace processes

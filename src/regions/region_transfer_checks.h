#pragma once
// What a region data transfer checks before it writes anything: that the two databases hold the
// same period years (each time-series row is copied column by column) and that every item name the
// transfer copies fits the item-name width of the database written.

#include <optional>
#include <string>
#include <vector>

#include "platform/dao/database.h"
#include "regions/region_transfer_dialog.h"

namespace regions {

// The refusal of a transfer from `source` to `target`, or nullopt. `path` names the external file,
// `importMode` tells which of the two it is (the source when importing); `openPeriodColumns` are the
// open model's period columns.
std::optional<TransferMessage> RefusedTransfer(dao::Database& source, dao::Database& target,
                                               const std::vector<std::string>& openPeriodColumns,
                                               const std::string& sourceRegion, const std::string& path,
                                               bool importMode);

}  // namespace regions

#pragma once
// The items filter store kept whole: every filter (tblItemsFilters, component "1") is an item of
// component "1" in every region, declared in BASE.

#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"

namespace modItemsFilterManagement {

// Adds each filter's missing item (with the filter's description) and BASE set row in every region
// of tblRegions; rows already there are left as they are. False after its message.
bool OKUpdateTblItemsAndTblSetsForTechFilters(ui::Prompt& prompt, dao::Database& db);

}  // namespace modItemsFilterManagement

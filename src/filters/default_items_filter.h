#pragma once
// The default process items filter "_ALLPROC" ("All Processes"), which every rule-aware database holds.

#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"

namespace modItemsFilterManagement {

// When the model database lacks the filter's cell (region "-", row 1, column 3, included), adds in one
// transaction that cell ("PRC"), its tblItemsFilters row with the condition texts the cell gives (a
// row already there gets those texts), its item of component "1" in every region and the BASE
// memberships of those items. The texts name sets as the model's `newGroup` flag says. A failure is
// rolled back and reported; the caller goes on.
void AddDefaultTechItemsFiltersToDatabaseIfNotPresent(ui::Prompt& prompt, dao::Database& database, bool newGroup);

}  // namespace modItemsFilterManagement

#pragma once
// Emptying the reserved scenario _DELETED of what no case needs, and purging tblITEMS of items
// that nothing refers to. Each runs in a savepoint of its own: a failure is shown, undoes all of
// its work and gives false, so that a caller can undo its own in turn.

#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"

namespace ListUtils {

// Removes from _DELETED the item-regions that no case lists (but "-none-") or that another scenario
// declares again, never those of region "-": their set rows, comments, data rows and library map
// rows there, as DeleteItemFromScenario does. Then deletes the orphaned items.
bool EmptyDeletedScenario(ui::Prompt& prompt, dao::Database& db);

// Deletes the tblITEMS rows that no scenario declares and no case lists, but "-none-",
// "<ProcPCG>" and those of region "-". `deleted`, when given, receives how many went.
bool DeleteOrphanedItems(ui::Prompt& prompt, dao::Database& db, long long* deleted = nullptr);

}  // namespace ListUtils

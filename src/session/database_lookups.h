#pragma once
// The lookups loaded when a model database is opened: the settings cache, the component texts, the
// region collections and the time-slice relabel maps. Failures reach the caller.

#include "database/open_model.h"
#include "platform/prompt/prompt.h"

namespace basGlob {

// Empties the settings cache, reloads the component texts, the region collections (of the TIMES
// family or the other) and last the time-slice relabel maps.
void LoadDatabaseLookups(ui::Prompt& prompt, database::OpenModel& model, bool timesFamily);

// The settings cache becomes empty.
void ResetTblUniversalCache(database::OpenModel& model);

}  // namespace basGlob

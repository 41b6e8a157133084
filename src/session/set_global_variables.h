#pragma once
// The program-wide values derived from an opened model database: its capability flags, the
// family's set flags and constants, and the folders.

#include "core/settings.h"
#include "database/open_model.h"
#include "platform/prompt/prompt.h"

namespace basGlob {

// Reads the capability flags of the settings table, sets the family's set flags and constants,
// ensures the default process items filter of a rule-aware database and resolves the folders.
// A step that fails is reported and the next one runs. Needs the long-lived recordsets and the
// lookups loaded. The family is the settings'; the folders of the database become theirs.
void SetGlobalVariables(ui::Prompt& prompt, database::OpenModel& model, core::Settings& settings);

}  // namespace basGlob

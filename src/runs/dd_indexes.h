#pragma once
// The index that the data-dictionary queries read a scenario's rows of one region through, on both
// data tables: (ScenarioName, Region, Parameter). The templates have it; an older database gets it
// at open.

#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"

namespace modRunModelUtils {

inline constexpr const char* kScenarioRegionIndex = "ScenarioRegionParameter";

// Adds the index to tblTDATA and tblTIDDATA where it is missing. A failure is shown; the writers
// then read more slowly, but alike.
void AddDataDictionaryIndexes(ui::Prompt& prompt, dao::Database& db);

}  // namespace modRunModelUtils

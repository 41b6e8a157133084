#pragma once
// The index that the data-dictionary queries read a scenario's rows of one region through, on both
// data tables: (ScenarioName, Region, Parameter, Region2, Item1 .. Item6), so that each parameter's
// rows come in the order the files list them. The templates have it; an older database gets it at
// open, in place of its narrower form (ScenarioName, Region, Parameter).

#include <string>
#include <vector>

#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"

namespace modRunModelUtils {

inline constexpr const char* kScenarioRegionIndex = "ScenarioRegionParameter";
extern const std::vector<std::string> kScenarioRegionIndexFields;

// Adds the index to tblTDATA and tblTIDDATA where it is missing or narrower. A failure is shown; the writers
// then read more slowly, but alike.
void AddDataDictionaryIndexes(ui::Prompt& prompt, dao::Database& db);

}  // namespace modRunModelUtils

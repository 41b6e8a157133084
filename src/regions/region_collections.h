#pragma once
// The region collections of the open model, reloaded at every open and after any region
// is created, renamed or deleted, and the membership test that the imports and dialogs use.
//
// A region's kind (tblRegions.GroupFlags) is 3 for an internal region and any other value for an
// external one. Three rows are pseudo-regions: "-" holds the template rows copied into every new
// region and is never listed; "_GLOBAL" holds the global items and is neither internal nor
// external; "_LIBRARY" holds the library parent items and is internal.

#include <string_view>

namespace database {
struct OpenModel;
}

namespace modMultiRegion {

inline constexpr const char* kTemplateRegion = "-";
inline constexpr const char* kGlobalRegion = "_GLOBAL";
inline constexpr const char* kLibraryRegion = "_LIBRARY";

// Replaces the region collections by new ones from tblRegions, in region-name order, each region
// under its own name: every region but "-"; in the TIMES family the internal regions (kind 3,
// "_LIBRARY" included) and the external regions (the others but "_GLOBAL"); the other family
// (`timesFamily` false) leaves both empty. Records whether "_LIBRARY" exists. The names of the
// pseudo-regions are compared exactly. Failures reach the caller. The selected regions are left
// alone.
void LoadRegionCollections(database::OpenModel& model, bool timesFamily);

// True when the model has the region, letter case ignored; never for "-".
bool RegionExists(const database::OpenModel& model, std::string_view region);

}  // namespace modMultiRegion

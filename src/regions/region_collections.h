#pragma once
// The region collections of the program-wide record, reloaded at every open and after any region
// is created, renamed or deleted.

namespace modMultiRegion {

// Replaces the region collections by new ones from tblRegions, in region-name order, each region
// under its own name: every region but the template region "-"; in the TIMES family the internal
// regions (GroupFlags 3, the library region "_LIBRARY" included), the same without "_LIBRARY", and
// the external regions (the others but "_GLOBAL"). Records whether "_LIBRARY" exists. Failures
// reach the caller.
void LoadRegionCollections();

}  // namespace modMultiRegion

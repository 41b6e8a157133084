#pragma once
// The lookups loaded when a model database is opened: the settings cache, the component texts and
// the region collections. Failures reach the caller.

namespace basGlob {

// Empties the settings cache, reloads the component texts and then the region collections.
void LoadDatabaseLookups();

// The settings cache becomes empty.
void ResetTblUniversalCache();

}  // namespace basGlob

#pragma once
// The program-wide values derived from an opened model database: its capability flags, the
// family's set flags and constants, and the folders.

namespace basGlob {

// Reads the capability flags of the settings table, sets the family's set flags and constants,
// ensures the default process items filter of a rule-aware database and resolves the folders.
// A step that fails is reported and the next one runs. Needs the long-lived recordsets and the
// lookups loaded.
void SetGlobalVariables();

}  // namespace basGlob

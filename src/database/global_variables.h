#pragma once
// The capability flags, set flags and constants derived from an opened model database, and the
// small open-time steps that go with them.

namespace basGlob {

// Reads the capability flags of the settings table, sets the family's set flags and constants,
// ensures the default process items filter of a rule-aware database and resolves the folders.
// A step that fails is reported and the next one runs. Needs the long-lived recordsets and the
// lookups loaded.
void SetGlobalVariables();

// Other family only: the set flags of DMD, PRC, SRCENCP, LTH, ELC, SEP_IMP and SEP_EXP. At the
// first set missing from tblGROUPS its flag becomes 0, the later ones keep theirs, and the
// database is reported as corrupted.
void SetTechnologyAndCommodityFlags();

// Re-arms every unit-conflict warning of the database.
void UpdateDatabaseDMDandPRC_CommUnits();

// True when the database has the five library-region tables; sets LibraryRegionDatabase to the
// result and clears the related-case-batch and derived-emission switches. A failure is reported,
// gives False and leaves the flags as they were.
bool IsLibraryRegionDatabaseAndSetGlobalBooleans();

}  // namespace basGlob

#pragma once
// Flags derived from an opened model database, and the small open-time steps that go with them.

#include "database/open_model.h"
#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"

namespace basGlob {

// Other family only: the set flags of DMD, PRC, SRCENCP, LTH, ELC, SEP_IMP and SEP_EXP. At the
// first set missing from tblGROUPS its flag becomes 0, the later ones keep theirs, and the
// database is reported as corrupted.
void SetTechnologyAndCommodityFlags(ui::Prompt& prompt, database::OpenModel& model);

// The TIMES family: the set flags of DMD, PRC, LTH and ELC, which the units of imported items go
// by; a set missing from tblGROUPS leaves its flag 0, and so do the other sets' flags.
void SetUnitKindSetFlags(database::OpenModel& model);

// Re-arms every unit-conflict warning of the database.
void UpdateDatabaseDMDandPRC_CommUnits(ui::Prompt& prompt, dao::Database& database);

// True when the model's database has the five library-region tables; sets the model's
// LibraryRegionDatabase to the result and clears its related-case-batch and derived-emission
// switches. A failure is reported, gives False and leaves the flags as they were.
bool IsLibraryRegionDatabaseAndSetGlobalBooleans(ui::Prompt& prompt, database::OpenModel& model);

}  // namespace basGlob

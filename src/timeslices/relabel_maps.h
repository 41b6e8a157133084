#pragma once
// The time-slice relabel maps of a model (database::RelabelMaps), read from the optional table
// tblMapTimeSlice.

#include "database/open_model.h"
#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"

namespace modRelabelTimeSlices {

// With tblMapTimeSlice: both maps are made anew from its rows in their stored order and the result
// is true. A row with a Null name, or whose GAMS or user name is
// already mapped (letter case ignored), is skipped; the skipped rows are told in one warning. No
// table: false, the maps left as they were. Failures to read the table reach the caller.
bool LoadTimeSliceRelabelMaps(ui::Prompt& prompt, dao::Database& db, database::RelabelMaps& maps);

}  // namespace modRelabelTimeSlices

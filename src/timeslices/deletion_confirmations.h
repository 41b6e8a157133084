#pragma once
// What the Delete command of the TimeSlice tab of a TIMES database hands its selection to: the
// confirmation and deletion of the selected time slices.

#include <string>

#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"
#include "timeslices/time_slice_deletion.h"

namespace modNewTimeSliceTIMES {

// Per region, and, where every region holds the same time slices, in every region: the question
// (or the refusal when only _GLOBAL or only Annual time slices are selected), then the deletion of
// the selected time slices but those of _GLOBAL and ANNUAL with every row naming them, the clean-up
// of _GLOBAL (per region) and the renumbering of the global orders, in one savepoint. True when
// the user confirmed and all of it was done; false after a refusal, Cancel, or a failed step,
// which has shown its message and left every table as it was.
bool ConfirmAndDeleteTimeSliceItemsTIMES(ui::Prompt& prompt, dao::Database& db, const TimeSliceSelection& selection);
bool ConfirmAndDeleteTimeSliceItemsTIMESRegIndependent(ui::Prompt& prompt, dao::Database& db,
                                                       const TimeSliceSelection& selection);

}  // namespace modNewTimeSliceTIMES

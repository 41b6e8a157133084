#pragma once
// What the Delete command of the TimeSlice tab and the other family's restore command hand their
// selection to: the confirmation and deletion of the selected time slices, and the restore of
// missing season-time-of-day slices. Not built yet: each answers false and changes nothing.

#include <string>

#include "platform/dao/database.h"
#include "timeslices/time_slice_deletion.h"

namespace modNewTimeSliceTIMES {

// Per region, and, where every region holds the same time slices, in every region: true when the
// user confirmed and the time slices were deleted.
bool ConfirmAndDeleteTimeSliceItemsTIMES(dao::Database& db, const TimeSliceSelection& selection);
bool ConfirmAndDeleteTimeSliceItemsTIMESRegIndependent(dao::Database& db, const TimeSliceSelection& selection);

}  // namespace modNewTimeSliceTIMES

namespace modNewTimeSlice {

// The other family's deletion, with the dependent season-time-of-day slices.
bool ConfirmAndDeleteTimeSliceItems(dao::Database& db, const modNewTimeSliceTIMES::TimeSliceSelection& selection);
// Adds the missing season-time-of-day slices in every region (`region` "-"): true with their
// names, each in single quotes, joined by ", "; false when none was missing.
bool MissingZYItemsToRestore(dao::Database& db, const std::string& region, std::string& restored);

}  // namespace modNewTimeSlice

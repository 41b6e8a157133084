#pragma once
// What the Delete command hands on to the time slices' own deletion.

#include <functional>
#include <string>

#include "items/command_subject.h"
#include "platform/dao/database.h"
#include "timeslices/time_slice_deletion.h"

namespace items {

class DeletionTab;

// Confirms and deletes the selected time slices, region by region: true when they were deleted.
using TimeSliceDeletion =
    std::function<bool(dao::Database& db, const modNewTimeSliceTIMES::TimeSliceSelection& selection)>;

// The selected time slices of a TIMES database (BASE edited), in Edit Data only: per region, or in
// every region where every region holds the same time slices. After a deletion, in one transaction
// with the edited scenario's stamp, the tab's list is rebuilt.
void DeleteTimeSliceItemsTIMES(const CommandSubject& subject, DeletionTab& tab);
// The same with another confirmation and deletion.
void DeleteTimeSliceItemsTIMES(const CommandSubject& subject, DeletionTab& tab,
                               const TimeSliceDeletion& confirmAndDelete);
// The other family's: with their season-time-of-day slices.
void DeleteTimeSliceItems(const CommandSubject& subject, DeletionTab& tab);
void DeleteTimeSliceItems(const CommandSubject& subject, DeletionTab& tab, const TimeSliceDeletion& confirmAndDelete);

}  // namespace items

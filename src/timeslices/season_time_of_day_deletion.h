#pragma once
// Deleting time slices of the other model family: in every region at once, with every row naming
// them, and a Season's or Time of Day's Season-Time of Day slices with it, after one summary.

#include <string>
#include <vector>

#include "database/open_model.h"
#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"
#include "timeslices/time_slice_deletion.h"

namespace modNewTimeSlice {

// What the selection holds, by set (a time slice counts in each set it belongs to).
struct ZYDeletionCounts {
  int seasonTimeOfDay = 0;
  int season = 0;
  int timeOfDay = 0;
  int ybas = 0;
  int ynite = 0;
  std::string ybasName;   // the last YBAS slice by name
  std::string yniteName;  // the last YNITE slice by name
};

// The deletion of a selection: the selected Seasons, Times of Day and Season-Time of Day slices,
// then the Season-Time of Day slices of the selected Seasons and Times of Day.
struct ZYDeletion {
  ZYDeletionCounts counts;
  std::vector<std::string> timeSlices;
};

// The summary, line by line.
std::string TimeSliceDeletionText(const ZYDeletionCounts& counts);
// The selected time slices of the three sets, counted; and the generated slices that go with the
// Seasons and Times of Day, paired with the Times of Day and Seasons of region "-". Failures reach
// the caller.
ZYDeletion PrepareDeleteOfTimeSliceItems(ui::Prompt& prompt, const database::OpenModel& model,
                                         const modNewTimeSliceTIMES::TimeSliceSelection& selection);
// Every Season S with every Time of Day T of the two comma lists, as S-T; none when either list is
// empty.
std::vector<std::string> BuildZYWhereClause(const std::string& seasons, const std::string& timesOfDay);
// The time slices' rows in every row of tblRegions: data, comments and results by Item4, set, case
// and item rows by Item, in one savepoint. False after the warning, with every table as it was.
bool CarryOutDeleteOfTimeSliceItemsRegIndependent(ui::Prompt& prompt, dao::Database& db,
                                                  const std::vector<std::string>& timeSlices);

// The Delete command's confirmation and deletion: a selection without a Season, Time of Day or
// Season-Time of Day slice is refused before any question. True when the user confirmed and the
// time slices were deleted; false after a refusal, Cancel or a failure.
bool ConfirmAndDeleteTimeSliceItems(ui::Prompt& prompt, const database::OpenModel& model,
                                    const modNewTimeSliceTIMES::TimeSliceSelection& selection);

}  // namespace modNewTimeSlice

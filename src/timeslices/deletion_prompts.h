#pragma once
// The question the Delete command of the TimeSlice tab asks before time slices are deleted: the
// selected time slices counted by level from their BASE memberships (_GLOBAL never counted), the
// refusals when only _GLOBAL or only Annual time slices are selected, and the warnings.

#include <string>
#include <vector>

#include "platform/dao/database.h"
#include "timeslices/time_slice_deletion.h"

namespace modNewTimeSliceTIMES {

// The selected (region, time slice) pairs outside _GLOBAL, by level; other GroupFlags count under
// no level.
struct TimeSliceLevelCounts {
  long annual = 0;
  long seasonal = 0;
  long weekly = 0;
  long dayNight = 0;
};

struct TimeSliceDeletionPrompt {
  std::string text;
  bool onlyGlobal = false;  // nothing selected outside _GLOBAL
  bool onlyAnnual = false;  // nothing but Annual time slices (per region)
  // In every region: the distinct names that may be deleted (not Annual), empty when none may.
  std::vector<std::string> names;
};

// "You have selected only _GLOBAL Region TimeSlices ...".
std::string OnlyGlobalTimeSlicesText();
// The counts, the notice of the data and results that go, the warning for Seasonal and Weekly
// time slices and the question; or the refusal when only Annual time slices are counted.
std::string TimeSliceDeletionText(const TimeSliceLevelCounts& counts, bool inAllRegions);

// Per region: a time slice selected in two regions counts twice.
TimeSliceDeletionPrompt BuildTimeSliceDeletionPrompt(dao::Database& db, const TimeSliceSelection& selection);
// In every region: each distinct (name, GroupFlags) counts once.
TimeSliceDeletionPrompt BuildTimeSliceDeletionPromptRegIndependent(dao::Database& db,
                                                                   const TimeSliceSelection& selection);

// The selection without its _GLOBAL pairs and without ANNUAL, letter case ignored: what the user
// may delete.
TimeSliceSelection DeletableTimeSlices(const TimeSliceSelection& selection);

}  // namespace modNewTimeSliceTIMES

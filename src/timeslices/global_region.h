#pragma once
// The pseudo-region _GLOBAL holds the union of the real regions' time slices (every region but
// _GLOBAL and "-") with the global order rows of the three lower levels; with
// SameTimeSlicesInEveryRegion, region "-" holds a copy of them with their year fraction and parent
// rows, from which new regions are filled. These procedures bring both up to date.

#include <string>
#include <vector>

#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"

namespace modNewTimeSliceTIMES {

// True when every time-slice name has one level in all real regions (external ones too) that hold
// it. Otherwise `message` gets "<count> TimeSlice Names occur at different TimeSlice Levels in
// different Regions.", a line break and "These TimeSlice Names are: <names>"; a failure gives the
// error's text there. Given a log, the check writes its heading and its result into it, line by
// line.
bool CheckTSNameAtSameLevelInEveryRegion(dao::Database& db, std::string& message,
                                         std::vector<std::string>* log = nullptr);

// Deletes from _GLOBAL and "-" every time slice that no real region holds, with every row naming
// it (the per-region deletion). Items of other components of those names stay. False after a
// warning.
bool DeleteSuperfluousGlobalRegionTimeSlices(ui::Prompt& prompt, dao::Database& db);

// Adds or refreshes in _GLOBAL (and, with sameTimeSlicesInEveryRegion, the model's flag, in "-")
// every time slice of the real regions: item, BASE set row and, below Annual, an order row (a new
// one, or one without a value, at 9999: after every placed time slice). In "-" also its year fraction
// (emptied; 1 for ANNUAL) and its one parent, read from the real regions (no row when they give
// none; in the other family, `timesFamily` false, the parent is empty). Rows of one level come by name, then
// description, so that the last description wins. Never renumbers, never deletes but the other parents of a time slice
// of "-". False after a warning.
bool GenerateGlobalRegionTimeSlicesFromRegionTimeSlices(ui::Prompt& prompt, dao::Database& db, bool timesFamily,
                                                        bool sameTimeSlicesInEveryRegion);

// The clean-up, then the generation, in one transaction (a savepoint inside the caller's): a
// failure rolls both back after its warning and gives false.
bool RebuildGlobalRegionTimeSlices(ui::Prompt& prompt, dao::Database& db, bool timesFamily,
                                   bool sameTimeSlicesInEveryRegion);

}  // namespace modNewTimeSliceTIMES

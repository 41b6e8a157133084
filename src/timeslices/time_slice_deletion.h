#pragma once
// Deleting time slices with every row that names them, and renaming a time slice in the data.
//
// Per region: the selection pairs regions with time-slice names; a data, comment or results row
// goes when one of its item positions names a selected time slice of the region that the
// parameter's definition ties to that position (Component<n>RegionNum 1: Region, 2: Region2).
// In every region (a database with SameTimeSlicesInEveryRegion): the names go wherever a position
// that the parameter's definition gives to time slices (component W) holds them, and the set, case
// and item rows go for the time-slice items of those names only.
//
// Nine tables are worked in this order: tblTDataComments, tblTDATA, tblTIDDataComments,
// tblTIDDATA, tblTRESULTS, tblTIDRESULTS, tblSETS, tblCasesItems, tblITEMS; rows of every scenario
// and case go. Each call runs in one savepoint: a failing table shows its step's message, every
// table is rolled back, and the call gives false.

#include <string>
#include <vector>

#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"

namespace modNewTimeSliceTIMES {

// Time slices of one region.
struct RegionTimeSlices {
  std::string region;
  std::vector<std::string> timeSlices;
};
using TimeSliceSelection = std::vector<RegionTimeSlices>;

bool CarryOutDeleteOfTimeSliceItemsTIMES(ui::Prompt& prompt, dao::Database& db, const TimeSliceSelection& selection);
bool CarryOutDeleteOfTimeSliceItemsTIMESRegIndependent(ui::Prompt& prompt, dao::Database& db,
                                                       const std::vector<std::string>& timeSlices);

// Gives the time slice its new name in every position of tblTDATA, tblTIDDATA, tblTRESULTS and
// tblTIDRESULTS that the parameter's definition gives to time slices, in every region (_GLOBAL and
// "-" too), scenario and case, and then in the cases' item rows (tblCasesItems) of every region
// where it is a time slice, so that the Results lists still show it; comments follow their rows.
// Nothing for the same name (exactly). A row whose new key exists already keeps the old name; such
// data rows are told in one warning, a line per table. One savepoint; false after the failing
// table's message.
bool RenameTimeSliceItemsTIMESRegIndependent(ui::Prompt& prompt, dao::Database& db, const std::string& oldName,
                                             const std::string& newName);

}  // namespace modNewTimeSliceTIMES

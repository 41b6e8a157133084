#pragma once
// The time-slice relabel maps: the optional table tblMapTimeSlice pairs the time-slice names the
// user sees (UserTimeSlice) with those used towards GAMS (GamsTimeSlice).

#include <string>

#include "platform/dao/database.h"
#include "platform/dao/keyed_collection.h"

namespace modRelabelTimeSlices {

// The maps of the open database, read by nothing yet: user names by GAMS name, GAMS names by user
// name; `loaded` tells that the database has the table.
struct RelabelMaps {
  dao::KeyedCollection<std::string> gamsToUser;
  dao::KeyedCollection<std::string> userToGams;
  bool loaded = false;
};
RelabelMaps& TimeSliceRelabelMaps();

// With tblMapTimeSlice: both maps are made anew from its rows in their stored order and the result
// is true. A row with a Null name, or whose GAMS or user name is
// already mapped (letter case ignored), is skipped; the skipped rows are told in one warning. No
// table: false, the maps left as they were. Failures to read the table reach the caller.
bool LoadTimeSliceRelabelMaps(dao::Database& db);

}  // namespace modRelabelTimeSlices

#pragma once
// The global order of the time slices, which GAMS takes from the members of the set ALL_TS: per
// level, the positions kept as order rows of the pseudo-region _GLOBAL in BASE (parameters
// TS_ORD_SEASON, TS_ORD_WEEKLY and TS_ORD_DAYNITE, the slice in Item5, the position as Value), read
// as ordered lists, saved back from them, and written as the file <run>_TS.DDS.

#include <string>
#include <vector>

#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"

namespace modRunModelUtils {

// The slices of the level in order: by position, equal positions by name (a slice not yet
// renumbered holds 9999 and comes last). Empty, after a warning, for any other parameter name; a
// failure is shown and gives the list as far as it was read.
std::vector<std::string> BuildOrderedTimeSliceCollection(ui::Prompt& prompt, dao::Database& db,
                                                         const std::string& parameter);

// Gives each slice of the list its position in the list, 1, 2, ...; a slice without an order row
// gets none but uses up its position. False for an empty list, after a warning for any other
// parameter name, and after the failure's warning, the level then being left as it was.
bool SaveOrderedTimeSliceCollection(ui::Prompt& prompt, dao::Database& db, const std::vector<std::string>& timeSlices,
                                    const std::string& parameter);

// Writes the file: "SET ALL_TS /", 'ANNUAL', the Seasonal, Weekly and Day-Night slices each level
// in its order, "/;". The run name is not used. False after the failure's warning; the file is then
// not put in place.
bool CreateTIMES_ALL_TS_DDSFile(ui::Prompt& prompt, dao::Database& db, const std::string& path,
                                const std::string& runName);

}  // namespace modRunModelUtils

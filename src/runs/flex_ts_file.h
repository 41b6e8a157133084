#pragma once
// The other family's time-slice file of a region, <run>_TS_<region>.DDS, written when the
// database's time-slice levels are flexible: the region's time-slice sets with their BASE members,
// the night and base slices as GAMS settings, and the sets that split each season-time-of-day slice
// into its season and time of day.

#include <string>

#include "runs/dd_context.h"
#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"

namespace modRunModelUtils {

// A set without a member, or a region without season-time-of-day slices, is reported and the file
// still completed. False after the failure's warning; the file is then not put in place. The run
// name is not used.
bool CreateFlexTSDDSFile(ui::Prompt& prompt, dao::Database& db, const runs::DdContext& context,
                         const std::string& path, const std::string& runName, const std::string& region);

}  // namespace modRunModelUtils

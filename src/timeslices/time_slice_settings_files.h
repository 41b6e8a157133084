#pragma once
// The time-slice settings files of the work folder, <database>_TS_<region>.IMP, as the export
// dialog proposes and lists them.

#include <string>
#include <vector>

namespace timeslices {

// "<database file's name up to its first dot>_TS_<region>.IMP"; empty without a region.
std::string ProposedTimeSliceSettingsFile(const std::string& databasePath, const std::string& region);
// The names of the folder's files matching *_TS_*.IMP, letter case ignored, in name order.
std::vector<std::string> TimeSliceSettingsFiles(const std::string& folder);
// What a click on a listed file tells.
std::string TimeSliceSettingsFilesNote();

}  // namespace timeslices

/*
 * Builds and finds settings file names by the pattern <database>_TS_<region>.IMP, without opening
 * a file.
 */
#include "timeslices/time_slice_settings_files.h"

#include "platform/folders/paths.h"

namespace timeslices {

std::string ProposedTimeSliceSettingsFile(const std::string& databasePath, const std::string& region) {
  if (region.empty()) return {};
  // Model.v2.db with region NORTH gives Model_TS_NORTH.IMP.
  return folders::GetFileBaseNameToFirstDot(databasePath) + "_TS_" + region + ".IMP";
}

std::vector<std::string> TimeSliceSettingsFiles(const std::string& folder) {
  // The pattern leaves the part before _TS_ open, so files of other databases in the folder are
  // listed too.
  return folders::MatchingFileNames(folders::JoinPath(folder, "*_TS_*.IMP"));
}

std::string TimeSliceSettingsFilesNote() {
  return "This is a read-only display of TimeSliceSettings Files in the ZORVEL Work Folder.\r\n\r\n"
         "The name given to a TimeSliceSettings File is always of the form <DatabaseName>_TS_<Region>.IMP.";
}

}  // namespace timeslices

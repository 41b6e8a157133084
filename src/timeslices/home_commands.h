#pragma once
// The time-slice check that the main window starts.

#include <string>

#include "database/open_model.h"

namespace modNewTimeSliceTIMES {

// Runs the integrity checks on the model, writes their log whole to TimeSliceIntegrityCheck.log in
// the work folder (a folder name under the program folder) and asks whether to open it in the text
// editor. A failure to read the database or to write the log is told as this command's unexpected
// error; an older log then stays as it was.
void CheckTimeSliceIntegrity(const database::OpenModel& model, const std::string& workFolder);

}  // namespace modNewTimeSliceTIMES

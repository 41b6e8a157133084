#pragma once
// The time-slice check that the main window starts.

namespace modNewTimeSliceTIMES {

// Runs the integrity checks, writes their log whole to TimeSliceIntegrityCheck.log in the work
// folder and asks whether to open it in the text editor. A failure to read the database or to
// write the log is told as this command's unexpected error; an older log then stays as it was.
void CheckTimeSliceIntegrity();

}  // namespace modNewTimeSliceTIMES

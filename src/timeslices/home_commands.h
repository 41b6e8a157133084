#pragma once
// The time-slice check that the main window starts.

#include "core/settings.h"
#include "database/open_model.h"
#include "platform/prompt/prompt.h"

namespace launcher {
class Launcher;
}

namespace modNewTimeSliceTIMES {

// Runs the integrity checks on the model, writes their log whole to TimeSliceIntegrityCheck.log in
// the work folder of `settings` and asks whether to open it in their text editor, which `launcher` starts. A failure to
// read the database or to write the log is told as this command's unexpected error; an older log then stays as it was.
void CheckTimeSliceIntegrity(ui::Prompt& prompt, launcher::Launcher& launcher, const database::OpenModel& model,
                             const core::Settings& settings);

}  // namespace modNewTimeSliceTIMES

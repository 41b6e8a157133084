#pragma once
// The questions put when the user wants to stop a run or a batch that is watched (the buttons then
// read "Stop Run"). A run started in a terminal window is stopped there by the user with Ctrl-C;
// a run started without one is interrupted by the program when the user says Yes.

#include "platform/prompt/prompt.h"

namespace runs {

class RunWatcher;

// Asks whether to stop the run that the watcher watches, No the default. Yes interrupts a run
// without a terminal window (its process group, as the run state keeps it) and switches the
// watcher off; true then.
bool AskToStopWatchedRun(ui::Prompt& prompt, RunWatcher& watcher);
// The same for the batch of the batch run dialog, whose master script leads the process group.
bool AskToStopWatchedBatch(ui::Prompt& prompt, RunWatcher& watcher);

}  // namespace runs

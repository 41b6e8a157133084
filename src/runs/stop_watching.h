#pragma once
// The question put when Run Model or Batch Run is chosen while a run is watched (the buttons then
// read "Stop Run"). A run started in a terminal window is stopped there by the user with Ctrl-C;
// a run started without one is interrupted by the program when the user says Yes.

namespace runs {

// Asks whether to stop the run that is watched, No the default. Yes interrupts a run without a
// terminal window (its process group, as the run state keeps it) and stops watching; true then.
bool AskToStopWatchedRun();

}  // namespace runs

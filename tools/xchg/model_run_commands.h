#pragma once
// The driver's commands for a model run without the window:
// - `new-scenario NAME [--description TEXT]`: the scenario dialog's OK for a new scenario;
// - `run-files RUN --scenarios BASE[,S...] [--regions A,B] [--milestones default]`: what the run
//   dialog's OK does with "Generate Files, Do Not Run" ticked, for a new case RUN;
// - `import-results RUN [FILE]`: the results import of the run watcher for case RUN.

namespace xchg {

void RegisterModelRunCommands();

}  // namespace xchg

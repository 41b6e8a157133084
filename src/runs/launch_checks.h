#pragma once
// The run dialog's input as the launch tests it before anything is written (run name, milestone
// years, regions, scenario names, stochastic data, placeholder rows, restart file, existing cases),
// with the run's names that follow from it.

#include <optional>
#include <string>
#include <vector>

#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"
#include "runs/run_dialog_state.h"

namespace runs {

class RunDialogPort;

struct LaunchInput {
  std::vector<std::string> scenarioNames;  // in run order
  bool stochastic = false;
  std::string runName;                     // the name the run files carry: the stem of a stochastic run
  std::vector<std::string> caseNames;      // the run's cases
  std::vector<std::string> overwritten;    // stored cases the user agreed to overwrite
};

// Every test and question before the case is written; nothing, after the message and the dialog's
// reaction, when the launch stops there. A failure to read the states of world raises.
std::optional<LaunchInput> CheckLaunchInput(ui::Prompt& prompt, dao::Database& db, bool timesFamily,
                                            const RunDialogState& state, RunDialogPort& dialog);

// With a default or user-specified restart file chosen: the file must be named and exist; for a
// user-specified one the file dialog then opens.
bool RestartFileIsValid(ui::Prompt& prompt, const RunDialogState& state, RunDialogPort& dialog);

}  // namespace runs

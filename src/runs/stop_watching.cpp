#include "runs/stop_watching.h"

#include <string>

#include "platform/launcher/run_starter.h"
#include "platform/prompt/prompt.h"
#include "runs/run_state.h"
#include "runs/run_watcher.h"

namespace runs {

bool AskToStopWatchedRun() {
  const RunState& run = CurrentRunState();
  const std::string how =
      run.RunInTerminal
          ? "To stop the GAMS job that is currently running, you first need to enter Ctrl-C in the terminal window "
            "where the GAMS run is occurring. When the GAMS run has stopped, click on the 'Yes' button."
          : "To stop the GAMS job that is currently running, ZORVEL will interrupt it, as Ctrl-C would.";
  const ui::Answer answer =
      ui::CurrentPrompt().Say(how + "\r\n\r\nAre you sure that you wish to stop the GAMS job that is currently running?",
                              ui::Buttons::YesNo, ui::Icon::Question, {}, 2);
  if (answer != ui::Answer::Yes) return false;
  if (!run.RunInTerminal) launcher::InterruptRunGroup(run.RunProcessGroup);
  CurrentRunWatcher().SetPollingGams(false);
  return true;
}

}  // namespace runs

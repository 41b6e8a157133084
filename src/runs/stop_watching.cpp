/*
 * Asks the user to confirm stopping a watched run or batch and, on Yes, stops the watching. The
 * two public functions differ in the wording they build from the watcher's state; both hand it to
 * AskToStop, which puts the question and acts on the answer. Any answer but Yes leaves the run and
 * the watcher as they were.
 */
#include "runs/stop_watching.h"

#include <string>

#include "platform/launcher/run_starter.h"
#include "platform/prompt/prompt.h"
#include "runs/run_state.h"
#include "runs/run_watcher.h"

namespace runs {

namespace {

// `how` tells how the work is stopped; the question follows it.
bool AskToStop(ui::Prompt& prompt, RunWatcher& watcher, const std::string& how, const std::string& question,
               const std::string& title) {
  const RunState& run = watcher.State();
  const ui::Answer answer = prompt.Say(how + "\r\n\r\n" + question, ui::Buttons::YesNo, ui::Icon::Question, title, 2);
  if (answer != ui::Answer::Yes) return false;
  // A run in a terminal window gets no interrupt from here: the text has told the user to stop it
  // with Ctrl-C before clicking Yes, so Yes then just ends the polling.
  if (!run.RunInTerminal) launcher::InterruptRunGroup(run.RunProcessGroup);
  watcher.SetPollingGams(false);
  return true;
}

}  // namespace

bool AskToStopWatchedRun(ui::Prompt& prompt, RunWatcher& watcher) {
  const std::string how =
      watcher.State().RunInTerminal
          ? "To stop the GAMS job that is currently running, you first need to enter Ctrl-C in the terminal window "
            "where the GAMS run is occurring. When the GAMS run has stopped, click on the 'Yes' button."
          : "To stop the GAMS job that is currently running, ZORVEL will interrupt it, as Ctrl-C would.";
  return AskToStop(prompt, watcher, how, "Are you sure that you wish to stop the GAMS job that is currently running?", {});
}

bool AskToStopWatchedBatch(ui::Prompt& prompt, RunWatcher& watcher) {
  // The count is the number of tables in BatchRunTables, so three entries read "involving 3 runs".
  const std::string how =
      "There is a batch run in progress involving " + std::to_string(watcher.State().BatchRunTables.size()) + " runs. " +
      (watcher.State().RunInTerminal
           ? "To stop the batch run, you first need to enter Ctrl-C in the terminal window where the batch run is "
             "occurring. When the batch run has stopped, click on the 'Yes' button."
           : "To stop the batch run, ZORVEL will interrupt it, as Ctrl-C would.");
  return AskToStop(prompt, watcher, how, "Are you sure that you wish to stop the batch run that is currently in progress?",
                   "Confirm you wish to stop batch run");
}

}  // namespace runs

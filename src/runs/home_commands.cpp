#include "runs/home_commands.h"

#include <string>

#include "cases/home_commands.h"
#include "core/program_state.h"
#include "platform/prompt/prompt.h"
#include "runs/run_state.h"
#include "runs/run_watcher.h"
#include "runs/stop_watching.h"

namespace runs {

namespace {

// The warning of a database without results periods, naming the command; false after it.
bool HasResultsPeriods(const std::string& command) {
  if (core::State().Periods.ResultsPeriodCount > 0) return true;
  ui::CurrentPrompt().Say("You cannot carry out " + command +
                              " because this database does not have any Results Time Periods specified.\r\n"
                              "You should invoke 'File, Add New Time Periods to Database' and add Results Time Periods!",
                          ui::Buttons::OK, ui::Icon::Exclamation, "No Results Time Periods");
  return false;
}

}  // namespace

void cmdHomeRunModel_Click() {
  if (!HasResultsPeriods("Run Model")) return;
  if (CurrentRunWatcher().PollingGams()) AskToStopWatchedRun();
}

void cmdHomeBatchRun_Click() {
  if (!HasResultsPeriods("Batch Run")) return;
  if (CurrentRunWatcher().PollingGams()) {
    AskToStopWatchedRun();
    return;
  }
  CurrentRunState().BatchRun = true;
  cases::ShowBatchRun();
}

void cmdBatchManagement_Click() { cases::ShowBatchManagement(0); }

}  // namespace runs

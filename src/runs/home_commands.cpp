/*
 * Decides whether a model run or a batch run may be started from the main window, and for which
 * scenario. Both commands first require results periods and then that no run is being watched;
 * after that they set the shared BatchRun flag to tell the two kinds apart. A single run goes on
 * to ChooseRunScenario, which may move the selection on the home page, while a batch run opens its
 * dialog.
 */
#include "runs/home_commands.h"

#include <string>

#include "core/text_helpers.h"
#include "platform/prompt/prompt.h"
#include "runs/run_state.h"
#include "runs/run_watcher.h"
#include "runs/stop_watching.h"
#include "scenarios/home_events.h"
#include "scenarios/home_page.h"

namespace runs {

namespace {

constexpr size_t kModifiedColumn = 2;  // lvSelectedScenarios: Name, Description, Modified

// Compares in upper case, so the name is recognised however it is capitalised.
bool IsDeleted(const std::string& scenario) { return modUtilities::UpperCase(scenario) == "_DELETED"; }

// The warning of a database without results periods, naming the command; false after it.
bool HasResultsPeriods(ui::Prompt& prompt, const database::OpenModel& model, const std::string& command) {
  if (model.Periods.ResultsPeriodCount > 0) return true;
  prompt.Say("You cannot carry out " + command +
                 " because this database does not have any Results Time Periods specified.\r\n"
                 "You should invoke 'File, Add New Time Periods to Database' and add Results Time Periods!",
             ui::Buttons::OK, ui::Icon::Exclamation, "No Results Time Periods");
  return false;
}

}  // namespace

std::optional<std::string> RunModelScenario(const services::Services& services, const database::OpenModel& model) {
  if (!HasResultsPeriods(services.Prompt(), model, "Run Model")) return std::nullopt;
  // The command ends here whatever the user answers; after stopping the watched run, the user has
  // to start the command again.
  if (services.RunWatcher().PollingGams()) {
    AskToStopWatchedRun(services.Prompt(), services.RunWatcher());
    return std::nullopt;
  }
  // Clears what an earlier batch run command may have left. This happens before the scenario is
  // chosen, so the flag stays cleared even if the user then declines.
  services.RunWatcher().State().BatchRun = false;
  return ChooseRunScenario(services.Prompt(), services.HomePage());
}

// Works on one snapshot of the list, so the row numbers and the reference to the chosen row stay
// valid while the selection is changed below.
std::optional<std::string> ChooseRunScenario(ui::Prompt& prompt, scenarios::HomePage& home) {
  scenarios::ListView& list = home.lvSelectedScenarios();
  const scenarios::ListSnapshot rows = list.Snapshot();
  // A usable current row is taken at once, without a question and without touching the selection.
  if (rows.current && !IsDeleted(rows.rows[*rows.current].key)) return rows.rows[*rows.current].key;

  std::optional<int> chosen;
  // Counts only rows that can be run: _DELETED, A and B give 2 and lead to the question, while
  // _DELETED and A give 1 and A is taken unasked.
  int candidates = 0;
  for (int row = 0; row < rows.Size(); ++row) {
    if (IsDeleted(rows.rows[row].key)) continue;
    ++candidates;
    // The strict comparison keeps the upper of two rows with equal values.
    if (!chosen || rows.rows[row].Column(kModifiedColumn) > rows.rows[*chosen].Column(kModifiedColumn)) chosen = row;
  }
  if (!chosen) return std::nullopt;
  const scenarios::ListRow& row = rows.rows[*chosen];
  if (candidates > 1 &&
      prompt.Say("You have not selected a scenario to run.\r\nThe most recently modified scenario is:\r\n    " +
                     modUtilities::TrimBlanks(row.Column(0)) + " : " + modUtilities::TrimBlanks(row.Column(1)) +
                     "\r\nIs this the scenario that you wish to run?",
                 ui::Buttons::YesNo, ui::Icon::Question) != ui::Answer::Yes)
    return std::nullopt;
  // Leaves exactly the chosen row highlighted. The click handler is called last, when the
  // highlight and the current row already show the new choice, and a No above has returned before
  // anything changed.
  for (int other = 0; other < rows.Size(); ++other) list.SetHighlighted(other, other == *chosen);
  list.SetCurrentRow(*chosen);
  scenarios::lvSelectedScenarios_ItemClick(home);
  return row.key;
}

void cmdHomeBatchRun_Click(const services::Services& services, const database::OpenModel& model) {
  if (!HasResultsPeriods(services.Prompt(), model, "Batch Run")) return;
  if (services.RunWatcher().PollingGams()) {
    AskToStopWatchedRun(services.Prompt(), services.RunWatcher());
    return;
  }
  // Set before the dialog opens, so that the state already says batch run while the dialog is in
  // use.
  services.RunWatcher().State().BatchRun = true;
  services.CaseDialogs().ShowBatchRun();
}

void cmdBatchManagement_Click(cases::CaseDialogs& dialogs) { dialogs.ManageBatches(0, {}); }

}  // namespace runs

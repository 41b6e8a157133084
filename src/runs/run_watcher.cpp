/*
 * Polls for the end of a GAMS run from a Qt timer and takes the finished run through to its stored
 * status. SetPollingGams opens and closes the watch; a timeout enters timGAMS_Timer, which passes
 * it to HandleTick, and that returns at once until a marker is found. Then the order matters: the
 * end message is begun in the shared RunState, the marker text is added, the status is stored and
 * shown, and the single or batch finish comes last.
 */
#include "runs/run_watcher.h"

#include <QTimer>

#include "core/error_text.h"
#include "core/line_break.h"
#include "platform/prompt/prompt.h"
#include "runs/end_marker.h"
#include "runs/run_end_status.h"
#include "runs/run_folders.h"
#include "runs/run_state.h"
#include "runs/run_watcher_settings.h"
#include "runs/stem_cases.h"

namespace runs {

RunWatcher::RunWatcher(ui::Prompt& prompt, RunWatcherWindow& window, std::chrono::milliseconds interval, Clock clock)
    : prompt_(prompt),
      window_(window), clock_(std::move(clock)), timer_(std::make_unique<QTimer>()) {
  timer_->setObjectName("timGAMS");
  timer_->setInterval(interval);
  // The lambda holds a bare this, which is sound because the watcher owns the timer and the two
  // end together.
  QObject::connect(timer_.get(), &QTimer::timeout, [this] { timGAMS_Timer(); });
  // An empty std::function throws when called, so Now() relies on this default.
  if (!clock_) clock_ = [] { return QDateTime::currentDateTime(); };
}

// Defined here, where QTimer is a complete type; the header only declares it, and the unique_ptr
// needs the full type to delete it.
RunWatcher::~RunWatcher() = default;

void RunWatcher::ShowEndMessage(const std::string& title) {
  prompt_.Say(state_.GamsEndMessage, ui::Buttons::OK, ui::Icon::Information, title);
}

std::string RunWatcher::Now() const { return clock_().toString("yyyy/MM/dd HH:mm:ss").toStdString(); }

void RunWatcher::SetPollingGams(bool on) {
  watching_ = on;
  if (!on) {
    timer_->stop();
    state_.RunProcessGroup = 0;
    window_.SetRunButtonCaptions("Run Model...", "Batch Run...");
    window_.EnableFolderLocations(true);
    return;
  }
  // Inside a tick the start is left to the end of timGAMS_Timer, which sees watching_ set.
  if (!ticking_) timer_->start();
  if (state_.BatchRun) BeginBatchSummary();
  window_.SetRunButtonCaptions("Stop Run", "Stop Run");
}

int RunWatcher::StopUpload(const std::string& sMessage) {
  if (!PollingGams()) return static_cast<int>(ui::Answer::OK);
  const ui::Answer answer =
      prompt_.Say(sMessage + "\nwill stop the results being uploaded from your current GAMS run.",
                  ui::Buttons::OKCancel, ui::Icon::Exclamation);
  if (answer == ui::Answer::OK) SetPollingGams(false);
  return static_cast<int>(answer);
}

void RunWatcher::timGAMS_Timer() {
  if (ticking_) return;
  ticking_ = true;
  timer_->stop();
  try {
    HandleTick();
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    prompt_.Say("Unexpected error in frmHome::timGAMS_Timer - " + std::to_string(info.number) + " " +
                    info.description + ".\nPlease contact Veltrane!",
                ui::Buttons::OK, ui::Icon::Critical);
  }
  // Reached after a caught exception as well, so a failing tick does not end the watch.
  ticking_ = false;
  if (watching_) timer_->start();
}

void RunWatcher::HandleTick() {
  RunState& run = state_;
  const bool batch = run.BatchRun;
  // Batch runs count from 1, and 0 stands for a single run when the marker name is built.
  const int batchRun = batch ? run.BatchRunIndex : 0;
  FinishedRun finished{run.RunCaseName, run.RunStochasticStem};
  if (batch) {
    const BatchRunEntry& entry = run.BatchRunTables.at(static_cast<size_t>(batchRun - 1));
    // A stochastic entry named "ABC-001" gives the stem "ABC"; an ordinary one gets an empty stem.
    finished = {entry.caseName, entry.stochastic ? StemOfCase(entry.caseName) : std::string()};
  }
  const std::optional<std::string> marker =
      FindEndMarker(GamsWorkPath(window_.ProgramSettings()), EndMarkerName(batchRun));
  if (!marker) return;

  // Read when the run ends, so a change of the setting made while GAMS was working still counts.
  run.ImportResultsAutomatically = ReadRunFlag(batch ? kBatchRunOptionSection : kRunModelOptionSection,
                                               kImportResultsAutomaticallyKey, true);
  // This must be set before the marker is read, because both read steps append to it.
  run.GamsEndMessage = finished.stem.empty() ? "Finished GAMS run " + finished.caseName
                                             : "Finished stochastic GAMS run " + finished.stem;
  const bool failed = batch ? ReadBatchRunEnd(batchRun, *marker) : ReadSingleRunEnd(*marker);
  window_.BringForward();

  const scenarios::CaseStatus status = failed ? scenarios::CaseStatus::Failed : scenarios::CaseStatus::NotImported;
  const std::vector<std::string> cases =
      StoreRunStatus(window_.Database(), finished.caseName, finished.stem, status);
  ShowRunStatus(prompt_, window_.Home(), cases, scenarios::LookOf(status));
  // A case gone while its run was watched: a batch counts the run as failed and goes on, a single
  // run only shows its end message.
  if (batch)
    FinishBatchRun(batchRun, scenarios::LookOf(cases.empty() ? scenarios::CaseStatus::Failed : status));
  else
    FinishSingleRun(failed, !cases.empty());
  if (runEndHandled_) runEndHandled_();
}

bool RunWatcher::ReadSingleRunEnd(const std::string& markerPath) {
  const std::vector<std::string> lines = ReadEndMarker(markerPath);
  for (const std::string& line : lines) state_.GamsEndMessage += kLineBreak + line;
  return MarkerTellsFailure(lines);
}

void RunWatcher::FinishSingleRun(bool failed, bool caseFound) {
  RunState& run = state_;
  // The watch ends before any message or import, so PollingGams is already false while they are
  // open and the tick does not restart the timer.
  SetPollingGams(false);
  if (!caseFound || !run.ImportResultsAutomatically) {
    ShowEndMessage("Model Run");
  } else if (!failed) {
    run.AutomaticImport = true;
    window_.ImportSelectedCase();
    run.AutomaticImport = false;
  } else {
    ShowEndMessage("Model Run and Automatic Import of Results");
  }
}

}  // namespace runs

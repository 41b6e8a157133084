#pragma once
// The run watcher: the program does not wait for GAMS. After a single run or a batch has been
// started, the timer timGAMS looks for the end marker in the GAMS work folder. When it is there the
// watcher turns its text into the run's end message, decides whether the run failed, stores the
// case statuses, shows them in the case list (in a batch also in the batch dialog and the summary
// log), and imports the results when the user asked for it.
//
// A tick stops the timer while it runs and starts it again at its end only while still watching,
// so that a message box (whose event loop delivers timer events) never meets a second tick, and a
// lasting failure shows once per tick. The main window makes the program's one watcher and provides
// it as the services' RunWatcher.

#include <QDateTime>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/prompt/prompt.h"
#include "runs/run_state.h"
#include "runs/run_watcher_ports.h"
#include "scenarios/case_status.h"

class QTimer;

namespace runs {

class RunWatcher {
 public:
  // The date and time the summary log and the batch dialog show.
  using Clock = std::function<QDateTime()>;
  static constexpr std::chrono::milliseconds kInterval{5000};

  // The watcher speaks through `prompt`. Without a clock the system's time is used.
  RunWatcher(ui::Prompt& prompt, RunWatcherWindow& window, std::chrono::milliseconds interval = kInterval,
             Clock clock = {});
  ~RunWatcher();
  RunWatcher(const RunWatcher&) = delete;
  RunWatcher& operator=(const RunWatcher&) = delete;

  // frmHome::PollingGams: true while a run or a batch is watched.
  bool PollingGams() const { return watching_; }
  // On: the timer runs and the run buttons read "Stop Run"; in a batch (the run state's BatchRun)
  // run 1 is awaited and a new summary log begun, which raises when it cannot be written. Off: the
  // timer stops and the buttons get their captions back. Switching off never stops GAMS.
  void SetPollingGams(bool on);
  // frmHome::StopUpload: 1 (OK) or 2 (Cancel). While a run is watched, warns that the action of the
  // message stops the upload of its results, and OK switches the watcher off; 1 without asking when
  // no run is watched.
  int StopUpload(const std::string& sMessage);
  // One tick: handles the end of the awaited run when its marker is there.
  void timGAMS_Timer();

  QTimer& timGAMS() const { return *timer_; }
  // Told each time a run's end has been handled: its status stored, its results imported when asked.
  void OnRunEndHandled(std::function<void()> handler) { runEndHandled_ = std::move(handler); }

  // What the run starts, the batch dialog and the results import share with the watcher.
  RunState& State() { return state_; }
  const RunState& State() const { return state_; }

 private:
  struct FinishedRun {
    std::string caseName;
    std::string stem;  // "" for an ordinary run
  };

  void HandleTick();
  // Steps of a single run and of a batch run: the end message (and in a batch the summary log);
  // true when the run failed.
  bool ReadSingleRunEnd(const std::string& markerPath);
  bool ReadBatchRunEnd(int run, const std::string& markerPath);
  void FinishSingleRun(bool failed, bool caseFound);
  void FinishBatchRun(int run, const scenarios::CaseStatusLook& look);
  void ImportBatchResults();
  void BeginBatchSummary();
  // The batch dialog's label, when the dialog is open.
  void ShowBatchProgress(const std::string& text);
  void ShowEndMessage(const std::string& title);
  std::string Now() const;

  ui::Prompt& prompt_;
  RunWatcherWindow& window_;
  Clock clock_;
  std::unique_ptr<QTimer> timer_;
  std::function<void()> runEndHandled_;
  RunState state_;
  bool watching_ = false;
  bool ticking_ = false;
};

}  // namespace runs

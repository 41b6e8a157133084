// The run watcher's batch: the summary log from the start, each run's end, and the end of the
// batch with the automatic import of its results and the compaction.

#include <QCoreApplication>

#include <filesystem>
#include <optional>

#include "core/external_viewers.h"
#include "core/line_break.h"
#include "core/quoted_sql_list.h"
#include "database/session_port.h"
#include "platform/folders/paths.h"
#include "platform/folders/program_folders.h"
#include "platform/prompt/prompt.h"
#include "runs/batch_summary_log.h"
#include "runs/end_marker.h"
#include "runs/run_state.h"
#include "runs/run_watcher.h"
#include "runs/run_watcher_settings.h"
#include "scenarios/home_events.h"
#include "scenarios/home_page.h"
#include "services/services.h"

namespace runs {

namespace {

// The runs of the batch as Run Batch took them, whatever became of the dialog's list since.
int BatchRunCount(const RunState& state) { return static_cast<int>(state.BatchRunTables.size()); }

// "<n> (<case>)" of batch run n.
std::string RunAndCase(const RunState& state, int run) {
  return std::to_string(run) + " (" + state.BatchRunTables.at(static_cast<size_t>(run - 1)).caseName + ")";
}

// The picture of the case in the case list; nothing when the list has no such case.
std::optional<int> CaseListIcon(scenarios::HomePage& home, const std::string& caseName) {
  const scenarios::ListSnapshot cases = home.lvCases().Snapshot();
  const std::optional<int> row = cases.Find(caseName);
  if (!row) return std::nullopt;
  return cases.rows.at(*row).icon;
}

// True when the case list shows the case as finished without failure, its results not imported.
bool AwaitsImport(scenarios::HomePage& home, const std::string& caseName) {
  // An empty optional equals no icon, so a case missing from the list gives false.
  return CaseListIcon(home, caseName) == scenarios::LookOf(scenarios::CaseStatus::NotImported).icon;
}

}  // namespace

void RunWatcher::ShowBatchProgress(const std::string& text) {
  if (BatchRunWindow* batch = state_.BatchWindow) batch->SetProgress(text);
}

void RunWatcher::BeginBatchSummary() {
  RunState& run = state_;
  run.BatchRunIndex = 1;
  run.BatchRunSummaryLog = BatchRunSummaryLogPath(window_.ProgramSettings());
  // Removing a file that does not exist is no error, so a first batch passes here too; the append
  // below then begins a fresh log.
  std::filesystem::remove(run.BatchRunSummaryLog);
  const std::string line = "++++ Started a batch of " + std::to_string(BatchRunCount(state_)) + " runs at " + Now();
  ShowBatchProgress(line);
  AppendToBatchSummary(run.BatchRunSummaryLog, {line, "", ""});
}

// Decides failure in two stages. A log named after the run, BATCH3.LOG for run 3, means failure by
// its mere presence, and the marker is then not read. Without it the marker lines go to both the
// summary and the end message, and their text decides.
bool RunWatcher::ReadBatchRunEnd(int run, const std::string& markerPath) {
  RunState& state = state_;
  const BatchRunEntry& entry = state.BatchRunTables.at(static_cast<size_t>(run - 1));
  state.BatchLogFile = folders::JoinPath(folders::ProgramPath(window_.ProgramSettings().WorkFolder),
                                         "BATCH" + std::to_string(run) + ".LOG");
  // The second line is indented by the length of the end message, so "Finished GAMS run ABC" puts
  // 21 blanks before " and regions". This has to happen before marker lines are appended to the
  // message, which would lengthen the indent.
  std::vector<std::string> lines = {
      state.GamsEndMessage + " involving scenarios " + entry.scenarioList,
      std::string(state.GamsEndMessage.size(), ' ') + " and regions " + ListUtils::BuildQuotedSqlList(entry.regions)};
  const bool failureLog = folders::FileExists(state.BatchLogFile);
  bool failed = failureLog;
  if (failureLog) {
    lines.push_back("Run failed - see file " + state.BatchLogFile + " for details.");
  } else {
    const std::vector<std::string> marker = ReadEndMarker(markerPath);
    for (const std::string& line : marker) {
      lines.push_back(line);
      state.GamsEndMessage += kLineBreak + line;
    }
    failed = MarkerTellsFailure(marker);
  }
  const std::string finished = "Finished run " + std::to_string(run) + " of batch of " +
                               std::to_string(BatchRunCount(state_)) + " runs at " + Now();
  ShowBatchProgress(finished);
  lines.insert(lines.end(), {finished, "", ""});
  AppendToBatchSummary(state.BatchRunSummaryLog, lines);
  return failed;
}

// Called once the status of a run is stored. It either moves the batch on to the next run or,
// after the last one, closes it: watch off, import, dialog told, compaction, closing question.
void RunWatcher::FinishBatchRun(int run, const scenarios::CaseStatusLook& look) {
  RunState& state = state_;
  if (BatchRunWindow* batch = state.BatchWindow) batch->SetRunIcon(run, look.icon);
  // In a batch of 3, runs 1 and 2 only advance the index and leave the watch on, so the next tick
  // looks for the next marker; run 3 goes on below.
  if (run < BatchRunCount(state_)) {
    state.BatchRunIndex = run + 1;
    return;
  }
  // Switched off first, since the import and the closing question can take long and no further
  // marker is awaited.
  SetPollingGams(false);
  if (state.ImportResultsAutomatically) ImportBatchResults();
  // BatchWindow is tested anew at each use, because the import ran in between and the pointer is
  // null once the dialog is closed.
  if (BatchRunWindow* batch = state.BatchWindow) batch->ShowBatchOver();
  // An absent setting counts as true for a batch, while the default constant in run_state.h for
  // the single run's section is "False".
  const bool autoRepair = ReadRunFlag(kBatchRunOptionSection, kAutoRepairAndCompactKey, true);
  if (autoRepair) {
    if (BatchRunWindow* batch = state.BatchWindow) batch->Unload();
    // Lets events already waiting, such as repaints after the dialog has closed, be handled before
    // the compaction occupies this thread.
    QCoreApplication::processEvents();
    window_.Session().CompactAndReopen();
  }
  std::string question = "Finished Batch Run involving " + std::to_string(BatchRunCount(state_)) + " GAMS runs.";
  if (autoRepair) question += std::string(kLineBreak) + "Automatic Repair and Compact of the Database was carried out.";
  question += std::string(kLineBreak) + "Do you wish to see the BatchRunSummary logfile?";
  // The launcher is asked for only after a Yes, so a batch without one can still end normally on a
  // No.
  if (prompt_.Say(question, ui::Buttons::YesNo, ui::Icon::Question) == ui::Answer::Yes)
    modFormUtilities::DisplayTextEditor(prompt_, services::Need(window_.Launcher(), "Launcher"),
                                        window_.ProgramSettings().TextEditorPath, state.BatchRunSummaryLog);
}

// Goes through the runs in batch order and imports those the case list shows as waiting. The batch
// has ended by now, so BatchRunIndex plays no part and the loop keeps its own number. Each run
// adds one entry to the summary log, whether imported or passed over.
void RunWatcher::ImportBatchResults() {
  RunState& state = state_;
  const std::string count = std::to_string(BatchRunCount(state_));
  const std::string started = "++++ Started Automatic Import of Results for batch of " + count + " runs at " + Now();
  ShowBatchProgress(started);
  AppendToBatchSummary(state.BatchRunSummaryLog, {started, ""});
  for (int run = 1; run <= BatchRunCount(state_); ++run) {
    // This is a reference into BatchRunTables, used again after the import, so the table must not
    // change while the loop runs.
    const std::string& caseName = state.BatchRunTables.at(static_cast<size_t>(run - 1)).caseName;
    std::string line;
    if (AwaitsImport(window_.Home(), caseName)) {
      // ImportSelectedCase takes no name and works on the highlighted case, so the selection has
      // to be made first.
      scenarios::SetCaseAsSingleSelectedCaseInCasesListview(prompt_, window_.Home(), caseName);
      // Both flags are needed: one marks the import as started by the watcher, the other keeps it
      // from closing with a message or compacting after each case.
      state.BatchImport = state.AutomaticImport = true;
      window_.ImportSelectedCase();
      state.BatchImport = state.AutomaticImport = false;
      // A results file that is missing, or that fills nothing, leaves the case Not Imported.
      const std::optional<int> icon = CaseListIcon(window_.Home(), caseName);
      if (BatchRunWindow* batch = state.BatchWindow; batch && icon) batch->SetRunIcon(run, *icon);
      ShowBatchProgress("Finished Import of Results for GAMS Run " + RunAndCase(state_, run));
      // ImportMessage is read straight after the import that filled it, before the next run's
      // import can replace it.
      line = "Import of Results for GAMS Run " + RunAndCase(state_, run) + ":" + state.ImportMessage;
    } else {
      line = "GAMS Run " + RunAndCase(state_, run) + " failed. Import of Results not attempted.";
      ShowBatchProgress(line);
    }
    AppendToBatchSummary(state.BatchRunSummaryLog, {line, ""});
  }
  const std::string finished = "++++ Finished Automatic Import of Results for batch of " + count + " runs at " + Now();
  ShowBatchProgress(finished);
  AppendToBatchSummary(state.BatchRunSummaryLog, {finished});
}

}  // namespace runs

#pragma once
// What the run watcher, the batch dialog and the results import share while runs end and their
// results are read: one record, held by the program's run watcher (RunWatcher::State()).

#include <cstdint>
#include <string>
#include <vector>

#include "core/progress.h"
#include "runs/batch_case_entry.h"

namespace runs {

class BatchRunWindow;

// One run of a batch as the batch dialog set it up.
struct BatchRunEntry {
  std::string caseName;      // for a stochastic run the name ending "-001"
  std::string scenarioList;  // as the summary log shows it
  bool stochastic = false;
  std::vector<std::string> regions;
};

struct RunState {
  // The closing message the results import collects; the watcher writes it to the batch log.
  std::string ImportMessage;
  // The run's end message as the watcher composed it.
  std::string GamsEndMessage;
  // Set by the watcher around its call of the import command.
  bool AutomaticImport = false;
  // Set by the watcher while it imports one case of a batch: no closing message, no compaction.
  bool BatchImport = false;
  // The watcher's copy of the ImportResultsAutomatically setting, taken when a run ends.
  bool ImportResultsAutomatically = false;
  // The batch run dialog is in use: progress goes to its label, not to a progress window.
  bool BatchRun = false;
  // The batch dialog's progress label while it is open; nothing otherwise.
  core::Progress* BatchProgress = nullptr;
  // The batch dialog's side of the watcher while it is open; nothing otherwise.
  BatchRunWindow* BatchWindow = nullptr;

  // The single run started last: its case name (for a stochastic run the one ending "-001") and its
  // stochastic stem ("" for an ordinary run).
  std::string RunCaseName;
  std::string RunStochasticStem;
  // The process group of the run started last (0 when none is known) and whether it was started in
  // a terminal window, where the user can interrupt it.
  std::int64_t RunProcessGroup = 0;
  bool RunInTerminal = false;

  // The batch: its runs in order as Run Batch took them from the batch case list, the 1-based run
  // whose end is awaited, the summary log and the failure log of the run being finished, both in
  // the program's work folder.
  std::vector<BatchRunEntry> BatchRunTables;
  int BatchRunIndex = 0;
  std::string BatchRunSummaryLog;
  std::string BatchLogFile;

  // The batch case list (runs/batch_case_list.h), which outlives the batch run dialog.
  std::vector<BatchCaseEntry> BatchCases;
};

// "Run Model Option": the settings of the run dialog that the results import reads too.
inline constexpr const char* kRunModelOptionSection = "Run Model Option";
inline constexpr const char* kAutoRepairAndCompactKey = "AutoRepairAndCompact";
inline constexpr const char* kAutoRepairAndCompactDefault = "False";

}  // namespace runs

#pragma once
// What the run watcher, the batch dialog and the results import share while runs end and their
// results are read: one record for the whole program run.

#include <string>

#include "core/progress.h"

namespace runs {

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
};

RunState& CurrentRunState();

// "Run Model Option": the settings of the run dialog that the results import reads too.
inline constexpr const char* kRunModelOptionSection = "Run Model Option";
inline constexpr const char* kAutoRepairAndCompactKey = "AutoRepairAndCompact";
inline constexpr const char* kAutoRepairAndCompactDefault = "False";

}  // namespace runs

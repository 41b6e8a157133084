#pragma once
// The three result options of the batch run dialog, remembered in "Batch Run Option": results for
// import, their automatic import, and the repair and compaction after it. Each depends on the one
// before: unticking a box unticks and disables the next, which passes it on; ticking a box
// enables the next without ticking it.

namespace runs {

struct BatchRunOptions {
  bool ImportResultsIntoZorvel = true;
  bool ImportResultsAutomatically = true;
  bool AutoRepairAndCompact = true;
  bool ImportResultsAutomaticallyEnabled = true;
  bool AutoRepairAndCompactEnabled = true;

  // The boxes' click handling.
  void SetImportResultsIntoZorvel(bool ticked);
  void SetImportResultsAutomatically(bool ticked);
  void SetAutoRepairAndCompact(bool ticked) { AutoRepairAndCompact = ticked; }
};

// The options as the dialog loads them from the settings (each "True" when absent).
BatchRunOptions LoadBatchRunOptions();
// Run Batch stores the three ticks.
void SaveBatchRunOptions(const BatchRunOptions& options);

}  // namespace runs

/*
 * Holds the click rules of the batch run options and moves the ticks to and from the user
 * settings. Loading replays the stored ticks through the same setters that the dialog's clicks
 * use, so the enabled flags are worked out and not stored.
 */
#include "runs/batch_run_options.h"

#include "platform/settings/user_settings.h"
#include "runs/run_state.h"
#include "runs/run_watcher_settings.h"

namespace runs {

namespace {

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

void BatchRunOptions::SetImportResultsIntoZorvel(bool ticked) {
  ImportResultsIntoZorvel = ticked;
  ImportResultsAutomaticallyEnabled = ticked;
  if (!ticked) SetImportResultsAutomatically(false);
}

// Called by a click and also by SetImportResultsIntoZorvel when that box is cleared, so one untick
// can run down to the repair option.
void BatchRunOptions::SetImportResultsAutomatically(bool ticked) {
  ImportResultsAutomatically = ticked;
  AutoRepairAndCompactEnabled = ticked;
  if (!ticked) SetAutoRepairAndCompact(false);
}

BatchRunOptions LoadBatchRunOptions() {
  const bool intoZorvel = ReadRunFlag(kBatchRunOptionSection, kImportResultsIntoZorvelKey, true);
  const bool automatically = ReadRunFlag(kBatchRunOptionSection, kImportResultsAutomaticallyKey, true);
  const bool autoRepair = ReadRunFlag(kBatchRunOptionSection, kAutoRepairAndCompactKey, true);
  BatchRunOptions options;
  options.SetImportResultsIntoZorvel(intoZorvel);
  // When the first box is not ticked, its setter has already cleared this one; applying a stored
  // "True" would tick a disabled box.
  if (options.ImportResultsAutomaticallyEnabled) options.SetImportResultsAutomatically(automatically);
  options.SetAutoRepairAndCompact(autoRepair);
  return options;
}

void SaveBatchRunOptions(const BatchRunOptions& options) {
  settings::SaveSetting(kBatchRunOptionSection, kImportResultsIntoZorvelKey, TrueFalse(options.ImportResultsIntoZorvel));
  settings::SaveSetting(kBatchRunOptionSection, kImportResultsAutomaticallyKey,
                        TrueFalse(options.ImportResultsAutomatically));
  settings::SaveSetting(kBatchRunOptionSection, kAutoRepairAndCompactKey, TrueFalse(options.AutoRepairAndCompact));
}

}  // namespace runs

#pragma once
// The batch dialogs, from the home page. Not built yet: each does nothing.

namespace cases {

// The batch run dialog, shown modally; the Batch Run command has set the run state's BatchRun.
void ShowBatchRun();
// The stored-batches dialog, shown modally; `callingButton` 0 when opened from the main window.
void ShowBatchManagement(int callingButton);

}  // namespace cases

#pragma once
// What the main window starts of the model runs.

namespace runs {

// "Run Model..." (button and Run menu). So far what comes before the run dialog: the warning of a
// database without results periods and, while a run is watched, the question whether to stop it.
void cmdHomeRunModel_Click();
// "Batch Run..." (button and Run menu): the same warning and question, else the batch run dialog.
void cmdHomeBatchRun_Click();
// "Batch Management": the stored-batches dialog, opened from the main window.
void cmdBatchManagement_Click();
// The database's default model variant and objective function options, edited in the
// model-variant dialog; OK stores them in one transaction.
void mnuDefaultModelVariants_Click();

}  // namespace runs

#pragma once
// What the main window starts of the model runs. Not built yet: each does nothing.

namespace runs {

// "Run Model..." and "Batch Run..." (button and Run menu).
void cmdHomeRunModel_Click();
void cmdHomeBatchRun_Click();
// The run files of the selected case: listing, quality check, case file.
void cmdViewLst_Click();
void cmdViewQC_Click();
void mnuViewCaseFile_Click();
// Built: the database's default model variant and objective function options, edited in the
// model-variant dialog; OK stores them in one transaction.
void mnuDefaultModelVariants_Click();

}  // namespace runs

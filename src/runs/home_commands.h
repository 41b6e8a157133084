#pragma once
// What the main window starts of the model runs. Not built yet: each does nothing.

namespace runs {

// "Run Model..." and "Batch Run..." (button and Run menu).
void cmdHomeRunModel_Click();
void cmdHomeBatchRun_Click();
// "Import..." and File, Import, "&Case...": imports the results of the selected cases.
void cmdHomeImportCase_Click();
// The run files of the selected case: listing, quality check, case file.
void cmdViewLst_Click();
void cmdViewQC_Click();
void mnuViewCaseFile_Click();
// The database's default model variant and objective function options.
void mnuDefaultModelVariants_Click();

}  // namespace runs

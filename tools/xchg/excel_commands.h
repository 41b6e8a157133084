#pragma once
// The driver's workbook import: `import-excel FILE... --scenario S [--regions R1,R2] [--merge 0|1|2]
// [--errors 0|1|2] [--delete-online] [--use-life] [--set-ibondup] [--ignore-fpresid0] [--compulsory]
// [--strong] [--ie]` runs the import dialog's Import over the workbooks in that order, every one of
// them added, with the dialog's options (errors 0 unless told, strong checking and the I/E column
// only when asked, the regions the workbooks name unless narrowed by --regions); the logs are those
// of the run's work folder, the summary's for two or more workbooks. And the fuzz target `excel`,
// which imports an input as a workbook through the engine alone.

#include "xchg/driver.h"

namespace xchg {

void RegisterExcelCommands();
void RegisterExcelFuzzTarget();

}  // namespace xchg

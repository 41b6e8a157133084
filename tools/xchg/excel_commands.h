#pragma once
// The driver's workbook import: `import-excel FILE --scenario S [--regions R1,R2] [--merge 0|1|2]
// [--errors 0|1|2] [--log FILE] [--ie]` (the sheets hold an I/E column) runs one workbook as a single-workbook import between opening and
// closing the import lookups, and the fuzz target `excel`, which imports an input as a workbook.

#include "xchg/driver.h"

namespace xchg {

void RegisterExcelCommands();
void RegisterExcelFuzzTarget();

}  // namespace xchg

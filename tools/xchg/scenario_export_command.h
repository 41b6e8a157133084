#pragma once
// The driver's `export-scenario FILE --scenario S --regions R1,R2 [--layout old|new]
// [--years FROM-TO] [--library] [--workbook]`: one scenario written as a scenario file, or with
// --workbook as an export workbook (FROM and TO are model years; all years when not given).

#include "xchg/driver.h"

namespace xchg {

void RegisterScenarioExportCommand();

}  // namespace xchg

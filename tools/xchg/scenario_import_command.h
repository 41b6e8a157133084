#pragma once
// The driver's scenario import: `import-scenario FILE --scenario S [--regions A,B |
// --regions-from-first-line] [--single-region] [--strong] [--no-description-question]
// [--layout old|new]`, and the fuzz target of the same name.

namespace xchg {

void RegisterScenarioImportCommand();

}  // namespace xchg

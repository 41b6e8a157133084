#pragma once
// The driver's scenario import: `import-scenario FILE --scenario S [--regions A,B |
// --regions-from-first-line] [--single-region] [--strong] [--no-description-question]
// [--layout old|new]`, and the fuzz target of the same name.

#include <cstddef>
#include <cstdint>

namespace xchg {

void RegisterScenarioImportCommand();

// The fuzz target: the input imported with the regions its first line names; the run must end
// committed or rolled back, with its counts whole and its log under its name.
int ImportScenarioFuzzTarget(const std::uint8_t* data, std::size_t size);

}  // namespace xchg

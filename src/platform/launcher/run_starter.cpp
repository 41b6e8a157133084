#include "platform/launcher/run_starter.h"

#include <stdexcept>

namespace launcher {

namespace {
RunStarter* g_current = nullptr;
}

RunStarter& CurrentRunStarter() {
  if (!g_current) throw std::logic_error("No run starter is installed");
  return *g_current;
}

void SetCurrentRunStarter(RunStarter* starter) { g_current = starter; }

RunStarter* InstalledRunStarter() { return g_current; }

}  // namespace launcher

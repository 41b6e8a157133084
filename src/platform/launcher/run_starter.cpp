#include "platform/launcher/run_starter.h"

#include <signal.h>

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

bool InterruptRunGroup(std::int64_t groupId) {
  return groupId > 0 && ::kill(static_cast<pid_t>(-groupId), SIGINT) == 0;
}

}  // namespace launcher

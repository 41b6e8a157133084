#include "platform/launcher/run_starter.h"

#include <signal.h>

#include <stdexcept>

namespace launcher {

namespace {
RunStarter* g_runStarter = nullptr;
}

RunStarter& CurrentRunStarter() {
  if (!g_runStarter) throw std::logic_error("No run starter is installed");
  return *g_runStarter;
}

void SetCurrentRunStarter(RunStarter* starter) { g_runStarter = starter; }

RunStarter* InstalledRunStarter() { return g_runStarter; }

bool InterruptRunGroup(std::int64_t groupId) {
  return groupId > 0 && ::kill(static_cast<pid_t>(-groupId), SIGINT) == 0;
}

}  // namespace launcher

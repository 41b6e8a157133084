#include "platform/launcher/launcher.h"

#include <stdexcept>

namespace launcher {

namespace {
Launcher* g_current = nullptr;
}

Launcher& CurrentLauncher() {
  if (!g_current) throw std::logic_error("No launcher is installed");
  return *g_current;
}

void SetCurrentLauncher(Launcher* launcher) { g_current = launcher; }

Launcher* InstalledLauncher() { return g_current; }

}  // namespace launcher

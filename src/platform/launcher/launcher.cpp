#include "platform/launcher/launcher.h"

namespace launcher {

namespace {

Launcher* g_launcher = nullptr;

// Where no launcher is installed (the tools), every start fails with a result that says so, and
// the caller reports it as it reports any other failure to start.
class NoLauncher : public Launcher {
 public:
  Result StartProgram(const std::string&) override { return Refusal(); }
  Result OpenDocument(const std::string&) override { return Refusal(); }
  Result OpenUrl(const std::string&) override { return Refusal(); }

 private:
  static Result Refusal() { return {Failure::Other, 0, "No program can be started here: no launcher is installed."}; }
};

}  // namespace

Launcher& CurrentLauncher() {
  static NoLauncher none;
  return g_launcher ? *g_launcher : none;
}

void SetCurrentLauncher(Launcher* launcher) { g_launcher = launcher; }

Launcher* InstalledLauncher() { return g_launcher; }

}  // namespace launcher

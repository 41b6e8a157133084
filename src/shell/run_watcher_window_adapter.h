#pragma once
// What the run watcher asks of the main window, answered by the window (its run buttons, Tools menu
// and home page), its session, settings and selection, and the watcher's own run state.

#include <string>

#include "runs/run_watcher_ports.h"
#include "shell/window_parts.h"

namespace shell {

class RunWatcherWindowAdapter : public runs::RunWatcherWindow {
 public:
  // The window makes the adapter before the watcher it answers, and its home page after both: only
  // the references are kept here.
  explicit RunWatcherWindowAdapter(const WindowParts& parts);

  void SetRunButtonCaptions(const std::string& runModel, const std::string& batchRun) override;
  void EnableFolderLocations(bool enabled) override;
  void BringForward() override;
  void ImportSelectedCase() override;
  dao::Database& Database() override;
  database::SessionPort& Session() override;
  const core::Settings& ProgramSettings() override { return parts_.settings; }
  scenarios::HomePage& Home() override;
  launcher::Launcher* Launcher() override;

 private:
  WindowParts parts_;
};

}  // namespace shell

#pragma once
// The run watcher of formview's run, with the main window's side of it. formview starts no run, so
// the watcher never watches: it holds the run state that the batch run dialog and its case list
// use. main provides it to the context's services for every filler.

#include <string>

#include "formview/form_context.h"
#include "runs/run_watcher.h"
#include "runs/run_watcher_ports.h"

namespace formview {

class ToolRunWatcher : public runs::RunWatcherWindow {
 public:
  explicit ToolRunWatcher(FormContext& context);

  runs::RunWatcher& Watcher() { return watcher_; }

  void SetRunButtonCaptions(const std::string&, const std::string&) override {}
  void EnableFolderLocations(bool) override {}
  void BringForward() override {}
  void ImportSelectedCase() override {}
  dao::Database& Database() override { return context_.Db(); }
  database::SessionPort& Session() override { return context_.services.Session(); }
  const core::Settings& ProgramSettings() override { return context_.settings; }
  scenarios::HomePage& Home() override { return context_.services.HomePage(); }
  launcher::Launcher* Launcher() override { return context_.services.launcher; }

 private:
  FormContext& context_;
  runs::RunWatcher watcher_;
};

}  // namespace formview

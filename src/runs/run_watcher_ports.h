#pragma once
// What the run watcher asks of the windows around it. The main window answers RunWatcherWindow
// through a small adapter for the watcher's whole life (the case list itself goes through its
// scenarios::HomePage); the batch dialog implements BatchRunWindow and puts itself in the run state
// while it is open.

#include <string>

#include "core/settings.h"
#include "database/session_port.h"
#include "platform/dao/database.h"
#include "scenarios/home_page.h"

namespace launcher {
class Launcher;
}

namespace runs {

class RunWatcherWindow {
 public:
  virtual ~RunWatcherWindow() = default;
  // The captions of the buttons "Run Model..." and "Batch Run...".
  virtual void SetRunButtonCaptions(const std::string& runModel, const std::string& batchRun) = 0;
  // The Tools menu's "File Locatio&ns...".
  virtual void EnableFolderLocations(bool enabled) = 0;
  // Shows the main window and brings it forward; nothing while a modal window is open.
  virtual void BringForward() = 0;
  // The "Import..." command on the case highlighted first, as the run state's flags ask.
  virtual void ImportSelectedCase() = 0;
  // The database of the open model, in which a run's case statuses are stored.
  virtual dao::Database& Database() = 0;
  // The session of the open model, which compacts and reopens its database after a batch.
  virtual database::SessionPort& Session() = 0;
  // The program's settings, whose folders the runs write to.
  virtual const core::Settings& ProgramSettings() = 0;
  // The home page, whose case list shows the runs' statuses.
  virtual scenarios::HomePage& Home() = 0;
  // The launcher that shows the batch's summary log; null where none is provided.
  virtual launcher::Launcher* Launcher() = 0;
};

class BatchRunWindow {
 public:
  virtual ~BatchRunWindow() = default;
  // Its progress label, repainted at once.
  virtual void SetProgress(const std::string& text) = 0;
  // The picture of batch run `run` (1-based) in its case list.
  virtual void SetRunIcon(int run, int icon) = 0;
  // The end of the batch: Run enabled again, Cancel captioned "Close".
  virtual void ShowBatchOver() = 0;
  // Closes the dialog.
  virtual void Unload() = 0;
};

}  // namespace runs

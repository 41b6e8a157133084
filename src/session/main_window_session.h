#pragma once
// The session of the main window: closing, compacting and reopening the model database as the
// File menu does it, and the port through which the subsystems ask for the same.

#include <string>

#include "database/open_model.h"
#include "database/session_port.h"
#include "session/main_window_port.h"

namespace session {

// Closes the open database and opens the database at ModelDatabasePath again, without the offer to
// compact it.
void ReopenDatabase(MainWindowPort& home);

// The open database makes way for another: it is closed with the offer to compact it, and `path`
// becomes ModelDatabasePath and is opened.
void SwitchMainDatabase(MainWindowPort& home, const std::string& path);

// Installs itself as the current database::SessionPort for its lifetime, acting on `home`; the main
// window reads the open model through it.
class MainWindowSession : public database::SessionPort {
 public:
  explicit MainWindowSession(MainWindowPort& home);
  ~MainWindowSession() override;
  MainWindowSession(const MainWindowSession&) = delete;
  MainWindowSession& operator=(const MainWindowSession&) = delete;

  // The open model, which the open makes and the close ends: null while none is open; Model()
  // raises error 91 then. IsOpen: a model is open and so is its database.
  database::OpenModel* CurrentModel() const;
  database::OpenModel& Model() const;
  bool IsOpen() const;
  // Ends the open model, its handles closed first; none is open afterwards.
  void End();

  bool CompactAndReopen() override;
  void ReopenDatabase() override;
  void SwitchMainDatabase(const std::string& path) override;
  void RunWithModelDatabaseClosed(const std::function<void()>& work) override;

 private:
  MainWindowPort& home_;
};

}  // namespace session

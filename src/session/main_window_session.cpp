#include "session/main_window_session.h"

#include "database/current_model.h"
#include "session/close_database.h"
#include "session/compaction_commands.h"
#include "session/open_database.h"

namespace session {

void ReopenDatabase(MainWindowPort& home) {
  const std::string path = database::Model().ModelDatabasePath;
  CloseDatabase(home);
  OpenDatabase(home, path);
}

void SwitchMainDatabase(MainWindowPort& home, const std::string& path) {
  PromptToCompactThenCloseDB(home);
  OpenDatabase(home, path);
}

MainWindowSession::MainWindowSession(MainWindowPort& home) : home_(home) { database::SetCurrentSession(this); }

MainWindowSession::~MainWindowSession() { database::SetCurrentSession(nullptr); }

database::OpenModel* MainWindowSession::CurrentModel() const { return database::CurrentModel(); }

database::OpenModel& MainWindowSession::Model() const { return database::Model(); }

bool MainWindowSession::IsOpen() const { return database::ModelDatabaseIsOpen(); }

void MainWindowSession::End() {
  CloseModelHandles();
  database::SetCurrentModel(nullptr);
}

bool MainWindowSession::CompactAndReopen() { return CompactAndRepairZorvelDatabase(home_, true, true, ""); }

void MainWindowSession::ReopenDatabase() { session::ReopenDatabase(home_); }

void MainWindowSession::SwitchMainDatabase(const std::string& path) { session::SwitchMainDatabase(home_, path); }

void MainWindowSession::RunWithModelDatabaseClosed(const std::function<void()>& work) {
  const std::string path = database::Model().ModelDatabasePath;
  CloseDatabase(home_);
  home_.ProcessEvents();
  try {
    work();
  } catch (...) {
    OpenDatabase(home_, path);
    throw;
  }
  OpenDatabase(home_, path);
}

}  // namespace session

#include "session/main_window_session.h"

#include "session/close_database.h"
#include "session/compaction_commands.h"
#include "session/open_database.h"

namespace session {

void ReopenDatabase(MainWindowSession& session) {
  const std::string path = session.Model().ModelDatabasePath;
  CloseDatabase(session);
  OpenDatabase(session, path);
}

void SwitchMainDatabase(MainWindowSession& session, const std::string& path) {
  PromptToCompactThenCloseDB(session);
  OpenDatabase(session, path);
}

MainWindowSession::MainWindowSession(MainWindowPort& home) : home_(home) { database::SetCurrentSession(this); }

MainWindowSession::~MainWindowSession() { database::SetCurrentSession(nullptr); }

database::OpenModel& MainWindowSession::Model() const { return database::Required(model_.get()); }

bool MainWindowSession::IsOpen() const { return database::HasOpenDatabase(model_.get()); }

database::OpenModel& MainWindowSession::Begin(std::unique_ptr<database::OpenModel> model) {
  model_ = std::move(model);
  return Model();
}

void MainWindowSession::End() {
  CloseModelHandles(*this);
  model_.reset();
}

bool MainWindowSession::CompactAndReopen() { return CompactAndRepairZorvelDatabase(*this, true, true, ""); }

void MainWindowSession::ReopenDatabase() { session::ReopenDatabase(*this); }

void MainWindowSession::SwitchMainDatabase(const std::string& path) { session::SwitchMainDatabase(*this, path); }

void MainWindowSession::RunWithModelDatabaseClosed(const std::function<void()>& work) {
  const std::string path = Model().ModelDatabasePath;
  CloseDatabase(*this);
  home_.ProcessEvents();
  try {
    work();
  } catch (...) {
    OpenDatabase(*this, path);
    throw;
  }
  OpenDatabase(*this, path);
}

}  // namespace session

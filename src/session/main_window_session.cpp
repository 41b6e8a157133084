/*
 * Runs the close, compact and reopen sequences on the session's one model. The free functions do
 * the closing and opening, and the members wrap them and hand back CurrentModel() afterwards,
 * because the open puts a new model in place of the old one and a pointer or reference taken
 * before it no longer holds.
 */
#include "session/main_window_session.h"

#include "session/close_database.h"
#include "session/compaction_commands.h"
#include "session/open_database.h"

namespace session {

void ReopenDatabase(MainWindowSession& session) {
  // Copied by value: the close ends the model that holds this string.
  const std::string path = session.Model().ModelDatabasePath;
  CloseDatabase(session);
  OpenDatabase(session, path);
}

void SwitchMainDatabase(MainWindowSession& session, const std::string& path) {
  PromptToCompactThenCloseDB(session);
  OpenDatabase(session, path);
}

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

database::Compaction MainWindowSession::CompactAndReopen() {
  const bool compacted = CompactAndRepairZorvelDatabase(*this, true, true, "");
  return {compacted, CurrentModel()};
}

database::OpenModel* MainWindowSession::ReopenDatabase() {
  session::ReopenDatabase(*this);
  return CurrentModel();
}

database::OpenModel* MainWindowSession::SwitchMainDatabase(const std::string& path) {
  session::SwitchMainDatabase(*this, path);
  return CurrentModel();
}

database::OpenModel* MainWindowSession::RunWithModelDatabaseClosed(const std::function<void()>& work) {
  const std::string path = Model().ModelDatabasePath;
  CloseDatabase(*this);
  home_.ProcessEvents();
  try {
    work();
  } catch (...) {
    // Opened again before the exception goes on, so a failing `work` gets the same reopening as
    // one that succeeds.
    OpenDatabase(*this, path);
    throw;
  }
  OpenDatabase(*this, path);
  return CurrentModel();
}

}  // namespace session

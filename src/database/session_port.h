#pragma once
// What a subsystem may ask of the program's model database session: the open and close sequences
// sit above the subsystems (src/session), which install this port at start-up, so that a subsystem
// can compact and reopen the model database, or put another in its place, without knowing them.

#include <functional>
#include <string>

namespace database {

class SessionPort {
 public:
  virtual ~SessionPort() = default;
  // Compacts the open model database (closed first, its work tables emptied) and opens it again,
  // without a message of success. False when the compaction failed, which has been reported; the
  // database then stays closed.
  virtual bool CompactAndReopen() = 0;
  // Closes the open model database and opens it again, so that everything read at open is read afresh.
  virtual void ReopenDatabase() = 0;
  // Closes the open model database, offering to compact it when it is large, and opens `path` as the
  // model database in its place.
  virtual void SwitchMainDatabase(const std::string& path) = 0;
  // Closes the open model database, lets pending window events run, runs the work and opens the
  // database again with the whole open sequence, also when the work raised (which then goes on).
  virtual void RunWithModelDatabaseClosed(const std::function<void()>& work) = 0;
};

// The installed session. Raises std::logic_error when none is installed.
SessionPort& CurrentSession();
// Not owned: the caller keeps the port alive while it is installed; nullptr uninstalls it.
void SetCurrentSession(SessionPort* port);

}  // namespace database

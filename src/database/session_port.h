#pragma once
// What a subsystem may ask of the program's model database session: the open and close sequences
// sit above the subsystems (src/session), so that a subsystem can compact and reopen the model
// database, or put another in its place, without knowing them. The window that owns the session
// hands it down (services::Services::Session()). Each reopen makes a new model: the caller reads the
// one returned and holds no reference to the model it had across the call.

#include <functional>
#include <stdexcept>
#include <string>

namespace database {

struct OpenModel;

// What a compaction through the session left: whether the file was compacted (a failure has been
// reported, and the database then stays closed), and the model opened again on it, null when it did
// not open again.
struct Compaction {
  bool compacted = false;
  OpenModel* model = nullptr;
};

class SessionPort {
 public:
  virtual ~SessionPort() = default;
  // Compacts the open model database (closed first, its work tables emptied) and opens it again,
  // without a message of success.
  virtual Compaction CompactAndReopen() = 0;
  // Closes the open model database and opens it again, so that everything read at open is read
  // afresh: the model opened, null when it did not open.
  virtual OpenModel* ReopenDatabase() = 0;
  // Closes the open model database, offering to compact it when it is large, and opens `path` as the
  // model database in its place: the model opened, null when it did not open.
  virtual OpenModel* SwitchMainDatabase(const std::string& path) = 0;
  // Closes the open model database, lets pending window events run, runs the work and opens the
  // database again with the whole open sequence, also when the work raised (which then goes on):
  // the model opened, null when it did not open.
  virtual OpenModel* RunWithModelDatabaseClosed(const std::function<void()>& work) = 0;
};

// The session a caller was handed where it may have none; raises, naming it as the services do, for
// none.
inline SessionPort& RequiredSession(SessionPort* session) {
  if (!session) throw std::logic_error("No Session is provided");
  return *session;
}

}  // namespace database

#pragma once
// Read-only connections to an open database's file, one for each thread that reads it at the same
// time while the connection that opened it waits (the run files written side by side). A
// connection opened exclusively keeps SQLite's write lock between its statements, so that no other
// connection could read; while a ReadOnlyPeers lives it keeps none, and its hold on the file still
// keeps other processes out. A peer reads what is committed.

#include <memory>

#include "platform/dao/database.h"

namespace dao {

class ReadOnlyPeers {
 public:
  // Whether peers would read what `db` reads: no transaction is open and no database is attached
  // (the linked views of a library are the connection's own).
  static bool Possible(Database& db);

  // Lets other connections read; raises when the lock cannot be given up.
  explicit ReadOnlyPeers(Database& db);
  // Takes the lock back; the peers must be gone by then.
  ~ReadOnlyPeers();
  ReadOnlyPeers(const ReadOnlyPeers&) = delete;
  ReadOnlyPeers& operator=(const ReadOnlyPeers&) = delete;

  // A read-only connection to the file for one thread, with the old engine's functions.
  std::unique_ptr<Database> Open() const;

 private:
  Database& db_;
};

}  // namespace dao

/*
 * Moves an exclusively opened SQLite connection to normal locking while the object lives, and
 * opens further read-only connections to the same file. The constructor and destructor do nothing
 * for a connection opened in another mode.
 */
#include "platform/dao/read_only_peers.h"

#include <sqlite3.h>

#include "platform/dao/db_error.h"
#include "platform/dao/file_hold.h"
#include "platform/dao/internal.h"

namespace dao {

namespace {

// How long a peer waits for a lock of the file: the connection that opened it only waits.
constexpr int kBusyMilliseconds = 5000;

void Exec(sqlite3* db, const char* sql) {
  if (const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr); rc != SQLITE_OK)
    throw DbError(err::kFileInUse, sqlite3_errmsg(db), sql);
}

}  // namespace

bool ReadOnlyPeers::Possible(Database& db) {
  if (!db.IsOpen() || db.TransactionDepth() > 0) return false;
  int schemas = 0;
  // The list names "main", perhaps "temp", and each attached database, so a count of 1 means that
  // nothing is attached.
  for (Reader rows = db.OpenReader("PRAGMA database_list"); rows.Next();)
    if (rows.GetText(1) != "temp") ++schemas;
  return schemas == 1;
}

ReadOnlyPeers::ReadOnlyPeers(Database& db) : db_(db) {
  if (db_.Mode() != OpenMode::Exclusive) return;
  // The lock goes at the next read of the file.
  Exec(db_.Handle(), "PRAGMA locking_mode=NORMAL");
  Exec(db_.Handle(), "SELECT count(*) FROM sqlite_master");
}

ReadOnlyPeers::~ReadOnlyPeers() {
  if (db_.Mode() != OpenMode::Exclusive || !db_.IsOpen()) return;
  // Results are ignored here, because a destructor must not throw.
  sqlite3_exec(db_.Handle(), "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr);
  // The locking mode alone takes no lock; this empty transaction takes it at once, and exclusive
  // mode then keeps it after the commit.
  sqlite3_exec(db_.Handle(), "BEGIN EXCLUSIVE; COMMIT", nullptr, nullptr, nullptr);
}

std::unique_ptr<Database> ReadOnlyPeers::Open() const {
  std::unique_ptr<Database> peer(new Database());
  Database::Impl& impl = *peer->impl_;
  // NOMUTEX leaves out SQLite's own locking of the connection, so two threads must not use one
  // peer at the same time.
  const int rc = sqlite3_open_v2(db_.Path().c_str(), &impl.db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    // SQLite usually hands out a handle even when opening fails, and it has to be closed.
    sqlite3_close(impl.db);
    impl.db = nullptr;
    throw DbError(err::kFileInUse, "The file is already in use.", db_.Path());
  }
  impl.path = db_.Path();
  impl.mode = OpenMode::ReadOnly;
  sqlite3_extended_result_codes(impl.db, 1);
  sqlite3_busy_timeout(impl.db, kBusyMilliseconds);
  impl.holds = &detail::AddConnectionHolds(impl.db);
  RegisterSqlFunctions(impl.db);
  return peer;
}

}  // namespace dao

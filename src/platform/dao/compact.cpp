// Compaction: VACUUM INTO a new file beside the target, check the copy's integrity, then put it
// in place by an atomic rename. The original is never deleted or changed before the copy is
// complete and checked; a file held by another connection gives 3356.

#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/dao/compact_seam.h"
#include "platform/dao/internal.h"
#include "platform/dao/schema_internal.h"

namespace dao {

namespace {

std::function<void(const std::string&)>& CopyHook() {
  static std::function<void(const std::string&)> hook;
  return hook;
}

void SyncPath(const std::string& path, bool directory) {
  const int fd = ::open(path.c_str(), directory ? O_RDONLY | O_DIRECTORY : O_RDONLY);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

struct Connection {
  sqlite3* db = nullptr;
  ~Connection() { sqlite3_close_v2(db); }
};

// The copy must be a whole, sound database of ours.
void CheckCopy(const std::string& copy) {
  try {
    detail::CheckHeader(copy);
  } catch (const DbError&) {
    throw DbError(err::kDatabaseCorrupt, "The compacted copy is damaged.", copy);
  }
  Connection c;
  if (sqlite3_open_v2(copy.c_str(), &c.db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
    throw DbError(err::kDatabaseCorrupt, "The compacted copy cannot be opened.", copy);
  sqlite3_stmt* stmt = nullptr;
  bool ok = false;
  if (sqlite3_prepare_v2(c.db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    ok = text && std::string(text) == "ok" && sqlite3_step(stmt) == SQLITE_DONE;
  }
  sqlite3_finalize(stmt);
  if (!ok) throw DbError(err::kDatabaseCorrupt, "The compacted copy failed its integrity check.", copy);
}

// Compacts `source` into a checked copy and hands it to `place`, which puts it where it belongs;
// the source stays locked against other connections all the while.
template <class Place>
void Compact(const std::string& source, const std::string& besideTarget, Place&& place) {
  detail::CheckHeader(source);  // 3024 missing, 3343 not ours
  Connection src;
  if (sqlite3_open_v2(source.c_str(), &src.db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
    throw DbError(err::kNotADatabase, "Unrecognized database format.", source);
  sqlite3_extended_result_codes(src.db, 1);
  RegisterSqlFunctions(src.db);
  detail::Exec(src.db, "PRAGMA locking_mode=EXCLUSIVE");
  const int rc = sqlite3_exec(src.db, "BEGIN EXCLUSIVE; COMMIT", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED)
      throw DbError(err::kFileLocked, "The database is opened by another user or program.", source);
    detail::ThrowSqlite(src.db, rc, source);
  }

  const std::filesystem::path target(besideTarget);
  std::string copy = (target.parent_path() / (target.filename().string() + ".compact-XXXXXX")).string();
  const int fd = ::mkstemp(copy.data());
  if (fd < 0) throw DbError(err::kGeneric, "Could not create the compacted copy.", copy);
  struct stat st {};
  if (::stat(source.c_str(), &st) == 0) ::fchmod(fd, st.st_mode & 07777);
  ::close(fd);
  try {
    detail::StmtPtr vacuum(src.db, "VACUUM INTO ?1");
    sqlite3_bind_text(vacuum.get(), 1, copy.c_str(), -1, SQLITE_TRANSIENT);
    const int v = sqlite3_step(vacuum.get());
    if (v != SQLITE_DONE) detail::ThrowSqlite(src.db, v, "VACUUM INTO");
    if (CopyHook()) CopyHook()(copy);
    CheckCopy(copy);
    SyncPath(copy, false);
    place(copy);
    SyncPath(target.parent_path().empty() ? "." : target.parent_path().string(), true);
  } catch (...) {
    std::error_code ec;
    std::filesystem::remove(copy, ec);
    throw;
  }
}

}  // namespace

namespace testing {
void SetCompactCopyHook(std::function<void(const std::string&)> hook) { CopyHook() = std::move(hook); }
}  // namespace testing

void CompactDatabase(const std::string& source) {
  Compact(source, source, [&](const std::string& copy) {
    // rename() replaces the original in one step; until then it is untouched.
    if (::rename(copy.c_str(), source.c_str()) != 0)
      throw DbError(err::kGeneric, "Could not replace the database by its compacted copy.", source);
  });
}

void CompactDatabaseInto(const std::string& source, const std::string& target) {
  std::error_code ec;
  if (std::filesystem::exists(target, ec)) throw DbError(err::kDatabaseExists, "Database already exists.", target);
  Compact(source, target, [&](const std::string& copy) {
    // link() never overwrites: a target that appeared meanwhile is kept and reported.
    if (::link(copy.c_str(), target.c_str()) != 0)
      throw DbError(errno == EEXIST ? err::kDatabaseExists : err::kGeneric, "Could not create the compacted database.",
                    target);
    ::unlink(copy.c_str());
  });
}

}  // namespace dao

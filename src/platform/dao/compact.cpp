// Compaction: VACUUM INTO a new file beside the target, check the copy's integrity, then put it
// in place by an atomic rename. The original is never deleted or changed before the copy is
// complete and checked; a file held by another connection gives 3356. The copy is named
// "<source file name>.compact-XXXXXX" and held while it is made, so that a copy left by a killed
// compaction can be told from one in the making and removed later.

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "platform/dao/internal.h"
#include "platform/dao/schema_internal.h"

namespace dao {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kCopyMark = ".compact-";
constexpr size_t kCopyUniqueLength = 6;  // the XXXXXX of mkstemp
constexpr std::string_view kJournalSuffix = "-journal";

int Link(const std::string& from, const std::string& to, const CompactOptions& options) {
  if (options.linkErrno) {
    errno = options.linkErrno;
    return -1;
  }
  return ::link(from.c_str(), to.c_str());
}

int RenameNoReplace(const std::string& from, const std::string& to, const CompactOptions& options) {
  if (options.renameNoReplaceErrno) {
    errno = options.renameNoReplaceErrno;
    return -1;
  }
  return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
}

// The errors of a file system that does not offer the call at all.
bool Unsupported(int error) {
  return error == EPERM || error == ENOTSUP || error == EOPNOTSUPP || error == ENOSYS || error == EINVAL;
}

// Puts the copy under `target` without ever replacing a file there (3204 when one is there).
// link() comes first; file systems without hard links (vfat, exFAT, many network shares) refuse
// it, and then a rename that does not replace is used or, where that is unsupported too, a
// rename after a check that the target is absent.
void PlaceWithoutReplacing(const std::string& copy, const std::string& target, const CompactOptions& options) {
  auto fail = [&](int error) {
    throw DbError(error == EEXIST ? err::kDatabaseExists : err::kGeneric, "Could not create the compacted database.",
                  target);
  };
  if (Link(copy, target, options) == 0) {
    ::unlink(copy.c_str());
    return;
  }
  if (!Unsupported(errno)) fail(errno);
  if (RenameNoReplace(copy, target, options) == 0) return;
  if (!Unsupported(errno)) fail(errno);
  std::error_code ec;
  if (fs::exists(target, ec) || ec) fail(EEXIST);
  if (::rename(copy.c_str(), target.c_str()) != 0) fail(errno);
}

void RemoveCopy(const std::string& copy) {
  std::error_code ec;
  fs::remove(copy, ec);
  fs::remove(copy + std::string(kJournalSuffix), ec);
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
void Compact(const std::string& source, const std::string& besideTarget, const CompactOptions& options,
             Place&& place) {
  detail::CheckHeader(source);  // 3024 missing, 3343 not ours
  // The holds end after the connection: closing their descriptors first would drop its locks.
  detail::FileHold sourceHold, copyHold;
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

  if (!sourceHold.Take(source, detail::FileHold::Kind::Exclusive))
    throw DbError(err::kFileLocked, "The database is opened by another user or program.", source);
  detail::RemoveStaleCompactionCopies(source, source);
  detail::RemoveStaleCompactionCopies(source, besideTarget);

  const fs::path target(besideTarget);
  std::string copy =
      (target.parent_path() / (fs::path(source).filename().string() + std::string(kCopyMark) + "XXXXXX")).string();
  const int fd = ::mkstemp(copy.data());
  if (fd < 0) throw DbError(err::kGeneric, "Could not create the compacted copy.", copy);
  struct stat st {};
  if (::stat(source.c_str(), &st) == 0) ::fchmod(fd, st.st_mode & 07777);
  copyHold.Adopt(fd, detail::FileHold::Kind::Exclusive);
  try {
    detail::StmtPtr vacuum(src.db, "VACUUM INTO ?1");
    sqlite3_bind_text(vacuum.get(), 1, copy.c_str(), -1, SQLITE_TRANSIENT);
    const int v = sqlite3_step(vacuum.get());
    if (v != SQLITE_DONE) detail::ThrowSqlite(src.db, v, "VACUUM INTO");
    options.afterCopy(copy);
    CheckCopy(copy);
    SyncPath(copy, false);
    place(copy);
    SyncPath(target.parent_path().empty() ? "." : target.parent_path().string(), true);
  } catch (...) {
    RemoveCopy(copy);
    throw;
  }
}

}  // namespace

namespace detail {

void RemoveStaleCompactionCopies(const std::string& source, const std::string& besideFile) {
  const fs::path parent = fs::path(besideFile).parent_path();
  const fs::path folder = parent.empty() ? fs::path(".") : parent;
  const std::string prefix = fs::path(source).filename().string() + std::string(kCopyMark);
  std::vector<std::pair<fs::path, std::string>> found;  // a file and the copy it belongs to
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!name.starts_with(prefix)) continue;
    const std::string_view rest = std::string_view(name).substr(prefix.size());
    if (rest.size() != kCopyUniqueLength &&
        !(rest.size() == kCopyUniqueLength + kJournalSuffix.size() && rest.ends_with(kJournalSuffix)))
      continue;
    found.emplace_back(it->path(), (folder / (prefix + std::string(rest.substr(0, kCopyUniqueLength)))).string());
  }
  for (const auto& [file, copy] : found)
    if (!FileHold::IsHeld(copy)) fs::remove(file, ec);
}

}  // namespace detail

void CompactDatabase(const std::string& source, const CompactOptions& options) {
  Compact(source, source, options, [&](const std::string& copy) {
    // rename() replaces the original in one step; until then it is untouched.
    if (::rename(copy.c_str(), source.c_str()) != 0)
      throw DbError(err::kGeneric, "Could not replace the database by its compacted copy.", source);
  });
}

void CompactDatabaseInto(const std::string& source, const std::string& target, const CompactOptions& options) {
  std::error_code ec;
  if (fs::exists(target, ec)) throw DbError(err::kDatabaseExists, "Database already exists.", target);
  Compact(source, target, options, [&](const std::string& copy) { PlaceWithoutReplacing(copy, target, options); });
}

}  // namespace dao

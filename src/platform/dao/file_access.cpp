/*
 * Asks SQLite whether the connection is read-only, and the system whether the effective user may
 * create files in the database's folder.
 */
#include "platform/dao/file_access.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>

namespace dao {

bool OpenedReadOnly(const Database& db) { return sqlite3_db_readonly(db.Handle(), "main") == 1; }

bool FolderReadOnly(const Database& db) {
  const std::filesystem::path folder = std::filesystem::absolute(db.Path()).parent_path();
  return ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0;
}

}  // namespace dao

#include "newdb/template_copy.h"

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>

#include "platform/dao/db_error.h"
#include "platform/folders/file_copy.h"

namespace newdb {

namespace {

namespace fs = std::filesystem;

// An empty file under a name of its own beside the target, given the permissions of a file the
// user creates.
std::string MakeTemporaryFile(const std::string& target) {
  const fs::path path(target);
  std::string name = (path.parent_path() / (path.filename().string() + ".new-XXXXXX")).string();
  const int fd = ::mkstemp(name.data());
  if (fd < 0) throw dao::DbError(dao::err::kGeneric, "Could not create the new database file.", target);
  ::close(fd);
  return name;
}

void RemoveCopy(const std::string& copy) {
  std::error_code ec;
  fs::remove(copy, ec);
  fs::remove(copy + "-journal", ec);
}

void CopyFile(const std::string& source, const std::string& copy) {
  std::string error;
  if (!folders::CopyAsNewFile(source, copy, error)) throw dao::DbError(dao::err::kGeneric, "Could not copy the template: " + error + ".", source);
}

void Adapt(const std::string& copy, const std::function<void(dao::Database&)>& adapt) {
  const auto db = dao::Database::Open(copy, dao::OpenMode::Exclusive);
  {
    dao::TransactionGuard transaction(*db);
    adapt(*db);
    transaction.Commit();
  }
  db->Close();
}

void PutInPlace(const std::string& copy, const std::string& target) {
  std::error_code ec;
  fs::rename(copy, target, ec);
  if (ec) throw dao::DbError(dao::err::kGeneric, "Could not write the new database: " + ec.message() + ".", target);
}

}  // namespace

void MakeDatabaseFromCopy(const std::string& source, const std::string& target,
                          const std::function<void(dao::Database&)>& adapt) {
  std::error_code ec;
  if (!fs::is_regular_file(source, ec)) throw dao::DbError(dao::err::kFileNotFound, "Could not find file.", source);
  if (dao::IsFileHeld(target))
    throw dao::DbError(dao::err::kFileInUse, "The database is opened by another user or program.", target);
  const std::string copy = MakeTemporaryFile(target);
  try {
    CopyFile(source, copy);
    Adapt(copy, adapt);
    PutInPlace(copy, target);
  } catch (...) {
    RemoveCopy(copy);
    throw;
  }
}

}  // namespace newdb

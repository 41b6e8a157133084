/*
 * Builds a new database from a copy of another and puts it under the target's name as the last
 * step. Source and target are checked first, then the copy is filled and adapted under the
 * writer's temporary name, and only then committed. Errors travel as exceptions, so nothing after
 * a failed step runs.
 */
#include "newdb/template_copy.h"

#include <cstring>
#include <filesystem>

#include "platform/dao/db_error.h"
#include "platform/folders/file_copy.h"
#include "platform/folders/file_writer.h"

namespace newdb {

namespace {

namespace fs = std::filesystem;

// The error code is ignored: a journal that does not exist is no failure, and the caller is
// already handling an exception that must not be replaced.
void RemoveJournal(const std::string& copy) {
  std::error_code ec;
  fs::remove(copy + "-journal", ec);
}

void CopyFile(const std::string& source, const std::string& copy) {
  std::string error;
  if (!folders::CopyAsNewFile(source, copy, error)) throw dao::DbError(dao::err::kGeneric, "Could not copy the template: " + error + ".", source);
}

// The inner block ends the transaction guard's life before the database is closed. If `adapt`
// throws, Commit is never reached.
void Adapt(const std::string& copy, const std::function<void(dao::Database&)>& adapt) {
  const auto db = dao::Database::Open(copy, dao::OpenMode::Exclusive);
  {
    dao::TransactionGuard transaction(*db);
    adapt(*db);
    transaction.Commit();
  }
  db->Close();
}

}  // namespace

void MakeDatabaseFromCopy(const std::string& source, const std::string& target,
                          const std::function<void(dao::Database&)>& adapt) {
  std::error_code ec;
  if (!fs::is_regular_file(source, ec)) throw dao::DbError(dao::err::kFileNotFound, "Could not find file.", source);
  if (dao::IsFileHeld(target))
    throw dao::DbError(dao::err::kFileInUse, "The database is opened by another user or program.", target);
  // The copy is made and adapted in the writer's temporary file, which takes the target's name only
  // once the database is complete; a failure drops it.
  folders::FileWriter file;
  std::string error;
  if (!file.Open(target, error)) throw dao::DbError(dao::err::kGeneric, "Could not create the new database file.", target);
  const std::string copy = file.TemporaryPath();
  try {
    CopyFile(source, copy);
    Adapt(copy, adapt);
  } catch (...) {
    RemoveJournal(copy);
    throw;
  }
  if (!file.Commit(error))
    throw dao::DbError(dao::err::kGeneric,
                       "Could not write the new database: " + std::string(std::strerror(file.ErrorNumber())) + ".", target);
}

}  // namespace newdb

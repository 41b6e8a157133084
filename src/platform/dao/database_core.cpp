// Opening, closing, statements and transactions of a Database.

#include <sqlite3.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/dao/internal.h"
#include "platform/dao/recordset.h"

namespace dao {

namespace {

// Marks a database file as ours: PRAGMA application_id of every database the layer creates.
constexpr int kApplicationId = 0x5A525631;  // "ZRV1"

// Reads the SQLite header without opening the file for writing, so that a file that is not one
// of ours (or a truncated one) is refused without any change to it.
void CheckHeader(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec))
    throw DbError(err::kFileNotFound, "Could not find file.", path);
  const auto fileSize = std::filesystem::file_size(path, ec);
  std::ifstream in(path, std::ios::binary);
  std::array<unsigned char, 100> h{};
  if (!in.read(reinterpret_cast<char*>(h.data()), h.size()) || std::memcmp(h.data(), "SQLite format 3", 16) != 0)
    throw DbError(err::kNotADatabase, "Unrecognized database format.", path);
  auto be32 = [&](int off) {
    return (uint32_t(h[off]) << 24) | (uint32_t(h[off + 1]) << 16) | (uint32_t(h[off + 2]) << 8) | h[off + 3];
  };
  uint32_t pageSize = (uint32_t(h[16]) << 8) | h[17];
  if (pageSize == 1) pageSize = 65536;
  const uint32_t pageCount = be32(28);
  const bool countValid = be32(24) == be32(92);
  if (static_cast<int>(be32(68)) != kApplicationId ||
      (countValid && static_cast<unsigned long long>(pageSize) * pageCount > fileSize))
    throw DbError(err::kNotADatabase, "Unrecognized database format.", path);
}

void ExecPlain(sqlite3* db, const char* sql) {
  char* msg = nullptr;
  const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &msg);
  sqlite3_free(msg);
  if (rc != SQLITE_OK) detail::ThrowSqlite(db, rc, sql);
}

}  // namespace

Database::Database() : impl_(std::make_unique<Impl>()) {}

Database::~Database() { Close(); }

std::unique_ptr<Database> Database::Create(const std::string& path) {
  std::error_code ec;
  if (std::filesystem::exists(path, ec)) throw DbError(err::kDatabaseExists, "Database already exists.", path);
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    sqlite3_close(raw);
    throw DbError(err::kFileNotFound, "Could not create the database file.", path);
  }
  try {
    ExecPlain(raw, ("PRAGMA application_id=" + std::to_string(kApplicationId)).c_str());
  } catch (...) {
    sqlite3_close(raw);
    std::filesystem::remove(path, ec);
    throw;
  }
  sqlite3_close(raw);
  return Open(path, OpenMode::Exclusive);
}

std::unique_ptr<Database> Database::Open(const std::string& path, OpenMode mode) {
  CheckHeader(path);
  std::unique_ptr<Database> database(new Database());
  Impl& impl = *database->impl_;
  const int flags = mode == OpenMode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
  int rc = sqlite3_open_v2(path.c_str(), &impl.db, flags, nullptr);
  if (rc != SQLITE_OK) {
    sqlite3_close(impl.db);
    impl.db = nullptr;
    throw DbError(err::kNotADatabase, "Unrecognized database format.", path);
  }
  impl.path = path;
  impl.mode = mode;
  sqlite3_extended_result_codes(impl.db, 1);
  try {
    ExecPlain(impl.db, "PRAGMA foreign_keys=ON");
    if (mode == OpenMode::Exclusive) {
      ExecPlain(impl.db, "PRAGMA locking_mode=EXCLUSIVE");
      // Take the write lock now and keep it: a second process gets "in use" at its open.
      rc = sqlite3_exec(impl.db, "BEGIN EXCLUSIVE; COMMIT", nullptr, nullptr, nullptr);
      if (rc != SQLITE_OK) {
        const int code = (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED ? err::kFileInUse
                                                                                     : err::kNotADatabase;
        throw DbError(code, code == err::kFileInUse ? "The file is already in use." : "Unrecognized database format.",
                      path);
      }
    } else {
      sqlite3_busy_timeout(impl.db, 0);
      // Reading the schema proves the file is readable and not held exclusively.
      rc = sqlite3_exec(impl.db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
      if (rc != SQLITE_OK) {
        const int code = (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED ? err::kFileInUse
                                                                                     : err::kNotADatabase;
        throw DbError(code, code == err::kFileInUse ? "The file is already in use." : "Unrecognized database format.",
                      path);
      }
    }
    RegisterSqlFunctions(impl.db);
  } catch (...) {
    sqlite3_close(impl.db);
    impl.db = nullptr;
    throw;
  }
  return database;
}

void Database::Close() {
  if (!impl_ || !impl_->db) return;
  if (impl_->transactionDepth > 0) sqlite3_exec(impl_->db, "ROLLBACK", nullptr, nullptr, nullptr);
  impl_->transactionDepth = 0;
  sqlite3_close_v2(impl_->db);
  impl_->db = nullptr;
}

bool Database::IsOpen() const { return impl_ && impl_->db; }
const std::string& Database::Path() const { return impl_->path; }
OpenMode Database::Mode() const { return impl_->mode; }
sqlite3* Database::Handle() const { return impl_->db; }
long long Database::LastInsertRowId() const { return sqlite3_last_insert_rowid(impl_->db); }

long long Database::Execute(std::string_view sql, const Params& params, ExecOption option) {
  sqlite3* db = impl_->db;
  if (!db) throw DbError(err::kGeneric, "The database is closed.", std::string(sql));
  // Fail-on-error: the statement's own changes are undone when it fails, which SQLite does for a
  // single statement. Without it, failures are ignored, as the old engine's default does.
  long long changed = 0;
  std::string_view rest = sql;
  while (!rest.empty()) {
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    int rc = sqlite3_prepare_v2(db, rest.data(), static_cast<int>(rest.size()), &stmt, &tail);
    if (rc != SQLITE_OK) {
      if (option == ExecOption::FailOnError) detail::ThrowSqlite(db, rc, sql);
      return changed;
    }
    rest.remove_prefix(static_cast<size_t>(tail - rest.data()));
    if (!stmt) continue;  // blanks or a comment
    for (int i = 0; i < static_cast<int>(params.size()) && i < sqlite3_bind_parameter_count(stmt); ++i)
      detail::BindValue(stmt, i + 1, params[static_cast<size_t>(i)]);
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    }
    const int total = sqlite3_changes(db);
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) {
      if (option == ExecOption::FailOnError) detail::ThrowSqlite(db, rc, sql);
    } else {
      changed += total;
    }
  }
  return changed;
}

Value Database::Scalar(std::string_view sql, const Params& params) {
  detail::StmtPtr stmt(impl_->db, sql);
  for (int i = 0; i < static_cast<int>(params.size()); ++i)
    detail::BindValue(stmt.get(), i + 1, params[static_cast<size_t>(i)]);
  const int rc = sqlite3_step(stmt.get());
  if (rc == SQLITE_ROW) return detail::ColumnValue(stmt.get(), 0);
  if (rc != SQLITE_DONE) detail::ThrowSqlite(impl_->db, rc, sql);
  return {};
}

void Database::BeginTrans() {
  const std::string sql = "SAVEPOINT zorvel_t" + std::to_string(impl_->transactionDepth + 1);
  ExecPlain(impl_->db, sql.c_str());
  ++impl_->transactionDepth;
}

void Database::CommitTrans() {
  if (impl_->transactionDepth == 0) throw DbError(err::kGeneric, "Commit without a transaction.");
  const std::string sql = "RELEASE zorvel_t" + std::to_string(impl_->transactionDepth);
  ExecPlain(impl_->db, sql.c_str());
  --impl_->transactionDepth;
}

void Database::Rollback() {
  if (impl_->transactionDepth == 0) throw DbError(err::kGeneric, "Rollback without a transaction.");
  const std::string name = "zorvel_t" + std::to_string(impl_->transactionDepth);
  ExecPlain(impl_->db, ("ROLLBACK TO " + name + "; RELEASE " + name).c_str());
  --impl_->transactionDepth;
}

int Database::TransactionDepth() const { return impl_->transactionDepth; }

}  // namespace dao

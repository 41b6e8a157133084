#pragma once
// Internals shared by the layer's source files; not for callers outside src/platform/dao.

#include <sqlite3.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/dao/database.h"
#include "platform/dao/sql_text.h"
#include "platform/dao/file_hold.h"

namespace dao {


namespace detail {

// Raises the DbError for an SQLite result code, mapping constraint failures and file errors to
// the old engine's numbers (3022 duplicate key, 3201 / 3200 relations, 3314 required field,
// 3163 too long text, 3356 locked, 3343 not a database, ...). `context` is the SQL text that
// failed (or the object it concerns); for a foreign-key failure the statement decides between
// 3201 (a row added or changed points at no related record) and 3200 (a row deleted or a key
// changed that related records point at).
[[noreturn]] void ThrowSqlite(sqlite3* db, int rc, std::string_view context);
// `sql` (the statement that failed) tells 3201 from 3200 for foreign-key failures.
int MapSqliteError(sqlite3* db, int rc);
int MapSqliteError(sqlite3* db, int rc, std::string_view sql);

// The number of the DbError by which one of our SQL functions (sql_functions.cpp) last failed a
// statement on this thread, when `message` is that error's description; else 0.
int FunctionErrorNumber(std::string_view message);

// Binds a Value to a 1-based parameter: Empty and Null bind NULL, Bool 0/1, Date ISO text.
void BindValue(sqlite3_stmt* stmt, int index, const Value& value);
// The same, text bound without a copy: the value must stay unchanged until the statement has run
// and its bindings are cleared.
void BindValueInPlace(sqlite3_stmt* stmt, int index, const Value& value);
// Binds the values to the statement's parameters from number `first` on; values beyond its last
// parameter are left out.
void BindParams(sqlite3_stmt* stmt, const std::vector<Value>& params, int first = 1);
// Reads column i of the current row as a Value (INTEGER, REAL, TEXT, NULL; BLOB as text).
Value ColumnValue(sqlite3_stmt* stmt, int index);

// RAII owner of a prepared statement.
class StmtPtr {
 public:
  StmtPtr() = default;
  StmtPtr(sqlite3* db, std::string_view sql);  // raises on a preparation error
  explicit StmtPtr(sqlite3_stmt* adopted) : stmt_(adopted) {}
  ~StmtPtr() { sqlite3_finalize(stmt_); }
  StmtPtr(StmtPtr&& o) noexcept : stmt_(o.stmt_) { o.stmt_ = nullptr; }
  StmtPtr& operator=(StmtPtr&& o) noexcept {
    if (this != &o) { sqlite3_finalize(stmt_); stmt_ = o.stmt_; o.stmt_ = nullptr; }
    return *this;
  }
  sqlite3_stmt* get() const { return stmt_; }
  explicit operator bool() const { return stmt_ != nullptr; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

using dao::QuoteIdent;

// Removes, from the folder of `besideFile`, the copies that a compaction of `source` left when
// its process died (see compact.cpp), unless some process still holds them.
void RemoveStaleCompactionCopies(const std::string& source, const std::string& besideFile);

}  // namespace detail

struct Database::Impl {
  sqlite3* db = nullptr;
  std::string path;
  OpenMode mode = OpenMode::Exclusive;
  int transactionDepth = 0;
  // What makes this connection seen by others (file_hold.h); owned by the SQLite connection.
  detail::ConnectionHolds* holds = nullptr;
  // SAVEPOINT and RELEASE of each nesting depth, prepared once: an import opens one per item.
  std::vector<detail::StmtPtr> savepoints, releases;
};

// Registers the old engine's functions and LIKE rules on a connection (sql_functions.cpp).
void RegisterSqlFunctions(sqlite3* db);

}  // namespace dao

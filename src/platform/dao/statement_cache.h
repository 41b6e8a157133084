#pragma once
// Prepared statements kept by their SQL text, so that a long-lived recordset prepares each of its
// statements once. Internal to the layer.

#include <string>
#include <unordered_map>

#include "platform/dao/internal.h"

namespace dao::detail {

class StatementCache {
 public:
  // The statement for `sql`, prepared on first use and reset (bindings cleared) for this one.
  sqlite3_stmt* Get(sqlite3* db, const std::string& sql) {
    auto it = statements_.find(sql);
    if (it == statements_.end()) it = statements_.emplace(sql, StmtPtr(db, sql)).first;
    sqlite3_clear_bindings(it->second.get());
    return it->second.get();
  }

 private:
  std::unordered_map<std::string, StmtPtr> statements_;
};

// Steps a statement that returns no rows, resets it, and raises the mapped error on failure.
void RunStatement(sqlite3* db, sqlite3_stmt* stmt, std::string_view context);

// Resets a statement when it goes out of scope, so no statement stays active between calls.
class ResetOnExit {
 public:
  explicit ResetOnExit(sqlite3_stmt* stmt) : stmt_(stmt) {}
  ~ResetOnExit() { sqlite3_reset(stmt_); }
  ResetOnExit(const ResetOnExit&) = delete;
  ResetOnExit& operator=(const ResetOnExit&) = delete;

 private:
  sqlite3_stmt* stmt_;
};

}  // namespace dao::detail

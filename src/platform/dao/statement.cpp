#include "platform/dao/internal.h"
#include "platform/dao/recordset.h"

namespace dao {

struct Statement::Impl {
  sqlite3* db = nullptr;
  // The text bound to each parameter, kept here so that SQLite need not copy it at every bind: a
  // statement run many times reuses these buffers instead of allocating each text anew. Declared
  // before the statement, so that they outlive it.
  std::vector<std::string> texts;
  detail::StmtPtr stmt;
  std::string sql;
};

Statement::Statement(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Statement::Statement(Statement&&) noexcept = default;
Statement& Statement::operator=(Statement&&) noexcept = default;
Statement::~Statement() = default;

Statement Database::Prepare(std::string_view sql) {
  auto impl = std::make_unique<Statement::Impl>();
  impl->db = impl_->db;
  impl->stmt = detail::StmtPtr(impl_->db, sql);
  impl->sql = std::string(sql);
  impl->texts.resize(static_cast<size_t>(sqlite3_bind_parameter_count(impl->stmt.get())));
  return Statement(std::move(impl));
}

void Statement::Bind(int index, const Value& value) { detail::BindValue(impl_->stmt.get(), index, value); }

void Statement::BindText(int index, std::string_view text) {
  // A view without data binds Null, as SQLite does with a null pointer.
  if (index < 1 || static_cast<size_t>(index) > impl_->texts.size() || !text.data()) {
    sqlite3_bind_text(impl_->stmt.get(), index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    return;
  }
  // The buffer changes only here, right before the parameter is bound to it again.
  std::string& kept = impl_->texts[static_cast<size_t>(index) - 1];
  kept.assign(text);
  sqlite3_bind_text(impl_->stmt.get(), index, kept.data(), static_cast<int>(kept.size()), SQLITE_STATIC);
}

void Statement::BindDouble(int index, double value) { sqlite3_bind_double(impl_->stmt.get(), index, value); }
void Statement::BindLong(int index, long long value) { sqlite3_bind_int64(impl_->stmt.get(), index, value); }
void Statement::BindNull(int index) { sqlite3_bind_null(impl_->stmt.get(), index); }

void Statement::BindAll(const std::vector<Value>& values) {
  for (size_t i = 0; i < values.size(); ++i) Bind(static_cast<int>(i) + 1, values[i]);
}

long long Statement::Run() {
  sqlite3_stmt* stmt = impl_->stmt.get();
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
  }
  sqlite3_reset(stmt);
  if (rc != SQLITE_DONE) detail::ThrowSqlite(impl_->db, rc, impl_->sql);
  return sqlite3_changes(impl_->db);
}

}  // namespace dao

// Opening, closing, statements and transactions of a Database.

#include <sqlite3.h>

#include <filesystem>

#include "platform/dao/internal.h"
#include "platform/dao/statement_cache.h"
#include "platform/dao/recordset.h"
#include "platform/dao/schema_internal.h"
#include "platform/dao/sql_tokens.h"
#include "platform/dao/work_cache.h"

namespace dao {

namespace {

using detail::kApplicationId;

void ExecPlain(sqlite3* db, const char* sql) { detail::Exec(db, sql); }

// The journal of a savepoint inside a transaction (an import inside its caller's) stays in
// memory, however large: on disk, each row an import adds under the inner savepoint would cost a
// temporary-file write. Set before SQLite's first use in the process (later it cannot be set).
void ConfigureSqliteOnce() {
  static const bool configured = sqlite3_config(SQLITE_CONFIG_STMTJRNL_SPILL, -1) == SQLITE_OK;
  (void)configured;
}

[[noreturn]] void ThrowInUseOrNotOurs(int rc, const std::string& path) {
  if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED)
    throw DbError(err::kFileInUse, "The file is already in use.", path);
  throw DbError(err::kNotADatabase, "Unrecognized database format.", path);
}

}  // namespace

Database::Database() : impl_(std::make_unique<Impl>()) {}

Database::~Database() { Close(); }

std::unique_ptr<Database> Database::Create(const std::string& path) {
  ConfigureSqliteOnce();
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
  ConfigureSqliteOnce();
  detail::CheckHeader(path);
  std::unique_ptr<Database> database(new Database());
  Impl& impl = *database->impl_;
  // URI names are on so that ATTACH can open a library read-only ("file:...?mode=ro").
  // No mutex of its own: a connection is used by one thread at a time (the program has one).
  const int flags = (mode == OpenMode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_URI |
                    SQLITE_OPEN_NOMUTEX;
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
      if (rc != SQLITE_OK) ThrowInUseOrNotOurs(rc, path);
    } else {
      sqlite3_busy_timeout(impl.db, 0);
      // Reading the schema proves the file is readable and not held exclusively.
      rc = sqlite3_exec(impl.db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
      if (rc != SQLITE_OK) ThrowInUseOrNotOurs(rc, path);
    }
    // A shared holder keeps no SQLite lock between statements: its hold makes it seen.
    const auto kind = mode == OpenMode::Exclusive ? detail::FileHold::Kind::Exclusive : detail::FileHold::Kind::Shared;
    impl.holds = &detail::AddConnectionHolds(impl.db);
    if (!impl.holds->main.Take(path, kind)) ThrowInUseOrNotOurs(SQLITE_BUSY, path);
    if (mode == OpenMode::Exclusive) detail::RemoveStaleCompactionCopies(path, path);
    // The page cache bounds both the pages held and the part of a sort kept in memory (a larger
    // sort spills to temporary files): a selection of millions of rows is read within it. A long
    // write takes a larger cache while it runs (dao::LargeWorkCache).
    ExecPlain(impl.db, ("PRAGMA cache_size=" + std::to_string(kDefaultCacheKiB)).c_str());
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
  impl_->savepoints.clear();
  impl_->releases.clear();
  sqlite3_close_v2(impl_->db);
  impl_->db = nullptr;
  impl_->holds = nullptr;
}

bool Database::IsOpen() const { return impl_ && impl_->db; }
const std::string& Database::Path() const { return impl_->path; }
OpenMode Database::Mode() const { return impl_->mode; }
sqlite3* Database::Handle() const { return impl_->db; }
long long Database::LastInsertRowId() const { return sqlite3_last_insert_rowid(impl_->db); }

namespace {

// What a statement changes, read from its leading tokens.
enum class Verb { Other, Insert, Update, Delete };

Verb VerbOf(const std::vector<detail::Token>& t) {
  if (t.empty()) return Verb::Other;
  if (t[0].Is("INSERT") || t[0].Is("REPLACE")) return Verb::Insert;
  if (t[0].Is("UPDATE")) return Verb::Update;
  if (t[0].Is("DELETE")) return Verb::Delete;
  return Verb::Other;
}

bool CountsChanges(const std::vector<detail::Token>& t) {
  return VerbOf(t) != Verb::Other || (!t.empty() && t[0].Is("WITH"));
}

// Index of the first token at parenthesis depth 0, from `from` on, that is one of the keywords.
size_t FindTopLevel(const std::vector<detail::Token>& t, size_t from, std::initializer_list<std::string_view> words) {
  int depth = 0;
  for (size_t k = from; k < t.size(); ++k) {
    if (t[k].IsPunct("(")) ++depth;
    else if (t[k].IsPunct(")")) --depth;
    else if (depth == 0)
      for (auto w : words)
        if (t[k].Is(w)) return k;
  }
  return t.size();
}

// The statement with every anonymous "?" numbered ("?3"), so that parts of it keep their
// parameters; `count` receives the highest parameter number.
std::string NumberParams(std::string_view sql, const std::vector<detail::Token>& t, int& count) {
  std::string out;
  size_t last = 0;
  count = 0;
  for (const auto& tok : t) {
    if (tok.kind != detail::TokKind::Param) continue;
    if (tok.text == "?") {
      out.append(sql.substr(last, tok.pos - last));
      out += '?';
      out += std::to_string(++count);
      last = tok.pos + tok.len;
    } else if (tok.text[0] == '?') {
      count = std::max(count, std::atoi(tok.text.c_str() + 1));
    } else {
      ++count;
    }
  }
  out.append(sql.substr(last));
  return out;
}

bool IsConstraint(int rc) { return (rc & 0xff) == SQLITE_CONSTRAINT; }

// Runs a statement that changes one row; a constraint failure skips the row (0 changes).
long long RunRowStatement(sqlite3* db, sqlite3_stmt* stmt) {
  const int rc = sqlite3_step(stmt);
  const long long changed = rc == SQLITE_DONE ? sqlite3_changes(db) : 0;
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  if (rc != SQLITE_DONE && !IsConstraint(rc)) detail::ThrowSqlite(db, rc, sqlite3_sql(stmt));
  return changed;
}

// Execute without fail-on-error, after the statement as a whole failed on a row: the old engine
// skips the rows that fail and keeps the others. The rows (rowids, or the rows to insert) are
// read first, then each is changed by a statement of its own, so that a failing one (a foreign
// key, which SQLite's OR IGNORE does not cover) is undone alone. Returns the rows changed, or 0
// for a statement of a form this cannot split (its changes were undone by SQLite).
long long RunRowByRow(sqlite3* db, std::string_view sql, const Params& params) {
  auto t0 = detail::Tokenize(sql);
  while (!t0.empty() && t0.back().IsPunct(";")) {
    sql = sql.substr(0, t0.back().pos);
    t0.pop_back();
  }
  int paramCount = 0;
  const std::string text = NumberParams(sql, t0, paramCount);
  const auto t = detail::Tokenize(text);
  const Verb verb = VerbOf(t);
  auto slice = [&](size_t from, size_t to) {
    const size_t a = from < t.size() ? t[from].pos : text.size();
    const size_t b = to < t.size() ? t[to].pos : text.size();
    return text.substr(a, b - a);
  };
  std::string rowParam(1, '?');
  rowParam += std::to_string(paramCount + 1);
  long long changed = 0;
  bool running = false;  // past the preparation of the split statements
  try {
    if (verb == Verb::Delete || verb == Verb::Update) {
      std::string target, perRow;
      size_t where;
      if (verb == Verb::Delete) {
        const size_t from = FindTopLevel(t, 0, {"FROM"});
        where = FindTopLevel(t, from, {"WHERE", "RETURNING", "ORDER", "LIMIT"});
        target = slice(from + 1, where);
        perRow = "DELETE FROM " + target + " WHERE rowid = " + rowParam;
      } else {
        size_t k = 1;
        if (k < t.size() && t[k].Is("OR")) k += 2;
        const size_t set = FindTopLevel(t, k, {"SET"});
        where = FindTopLevel(t, set, {"FROM", "WHERE", "RETURNING", "ORDER", "LIMIT"});
        if (where < t.size() && t[where].Is("FROM")) return 0;
        target = slice(k, set);
        perRow = "UPDATE OR IGNORE " + target + " SET " + slice(set + 1, where) + " WHERE rowid = " + rowParam;
      }
      const size_t whereEnd = FindTopLevel(t, where + 1, {"RETURNING", "ORDER", "LIMIT"});
      std::string select = "SELECT rowid FROM " + target;
      if (where < t.size() && t[where].Is("WHERE")) select += " " + slice(where, whereEnd);
      std::vector<long long> rowids;
      {
        detail::StmtPtr q(db, select);
        detail::BindParams(q.get(), params);
        int rc;
        while ((rc = sqlite3_step(q.get())) == SQLITE_ROW) rowids.push_back(sqlite3_column_int64(q.get(), 0));
        if (rc != SQLITE_DONE) detail::ThrowSqlite(db, rc, select);
      }
      detail::StmtPtr each(db, perRow);
      running = true;
      for (long long id : rowids) {
        detail::BindParams(each.get(), params);
        sqlite3_bind_int64(each.get(), paramCount + 1, id);
        changed += RunRowStatement(db, each.get());
      }
      return changed;
    }
    if (verb == Verb::Insert) {
      const size_t source = FindTopLevel(t, 1, {"SELECT", "VALUES", "WITH", "DEFAULT"});
      if (source >= t.size() || t[source].Is("DEFAULT")) return 0;
      std::string prefix = slice(0, source);
      if (!(t.size() > 1 && t[1].Is("OR")) && t[0].Is("INSERT")) prefix = "INSERT OR IGNORE" + prefix.substr(6);
      // The rows to insert, read in full first (the source may read the target table).
      std::vector<std::vector<sqlite3_value*>> rows;
      struct Free {
        std::vector<std::vector<sqlite3_value*>>& rows;
        ~Free() {
          for (auto& r : rows)
            for (auto* v : r) sqlite3_value_free(v);
        }
      } free{rows};
      const std::string select = slice(source, t.size());
      detail::StmtPtr q(db, select);
      detail::BindParams(q.get(), params);
      const int columns = sqlite3_column_count(q.get());
      int rc;
      while ((rc = sqlite3_step(q.get())) == SQLITE_ROW) {
        rows.emplace_back();
        for (int c = 0; c < columns; ++c) rows.back().push_back(sqlite3_value_dup(sqlite3_column_value(q.get(), c)));
      }
      if (rc != SQLITE_DONE) detail::ThrowSqlite(db, rc, select);
      std::string values;
      for (int c = 0; c < columns; ++c) values += (c ? ", ?" : "?") + std::to_string(c + 1);
      detail::StmtPtr each(db, prefix + " VALUES (" + values + ")");
      running = true;
      for (const auto& row : rows) {
        for (int c = 0; c < columns; ++c) sqlite3_bind_value(each.get(), c + 1, row[static_cast<size_t>(c)]);
        changed += RunRowStatement(db, each.get());
      }
      return changed;
    }
  } catch (const DbError&) {
    // A form this cannot split: the statement is skipped, as its failing rows would be. A
    // failure other than a refused row while running (disk, lock) raises.
    if (running) throw;
    return changed;
  }
  return 0;
}

// Runs one prepared statement of Execute; returns the rows it changed.
long long RunExecuteStatement(sqlite3* db, sqlite3_stmt* stmt, std::string_view text, const Params& params,
                              ExecOption option) {
  const auto tokens = detail::Tokenize(text);
  detail::StmtPtr lenient;
  if (option == ExecOption::NoFail && !tokens.empty() && (tokens[0].Is("INSERT") || tokens[0].Is("UPDATE")) &&
      !(tokens.size() > 1 && tokens[1].Is("OR"))) {
    // Rows that break a key, a required field or a size are skipped by OR IGNORE.
    const auto& v = tokens[0];
    const std::string rewritten =
        std::string(text.substr(0, v.pos + v.len)) + " OR IGNORE" + std::string(text.substr(v.pos + v.len));
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, rewritten.c_str(), -1, &raw, nullptr) == SQLITE_OK && raw) {
      lenient = detail::StmtPtr(raw);
      stmt = raw;
    } else {
      sqlite3_finalize(raw);
    }
  }
  detail::BindParams(stmt, params);
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
  }
  if (rc == SQLITE_DONE) return CountsChanges(tokens) && !sqlite3_stmt_readonly(stmt) ? sqlite3_changes(db) : 0;
  if (option == ExecOption::NoFail && IsConstraint(rc)) {
    sqlite3_reset(stmt);
    return RunRowByRow(db, text, params);
  }
  detail::ThrowSqlite(db, rc, text);
}

}  // namespace

long long Database::Execute(std::string_view sql, const Params& params, ExecOption option) {
  sqlite3* db = impl_->db;
  if (!db) throw DbError(err::kGeneric, "The database is closed.", std::string(sql));
  // Errors in the SQL itself (syntax, a missing table or field) raise in both modes. With
  // fail-on-error the first failing row raises and the statement's changes are undone (SQLite
  // undoes a failed statement); without it failing rows are skipped and the others kept.
  long long changed = 0;
  std::string_view rest = sql;
  while (!rest.empty()) {
    sqlite3_stmt* raw = nullptr;
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v2(db, rest.data(), static_cast<int>(rest.size()), &raw, &tail);
    if (rc != SQLITE_OK) {
      sqlite3_finalize(raw);
      detail::ThrowSqlite(db, rc, sql);
    }
    const std::string_view text = rest.substr(0, static_cast<size_t>(tail - rest.data()));
    rest.remove_prefix(text.size());
    if (!raw) continue;  // blanks or a comment
    detail::StmtPtr stmt(raw);
    changed += RunExecuteStatement(db, stmt.get(), text, params, option);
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

namespace {

// The statement `verb` of the savepoint of `depth`, prepared on first use.
sqlite3_stmt* SavepointStatement(sqlite3* db, std::vector<detail::StmtPtr>& kept, const char* verb, int depth) {
  if (kept.size() < static_cast<size_t>(depth)) kept.resize(static_cast<size_t>(depth));
  detail::StmtPtr& statement = kept[static_cast<size_t>(depth) - 1];
  if (!statement) statement = detail::StmtPtr(db, std::string(verb) + " zorvel_t" + std::to_string(depth));
  return statement.get();
}

}  // namespace

void Database::BeginTrans() {
  sqlite3_stmt* savepoint = SavepointStatement(impl_->db, impl_->savepoints, "SAVEPOINT", impl_->transactionDepth + 1);
  detail::RunStatement(impl_->db, savepoint, sqlite3_sql(savepoint));
  ++impl_->transactionDepth;
}

void Database::CommitTrans() {
  if (impl_->transactionDepth == 0) throw DbError(err::kGeneric, "Commit without a transaction.");
  sqlite3_stmt* release = SavepointStatement(impl_->db, impl_->releases, "RELEASE", impl_->transactionDepth);
  detail::RunStatement(impl_->db, release, sqlite3_sql(release));
  --impl_->transactionDepth;
}

void Database::Rollback() {
  if (impl_->transactionDepth == 0) throw DbError(err::kGeneric, "Rollback without a transaction.");
  if (sqlite3_get_autocommit(impl_->db)) {
    // SQLite already rolled the whole transaction back (a failure that ends transactions).
    impl_->transactionDepth = 0;
    return;
  }
  const std::string name = "zorvel_t" + std::to_string(impl_->transactionDepth);
  ExecPlain(impl_->db, ("ROLLBACK TO " + name + "; RELEASE " + name).c_str());
  --impl_->transactionDepth;
}

int Database::TransactionDepth() const { return impl_->transactionDepth; }

}  // namespace dao

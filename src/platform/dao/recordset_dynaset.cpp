// Dynasets: the rows of a query, kept as the rowids of its base tables and read when visited.

#include <algorithm>
#include <optional>
#include <unordered_set>

#include "platform/dao/dynaset_read_ahead.h"
#include "platform/dao/nocase.h"
#include "platform/dao/recordset_impl.h"
#include "platform/dao/row_store.h"
#include "platform/dao/schema_internal.h"
#include "platform/dao/sql_shape.h"
#include "platform/dao/statement_cache.h"

namespace dao {

namespace {

using detail::QuoteIdent;
using detail::ResetOnExit;

constexpr long long kNoRow = INT64_MIN;  // the rowid of the missing side of an outer join

struct BaseTable {
  std::string reference;  // as the query names it
  std::string schema;
  std::string name;
  std::string qualified;
};

// Finds each table of the FROM clause among the database's tables; false when one is a view.
bool ResolveTables(sqlite3* db, const std::vector<detail::TableRef>& refs, std::vector<BaseTable>& tables) {
  detail::StmtPtr stmt(db, "SELECT schema, name FROM pragma_table_list WHERE type = 'table' AND "
                           "name = ?1 COLLATE NOCASE AND (?2 IS NULL OR schema = ?2 COLLATE NOCASE)");
  for (const auto& ref : refs) {
    sqlite3_reset(stmt.get());
    sqlite3_bind_text(stmt.get(), 1, ref.name.c_str(), -1, SQLITE_TRANSIENT);
    if (ref.schema.empty()) sqlite3_bind_null(stmt.get(), 2);
    else sqlite3_bind_text(stmt.get(), 2, ref.schema.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(stmt.get()) != SQLITE_ROW) return false;
    BaseTable table;
    table.reference = ref.reference;
    table.schema = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0));
    table.name = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 1));
    table.qualified = QuoteIdent(table.schema) + "." + QuoteIdent(table.name);
    tables.push_back(std::move(table));
  }
  return true;
}

class DynasetImpl final : public detail::RowSetImpl {
 public:
  DynasetImpl(sqlite3* database, std::string sql, std::vector<Value> params, const detail::SelectShape& shape,
              std::vector<BaseTable> tables)
      : RowSetImpl(database, RecordsetKind::Dynaset),
        sql_(std::move(sql)),
        params_(std::move(params)),
        tables_(std::move(tables)) {
    const int k = static_cast<int>(tables_.size());
    std::string rowids, match;
    for (int i = 0; i < k; ++i) {
      const std::string n = std::to_string(i + 1);
      rowids += (i ? ", " : "") + tables_[static_cast<size_t>(i)].reference + ".rowid AS __zk" + n;
      match += (i ? " AND " : "") + tables_[static_cast<size_t>(i)].reference + ".rowid IS :zk" + n;
    }
    const std::string list(shape.selectList), from(shape.fromClause), rest(shape.rest);
    keyedSql_ = "SELECT " + rowids + ", " + list + " FROM " + from + " " + rest;
    fetch_ = detail::StmtPtr(db, "SELECT " + rowids + ", " + list + " FROM " + from + " WHERE " + match);
    // The select list's and the FROM clause's own parameters come first in both texts.
    detail::BindParams(fetch_.get(), params_);
    for (int i = 0; i < k; ++i)
      fetchKey_.push_back(sqlite3_bind_parameter_index(fetch_.get(), (":zk" + std::to_string(i + 1)).c_str()));
    if (!shape.selectListHasParameters) keysOnlySql_ = "SELECT " + rowids + " FROM " + from + " " + rest;
    ReadFields();
    row_.Reset(static_cast<int>(fields.size()));
    if (k == 1 && EqualsNoCase(tables_[0].schema, "main"))
      readAheadFrom_ = "SELECT " + rowids + ", " + list + " FROM " + from;
    CollectKeys();
  }

  long long Count() const override { return static_cast<long long>(deleted_.size()); }
  long long LiveCount() const override { return live_; }
  bool IsDeleted(long long row) const override { return deleted_[static_cast<size_t>(row)] != 0; }

  void Requery() override {
    CollectKeys();
    matchesChanges_ = -1;
  }

  void CheckCurrentRow() override {
    RowSetImpl::CheckCurrentRow();
    if (!Load(Position())) throw DbError(err::kRecordDeleted, "Record is deleted.");
  }

  Value CurrentValue(int index) override {
    CheckCurrentRow();
    return current_->Get(currentRow_, index, fields[static_cast<size_t>(index)].kind);
  }

  // Fields of several joined tables are written together or not at all.
  void WriteEdit(const std::vector<int>& changed) override {
    const size_t first = static_cast<size_t>(Position()) * tables_.size();
    std::vector<long long> rowids(keys_.begin() + static_cast<long>(first),
                                  keys_.begin() + static_cast<long>(first + tables_.size()));
    detail::Savepoint savepoint(db, "zorvel_dynaset_edit");
    for (size_t t = 0; t < tables_.size(); ++t) {
      std::vector<int> mine;
      for (int f : changed)
        if (fields[static_cast<size_t>(f)].table == static_cast<int>(t)) mine.push_back(f);
      if (mine.empty()) continue;
      if (rowids[t] == kNoRow) throw DbError(err::kFieldNotUpdatable, "Field cannot be updated.", tables_[t].name);
      rowids[t] = UpdateEditBuffer(tables_[t].qualified, mine, rowids[t], writes_);
    }
    savepoint.Release();
    std::copy(rowids.begin(), rowids.end(), keys_.begin() + static_cast<long>(first));
    Changed();
  }

  Bookmark WriteNew(const std::vector<int>& changed) override {
    if (tables_.size() != 1) ThrowNotUpdatable();
    const long long rowid = InsertEditBuffer(tables_[0].qualified, changed, writes_);
    // The new row joins the end of the set; the current row stays where it was.
    const long long position = Position();
    keys_.push_back(rowid);
    deleted_.push_back(0);
    ++live_;
    if (position >= Count() - 1) SetPosition(Count());  // keep Eof
    Changed();
    return Count() - 1;
  }

  // Deletes the row of the first table of the FROM clause whose columns the set shows; joined
  // rows of other tables (a parameter's definition, say) stay.
  void DeleteCurrent() override {
    const auto t = static_cast<size_t>(deleteTable_);
    const std::string sql = "DELETE FROM " + tables_[t].qualified + " WHERE rowid = ?";
    sqlite3_stmt* stmt = writes_.Get(db, sql);
    sqlite3_bind_int64(stmt, 1, Key(Position(), t));
    detail::RunStatement(db, stmt, sql);
    deleted_[static_cast<size_t>(Position())] = 1;
    --live_;
    Changed();
  }

 protected:
  // The rows that match are kept for the searches that continue while nothing on the connection
  // changed (through this set or by other means), since the set reads its rows live.
  void PrepareCriteria(std::string_view criteria, const std::vector<Value>& params, bool newSearch) override {
    const long long changes = sqlite3_total_changes64(db);
    if (!newSearch && matchesChanges_ == changes && criteria == matchesCriteria_ && params == matchesParams_) return;
    std::string keys;
    for (size_t i = 0; i < tables_.size(); ++i) keys += (i ? ", " : "") + std::string("__zk") + std::to_string(i + 1);
    const std::string sql = "SELECT " + keys + " FROM (" + keyedSql_ + ") WHERE (" + std::string(criteria) + ")";
    sqlite3_stmt* stmt = searches_.Get(db, sql);
    ResetOnExit reset(stmt);
    detail::BindParams(stmt, params_);
    detail::BindParams(stmt, params, sqlite3_bind_parameter_count(stmt) - static_cast<int>(params.size()) + 1);
    matches_.clear();
    int rc;
    std::vector<long long> key(tables_.size());
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
      for (size_t i = 0; i < key.size(); ++i) key[i] = ReadKey(stmt, static_cast<int>(i));
      matches_.insert(KeyText(key.data()));
    }
    if (rc != SQLITE_DONE) detail::ThrowSqlite(db, rc, sql);
    matchesCriteria_ = std::string(criteria);
    matchesParams_ = params;
    matchesChanges_ = changes;
  }

  bool RowMatches(long long row) override {
    return matches_.contains(KeyText(&keys_[static_cast<size_t>(row) * tables_.size()]));
  }

 private:
  static long long ReadKey(sqlite3_stmt* stmt, int column) {
    return sqlite3_column_type(stmt, column) == SQLITE_NULL ? kNoRow : sqlite3_column_int64(stmt, column);
  }
  std::string KeyText(const long long* key) const {
    return std::string(reinterpret_cast<const char*>(key), tables_.size() * sizeof(long long));
  }
  long long Key(long long row, size_t table) const { return keys_[static_cast<size_t>(row) * tables_.size() + table]; }

  void ReadFields() {
    sqlite3_stmt* stmt = fetch_.get();
    const int k = static_cast<int>(tables_.size());
    deleteTable_ = -1;
    for (int c = k; c < sqlite3_column_count(stmt); ++c) {
      detail::FieldInfo field;
      field.name = sqlite3_column_name(stmt, c);
      detail::ApplyDeclaredType(field, sqlite3_column_decltype(stmt, c));
      const char* table = sqlite3_column_table_name(stmt, c);
      const char* schema = sqlite3_column_database_name(stmt, c);
      const char* column = sqlite3_column_origin_name(stmt, c);
      int owner = -1;
      for (int t = 0; table && schema && column && t < k; ++t) {
        const auto& base = tables_[static_cast<size_t>(t)];
        if (!EqualsNoCase(base.name, table) || !EqualsNoCase(base.schema, schema)) continue;
        owner = owner == -1 ? t : -2;  // a table joined to itself: which row is unknown
      }
      if (owner >= 0) {
        field.table = owner;
        field.column = column;
        int notNull = 0;
        sqlite3_table_column_metadata(db, schema, table, column, nullptr, nullptr, &notNull, nullptr, nullptr);
        field.required = notNull != 0;
        if (deleteTable_ < 0 || owner < deleteTable_) deleteTable_ = owner;
      }
      const int index = static_cast<int>(fields.size());
      if (names.Find(field.name) < 0) names.Add(field.name, index);
      if (table && column) names.Add(std::string(table) + "." + column, index);
      fields.push_back(std::move(field));
    }
    readOnly = deleteTable_ < 0;
  }

  void CollectKeys() {
    detail::StmtPtr stmt;
    if (!keysOnlySql_.empty()) {
      try {
        stmt = detail::StmtPtr(db, keysOnlySql_);
      } catch (const DbError&) {
        keysOnlySql_.clear();  // ORDER BY names the select list's aliases: only the full text knows them
      }
    }
    if (!stmt) stmt = detail::StmtPtr(db, keyedSql_);
    detail::BindParams(stmt.get(), params_);
    keys_.clear();
    const size_t k = tables_.size();
    int rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW)
      for (size_t i = 0; i < k; ++i) keys_.push_back(ReadKey(stmt.get(), static_cast<int>(i)));
    if (rc != SQLITE_DONE) detail::ThrowSqlite(db, rc, sql_);
    deleted_.assign(keys_.size() / k, 0);
    live_ = Count();
    SetPosition(0);
    Changed();
  }

  // Reads the row at `position`; false when its base rows are gone. A row visited right after the
  // one before it is read with the rows that follow it, when they can be read ahead.
  bool Load(long long position) {
    if (position == loaded_) return loadedFound_;
    const bool next = position == previous_ + 1;
    previous_ = position;
    // Prepared at the first row visited after the one before it: a set read for a row or two
    // prepares nothing more.
    if (next && !readAhead_ && !readAheadFrom_.empty())
      readAhead_.emplace(db, readAheadFrom_, tables_[0].reference + ".rowid", params_, static_cast<int>(fields.size()));
    if (readAhead_) {
      std::optional<long long> row = readAhead_->Row(position);
      if (!row && next) {
        const size_t count = std::min(detail::DynasetReadAhead::kRows, static_cast<size_t>(Count() - position));
        if (readAhead_->Read(position, &keys_[static_cast<size_t>(position)], count)) row = readAhead_->Row(position);
      }
      if (row) return Loaded(position, readAhead_->Rows(), *row);
    }
    sqlite3_stmt* stmt = fetch_.get();
    ResetOnExit reset(stmt);
    for (size_t t = 0; t < tables_.size(); ++t) {
      const long long rowid = Key(position, t);
      if (rowid == kNoRow) sqlite3_bind_null(stmt, fetchKey_[t]);
      else sqlite3_bind_int64(stmt, fetchKey_[t], rowid);
    }
    const int rc = sqlite3_step(stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) detail::ThrowSqlite(db, rc, sql_);
    row_.Clear();
    if (rc == SQLITE_ROW) row_.Append(stmt, static_cast<int>(tables_.size()));
    return Loaded(position, row_, rc == SQLITE_ROW ? 0 : -1);
  }

  // The row of `position` stands at `row` of `rows` (-1: it is gone).
  bool Loaded(long long position, const detail::RowStore& rows, long long row) {
    loaded_ = position;
    loadedFound_ = row >= 0;
    current_ = &rows;
    currentRow_ = loadedFound_ ? static_cast<size_t>(row) : 0;
    return loadedFound_;
  }

  void Moved() override { loaded_ = -1; }

  // The set's own writes, and a new key list: no row read before stands.
  void Changed() {
    loaded_ = -1;
    previous_ = kNoPosition;
    if (readAhead_) readAhead_->Forget();
  }

  std::string sql_;
  std::vector<Value> params_;
  std::vector<BaseTable> tables_;
  std::string keyedSql_, keysOnlySql_;
  detail::StmtPtr fetch_;
  std::vector<int> fetchKey_;
  int deleteTable_ = -1;

  std::vector<long long> keys_;  // Count() rows of one rowid per base table
  std::vector<char> deleted_;
  long long live_ = 0;

  detail::RowStore row_;  // the row read alone
  std::string readAheadFrom_;  // "SELECT <rowid>, <columns> FROM ..." when the rows can be read ahead
  std::optional<detail::DynasetReadAhead> readAhead_;
  long long loaded_ = -1;
  // The position read last, whatever moves came since; none at first, so that a set read for its
  // first row alone reads no more.
  static constexpr long long kNoPosition = -2;
  long long previous_ = kNoPosition;
  bool loadedFound_ = false;
  const detail::RowStore* current_ = &row_;  // holds the current row, at currentRow_
  size_t currentRow_ = 0;
  detail::StatementCache writes_;
  detail::StatementCache searches_;  // by criteria: a lookup searched once per imported record

  long long matchesChanges_ = -1;  // the connection's count of changed rows when matches_ was made
  std::string matchesCriteria_;
  std::vector<Value> matchesParams_;
  std::unordered_set<std::string> matches_;
};

}  // namespace

Recordset Database::OpenDynaset(std::string_view sql, const Params& params) {
  if (!impl_->db) throw DbError(err::kGeneric, "The database is closed.", std::string(sql));
  std::string text = detail::IsBareTableName(sql) ? "SELECT * FROM " + std::string(sql) : std::string(sql);
  const detail::SelectShape shape = detail::AnalyzeSelect(text);
  std::vector<BaseTable> tables;
  if (shape.traceable && !shape.fromClauseHasParameters && ResolveTables(impl_->db, shape.tables, tables)) {
    try {
      return Recordset(std::make_unique<DynasetImpl>(impl_->db, text, params, shape, std::move(tables)));
    } catch (const DbError&) {
      // Not traceable after all (an alias the light reading took for a table, say): the copy
      // below reports the query's own errors.
    }
  }
  return Recordset(MakeCopiedRows(impl_->db, text, params, RecordsetKind::Dynaset));
}

}  // namespace dao

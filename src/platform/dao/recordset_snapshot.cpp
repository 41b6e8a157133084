// Snapshots, and dynasets whose rows cannot be traced back to table rows: a read-only copy of
// the rows, taken when the set is opened or requeried.

#include "platform/dao/recordset_impl.h"
#include "platform/dao/row_store.h"
#include "platform/dao/sql_shape.h"
#include "platform/dao/statement_cache.h"

namespace dao {

namespace {

// Runs a query to its end, keeps its rows in memory and serves moves, reads and searches from that
// copy. Requery fills rows_ and puts the position on row 0, so changes made in the database
// afterwards appear only at the next Requery. The base class does the moving over row numbers 0 to
// Count() - 1; no row is ever marked deleted, and every write is refused. Searches let SQLite
// judge the criteria: PrepareCriteria builds the test and binds its parameters, and must run
// before RowMatches feeds it single rows.
class CopiedRowsImpl final : public detail::RowSetImpl {
 public:
  CopiedRowsImpl(sqlite3* database, std::string sql, std::vector<Value> params, RecordsetKind kind)
      : RowSetImpl(database, kind), sql_(std::move(sql)), params_(std::move(params)) {
    readOnly = true;
    Requery();
  }

  long long Count() const override { return static_cast<long long>(rows_.Rows()); }
  long long LiveCount() const override { return Count(); }
  bool IsDeleted(long long) const override { return false; }

  void Requery() override {
    detail::StmtPtr stmt(db, sql_);
    // Values beyond the statement's parameter count are ignored, and parameters without a value
    // stay NULL, as SQLite leaves unbound ones.
    for (size_t i = 0; i < params_.size() && static_cast<int>(i) < sqlite3_bind_parameter_count(stmt.get()); ++i)
      detail::BindValue(stmt.get(), static_cast<int>(i) + 1, params_[i]);
    // The columns are described on the first run only; repeating this on a requery would append
    // every field a second time.
    if (fields.empty()) ReadFields(stmt.get());
    rows_.Reset(static_cast<int>(fields.size()));
    int rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) rows_.Append(stmt.get(), 0);
    if (rc != SQLITE_DONE) detail::ThrowSqlite(db, rc, sql_);
    SetPosition(0);
  }

  Value CurrentValue(int index) override {
    // Must come before the read: a position of -1, cast to size_t, would become a huge row number.
    CheckCurrentRow();
    return rows_.Get(static_cast<size_t>(Position()), index, fields[static_cast<size_t>(index)].kind);
  }

  void WriteEdit(const std::vector<int>&) override { ThrowNotUpdatable(); }
  Bookmark WriteNew(const std::vector<int>&) override { ThrowNotUpdatable(); }
  void DeleteCurrent() override { ThrowNotUpdatable(); }

 protected:
  // Each row's values are bound into a one-row query under the set's column names, so the
  // criteria read as they would over the set itself.
  void PrepareCriteria(std::string_view criteria, const std::vector<Value>& params, bool) override {
    // Only a change of text needs a new statement. The flag for a new search is ignored because
    // RowMatches binds the row's values afresh each time, so no result is remembered.
    if (!criteria_ || criteriaText_ != criteria) {
      std::string columns;
      // With fields Id and Name, the latter NOCASE, the inner query selects ?1 as Id and ?2
      // COLLATE NOCASE as Name. A bound value has no collation of its own, so the source column's
      // must be written out for comparisons to ignore case.
      for (size_t i = 0; i < fields.size(); ++i)
        columns += (i ? ", ?" : "?") + std::to_string(i + 1) + (fields[i].noCase ? " COLLATE NOCASE" : "") + " AS " +
                   detail::QuoteIdent(fields[i].name);
      criteria_ = detail::StmtPtr(db, "WITH r AS (SELECT " + columns + ") SELECT (" + std::string(criteria) +
                                          ") FROM r");
      criteriaText_ = std::string(criteria);
    }
    // The criteria's parameters are numbered after the fields: with two fields, the first one is
    // ?3.
    for (size_t i = 0; i < params.size(); ++i)
      detail::BindValue(criteria_.get(), static_cast<int>(fields.size() + i) + 1, params[i]);
  }

  bool RowMatches(long long row) override {
    sqlite3_stmt* stmt = criteria_.get();
    // SQLite refuses to bind to a statement that is still mid-run, so each test must end with a
    // reset. The criteria's parameters keep their bindings through it, and only the fields are
    // bound per row.
    detail::ResetOnExit reset(stmt);
    for (size_t i = 0; i < fields.size(); ++i)
      rows_.Bind(stmt, static_cast<int>(i) + 1, static_cast<size_t>(row), static_cast<int>(i));
    const int rc = sqlite3_step(stmt);
    if (rc != SQLITE_ROW) detail::ThrowSqlite(db, rc, criteriaText_);
    // As in a WHERE clause, NULL counts as no match and any nonzero number, 0.5 included, as a
    // match.
    return sqlite3_column_type(stmt, 0) != SQLITE_NULL && sqlite3_column_double(stmt, 0) != 0;
  }

 private:
  void ReadFields(sqlite3_stmt* stmt) {
    for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
      detail::FieldInfo field;
      field.name = sqlite3_column_name(stmt, c);
      detail::ApplyDeclaredType(field, sqlite3_column_decltype(stmt, c));
      const int index = static_cast<int>(fields.size());
      // When two columns share a name, the plain name stays with the first.
      if (names.Find(field.name) < 0) names.Add(field.name, index);
      const char* table = sqlite3_column_table_name(stmt, c);
      const char* column = sqlite3_column_origin_name(stmt, c);
      // A computed column has no source table or column; it gets no qualified name and compares
      // without NOCASE.
      if (table && column) {
        names.Add(std::string(table) + "." + column, index);
        const char* collation = nullptr;
        sqlite3_table_column_metadata(db, sqlite3_column_database_name(stmt, c), table, column, nullptr, &collation,
                                      nullptr, nullptr, nullptr);
        field.noCase = collation && sqlite3_stricmp(collation, "NOCASE") == 0;
      }
      fields.push_back(std::move(field));
    }
  }

  std::string sql_;
  std::vector<Value> params_;
  detail::RowStore rows_;
  detail::StmtPtr criteria_;
  std::string criteriaText_;
};

}  // namespace

std::unique_ptr<Recordset::Impl> MakeCopiedRows(sqlite3* db, std::string_view sql, const std::vector<Value>& params,
                                                RecordsetKind kind) {
  return std::make_unique<CopiedRowsImpl>(db, std::string(sql), params, kind);
}

Recordset Database::OpenSnapshot(std::string_view sql, const Params& params) {
  if (!impl_->db) throw DbError(err::kGeneric, "The database is closed.", std::string(sql));
  const std::string text = detail::IsBareTableName(sql) ? "SELECT * FROM " + std::string(sql) : std::string(sql);
  return Recordset(MakeCopiedRows(impl_->db, text, params, RecordsetKind::Snapshot));
}

}  // namespace dao

// Forward-only readers: one prepared statement stepped row by row, read in place.

#include "platform/dao/field_info.h"
#include "platform/dao/internal.h"
#include "platform/dao/recordset.h"

namespace dao {

// The state of one run: `onRow` guards the column reads, and `done` keeps a finished statement
// from being stepped again. `kinds` is indexed by column and also serves as the column count.
struct Reader::Impl {
  sqlite3* db = nullptr;
  detail::StmtPtr stmt;
  std::string sql;
  std::vector<detail::FieldKind> kinds;
  detail::FieldNames names;
  bool onRow = false;
  bool done = false;

  void CheckRow(int index) const {
    if (!onRow) throw DbError(err::kNoCurrentRecord, "No current record.", sql);
    if (index < 0 || index >= static_cast<int>(kinds.size()))
      throw DbError(err::kItemNotFound, "Item not found in this collection.", std::to_string(index));
  }
};

Reader::Reader(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Reader::Reader(Reader&&) noexcept = default;
Reader& Reader::operator=(Reader&&) noexcept = default;
Reader::~Reader() = default;

Reader Database::OpenReader(std::string_view sql, const Params& params) {
  if (!impl_->db) throw DbError(err::kGeneric, "The database is closed.", std::string(sql));
  auto impl = std::make_unique<Reader::Impl>();
  impl->db = impl_->db;
  impl->sql = std::string(sql);
  impl->stmt = detail::StmtPtr(impl_->db, sql);
  sqlite3_stmt* stmt = impl->stmt.get();
  detail::BindParams(stmt, params);
  for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
    detail::FieldInfo field;
    // SQLite reports a declared type for plain table columns and null for expressions. The kind
    // settled here decides how Get reads the column.
    detail::ApplyDeclaredType(field, sqlite3_column_decltype(stmt, c));
    impl->kinds.push_back(field.kind);
    // When two columns share a name the leftmost keeps it; the other can still be read by its
    // index.
    if (impl->names.Find(sqlite3_column_name(stmt, c)) < 0) impl->names.Add(sqlite3_column_name(stmt, c), c);
  }
  return Reader(std::move(impl));
}

// Without the test of `done`, a call after the end would step the reset statement and start the
// query over from its first row.
bool Reader::Next() {
  Impl& impl = *impl_;
  if (impl.done) return false;
  const int rc = sqlite3_step(impl.stmt.get());
  impl.onRow = rc == SQLITE_ROW;
  if (impl.onRow) return true;
  // Set before a possible throw, so after a failed step further calls return false, and reads
  // raise because `onRow` is false too.
  impl.done = true;
  sqlite3_reset(impl.stmt.get());  // no statement stays active once the rows are read
  if (rc != SQLITE_DONE) detail::ThrowSqlite(impl.db, rc, impl.sql);
  return false;
}

void Reader::Rerun(const std::vector<Value>& params) {
  Impl& impl = *impl_;
  // The reset must come first, since SQLite refuses to bind values to a statement in the middle of
  // a run. Clearing the bindings makes a parameter without a new value null instead of keeping its
  // old one.
  sqlite3_reset(impl.stmt.get());
  sqlite3_clear_bindings(impl.stmt.get());
  detail::BindParams(impl.stmt.get(), params);
  impl.onRow = false;
  impl.done = false;
}

int Reader::FieldCount() const { return static_cast<int>(impl_->kinds.size()); }

std::string Reader::FieldName(int index) const {
  if (index < 0 || index >= FieldCount())
    throw DbError(err::kItemNotFound, "Item not found in this collection.", std::to_string(index));
  return sqlite3_column_name(impl_->stmt.get(), index);
}

int Reader::FieldIndex(std::string_view name) const { return impl_->names.Find(name); }

Value Reader::Get(int index) const {
  impl_->CheckRow(index);
  return detail::ReadColumn(impl_->stmt.get(), index, impl_->kinds[static_cast<size_t>(index)]);
}

Value Reader::Get(std::string_view field) const { return Get(detail::RequireField(impl_->names, field)); }

// Ask this before a typed read of the same column: SQLite leaves the reported type undefined once
// a read has converted the value.
bool Reader::IsNull(int index) const {
  impl_->CheckRow(index);
  return sqlite3_column_type(impl_->stmt.get(), index) == SQLITE_NULL;
}

// SQLite converts what is stored, and a null reads as 0, so only IsNull can tell the two apart.
double Reader::GetDouble(int index) const {
  impl_->CheckRow(index);
  return sqlite3_column_double(impl_->stmt.get(), index);
}

long long Reader::GetLong(int index) const {
  impl_->CheckRow(index);
  return sqlite3_column_int64(impl_->stmt.get(), index);
}

std::string_view Reader::GetText(int index) const {
  impl_->CheckRow(index);
  sqlite3_stmt* stmt = impl_->stmt.get();
  // The text is fetched before its length, because fetching may convert the value and the byte
  // count must be that of the converted text. A null gives an empty view.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, index));
  return {text ? text : "", static_cast<size_t>(sqlite3_column_bytes(stmt, index))};
}

}  // namespace dao

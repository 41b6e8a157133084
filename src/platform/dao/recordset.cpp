// The public Recordset: field access, the edit buffer and the checks common to every kind.

#include "platform/dao/recordset_impl.h"
#include "platform/dao/statement_cache.h"

namespace dao {

void ThrowNoCurrentRecord() { throw DbError(err::kNoCurrentRecord, "No current record."); }
void ThrowNotUpdatable() { throw DbError(err::kNotUpdatable, "Cannot update. Database or object is read-only."); }

namespace {

[[noreturn]] void ThrowNotSupported() {
  throw DbError(err::kOperationNotSupported, "Operation is not supported for this type of object.");
}

}  // namespace

// Answers for the kinds of recordset that have no version of their own of these operations.
void Recordset::Impl::SetIndex(std::string_view) { ThrowNotSupported(); }
bool Recordset::Impl::Seek(std::string_view, const std::vector<Value>&) { ThrowNotSupported(); }
bool Recordset::Impl::Find(FindDirection, std::string_view, const std::vector<Value>&) { ThrowNotSupported(); }

// Inserts the changed fields and returns the new rowid. The prepared statement is reused while the
// list of changed fields stays the same; the table name is not compared, so one recordset has to
// pass the same table each time. Fields 0 and 2, with columns A and C, give an insert into (A, C)
// with two placeholders.
long long Recordset::Impl::InsertEditBuffer(const std::string& qualifiedTable, const std::vector<int>& changed,
                                            detail::StatementCache& statements) {
  if (!insert_ || changed != insertFields_) {
    std::string sql = "INSERT INTO " + qualifiedTable;
    // SQL allows no empty column list, so a row with no field set is added with the table's
    // defaults.
    if (changed.empty()) {
      sql += " DEFAULT VALUES";
    } else {
      std::string columns, values;
      for (size_t i = 0; i < changed.size(); ++i) {
        columns += (i ? ", " : "") + detail::QuoteIdent(fields[static_cast<size_t>(changed[i])].column);
        values += i ? ", ?" : "?";
      }
      sql += " (" + columns + ") VALUES (" + values + ")";
    }
    // The statement is fetched before its text and field list are stored, so if this raises, the
    // three members still belong together.
    insert_ = statements.Get(db, sql);
    insertSql_ = std::move(sql);
    insertFields_ = changed;
  }
  // Every parameter is bound, the edit buffer's texts in place: they stay as they are until the
  // bindings are cleared after the run.
  int p = 1;
  for (int f : changed) detail::BindValueInPlace(insert_, p++, editValues[static_cast<size_t>(f)]);
  // Runs when RunStatement raises as well, so no binding is left pointing at edit buffer texts
  // that may change or go away.
  struct ClearOnExit {
    sqlite3_stmt* stmt;
    ~ClearOnExit() { sqlite3_clear_bindings(stmt); }
  } clear{insert_};
  detail::RunStatement(db, insert_, insertSql_);
  return sqlite3_last_insert_rowid(db);
}

// Writes the changed fields to one row and returns its rowid afterwards. That can differ from the
// one passed in, because an INTEGER PRIMARY KEY column is the rowid itself: setting it from 5 to 9
// returns 9. When no row has the rowid, nothing is written and the old value comes back.
long long Recordset::Impl::UpdateEditBuffer(const std::string& qualifiedTable, const std::vector<int>& changed,
                                            long long rowid, detail::StatementCache& statements) {
  std::string sql = "UPDATE " + qualifiedTable + " SET ";
  for (size_t i = 0; i < changed.size(); ++i)
    sql += (i ? ", " : "") + detail::QuoteIdent(fields[static_cast<size_t>(changed[i])].column) + " = ?";
  sql += " WHERE rowid = ? RETURNING rowid";
  sqlite3_stmt* stmt = statements.Get(db, sql);
  int p = 1;
  for (int f : changed) detail::BindValue(stmt, p++, editValues[static_cast<size_t>(f)]);
  // The loop leaves `p` at the placeholder of the WHERE clause, 3 after two changed fields.
  sqlite3_bind_int64(stmt, p, rowid);
  // The step stops on the returned row with the statement still active; this ends the run on each
  // way out, after the rowid has been read.
  detail::ResetOnExit reset(stmt);
  const int rc = sqlite3_step(stmt);
  if (rc == SQLITE_ROW) return sqlite3_column_int64(stmt, 0);
  if (rc != SQLITE_DONE) detail::ThrowSqlite(db, rc, sql);
  return rowid;
}

namespace detail {

// The statement is reset before any error is raised, so it can be run again. A returned row counts
// as success, and no second step is made.
void RunStatement(sqlite3* db, sqlite3_stmt* stmt, std::string_view context) {
  const int rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  if (rc != SQLITE_DONE && rc != SQLITE_ROW) ThrowSqlite(db, rc, context);
}

// Searches from `from` itself, in steps of 1 or -1, for a row that is not deleted. When none is
// left it returns Count() going forward and -1 going back, positions just outside the rows. With
// rows 0 to 3 and row 3 deleted, a search forward from 3 gives 4.
long long RowSetImpl::NextLive(long long from, int step) const {
  for (long long row = from; row >= 0 && row < Count(); row += step)
    if (!IsDeleted(row)) return row;
  return step > 0 ? Count() : -1;
}

// With no live row this raises before the position is touched, so the old position stays.
void RowSetImpl::MoveFirst() {
  const long long row = NextLive(0, 1);
  if (row >= Count()) ThrowNoCurrentRecord();
  SetPosition(row);
}

void RowSetImpl::MoveLast() {
  const long long row = NextLive(Count() - 1, -1);
  if (row < 0) ThrowNoCurrentRecord();
  SetPosition(row);
}

// Stepping off the last live row is no error: the position becomes Count().
void RowSetImpl::MoveNext() {
  if (Eof()) ThrowNoCurrentRecord();
  SetPosition(NextLive(position_ + 1, 1));
}

void RowSetImpl::MovePrevious() {
  if (Bof()) ThrowNoCurrentRecord();
  SetPosition(NextLive(position_ - 1, -1));
}

Recordset::Bookmark RowSetImpl::CurrentBookmark() {
  CheckCurrentRow();
  return position_;
}

// A bookmark is a row's position in the set, so only its range is tested. One of a deleted row is
// not refused here; CheckCurrentRow raises for it later.
void RowSetImpl::GoToBookmark(Recordset::Bookmark bookmark) {
  if (bookmark < 0 || bookmark >= Count()) throw DbError(err::kInvalidBookmark, "Not a valid bookmark.");
  SetPosition(bookmark);
}

void RowSetImpl::CheckCurrentRow() {
  // The range comes first, so that IsDeleted is asked only about a row that exists.
  if (position_ < 0 || position_ >= Count()) ThrowNoCurrentRecord();
  if (IsDeleted(position_)) throw DbError(err::kRecordDeleted, "Record is deleted.");
}

bool RowSetImpl::Find(FindDirection direction, std::string_view criteria, const std::vector<Value>& params) {
  PrepareCriteria(criteria, params, direction == FindDirection::First || direction == FindDirection::Last);
  const bool forward = direction == FindDirection::First || direction == FindDirection::Next;
  // Next and Previous start beside the current row, so a row just found is not found again. From
  // position -1 Next starts at row 0, and from Count() Previous starts at the last row.
  long long row = direction == FindDirection::First   ? 0
                  : direction == FindDirection::Last  ? Count() - 1
                  : direction == FindDirection::Next  ? position_ + 1
                                                      : position_ - 1;
  for (; row >= 0 && row < Count(); row += forward ? 1 : -1) {
    // Deleted rows are passed over before the criteria are tested on them.
    if (IsDeleted(row) || !RowMatches(row)) continue;
    SetPosition(row);
    return true;
  }
  return false;  // the current row stays where it was
}

}  // namespace detail

Recordset::Recordset(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;
Recordset::~Recordset() = default;

// The other methods reach the state through here first, which is why they may use `impl_` directly
// afterwards.
Recordset::Impl& Recordset::Open() const {
  if (!impl_) throw DbError(err::kObjectClosed, "The recordset is closed.");
  return *impl_;
}

RecordsetKind Recordset::Kind() const { return Open().kind; }
void Recordset::Close() { impl_.reset(); }
bool Recordset::IsOpen() const { return impl_ != nullptr; }

bool Recordset::Bof() const { return Open().Bof(); }
bool Recordset::Eof() const { return Open().Eof(); }

// Moving away from a row abandons a pending Edit or AddNew, as in the old engine.
void Recordset::MoveFirst() {
  // Cleared before the move, so the pending edit is lost even when the move raises.
  Open().editMode = EditState::None;
  impl_->MoveFirst();
}
void Recordset::MoveLast() {
  Open().editMode = EditState::None;
  impl_->MoveLast();
}
void Recordset::MoveNext() {
  Open().editMode = EditState::None;
  impl_->MoveNext();
}
void Recordset::MovePrevious() {
  Open().editMode = EditState::None;
  impl_->MovePrevious();
}

long long Recordset::RecordCount() { return Open().RecordCount(); }
Recordset::Bookmark Recordset::GetBookmark() const { return Open().CurrentBookmark(); }
void Recordset::SetBookmark(Bookmark bookmark) {
  Open().editMode = EditState::None;
  impl_->GoToBookmark(bookmark);
}
Recordset::Bookmark Recordset::LastModified() const {
  // A negative value stands for no such row.
  if (Open().lastModified < 0) ThrowNoCurrentRecord();
  return impl_->lastModified;
}
void Recordset::Requery() {
  Open().editMode = EditState::None;
  impl_->Requery();
}

int Recordset::FieldCount() const { return static_cast<int>(Open().fields.size()); }

std::string Recordset::FieldName(int index) const {
  CheckIndex(index);
  return impl_->fields[static_cast<size_t>(index)].name;
}

int Recordset::FieldIndex(std::string_view name) const { return Open().names.Find(name); }

// FieldCount goes through Open, so a closed recordset raises its own error before the index is
// judged.
void Recordset::CheckIndex(int index) const {
  if (index < 0 || index >= FieldCount())
    throw DbError(err::kItemNotFound, "Item not found in this collection.", std::to_string(index));
}

Value Recordset::Get(std::string_view field) const { return Get(detail::RequireField(Open().names, field)); }

Value Recordset::Get(int index) const {
  CheckIndex(index);
  Impl& impl = *impl_;
  const auto i = static_cast<size_t>(index);
  // A value set since Edit or AddNew hides the stored one. Fields not yet set read as Null in a
  // new row, whatever default the table has, and as the current row's value during an Edit.
  if (impl.editMode != EditState::None && impl.dirty[i]) return impl.editValues[i];
  if (impl.editMode == EditState::AddNew) return Value::Null();
  return impl.CurrentValue(index);
}

void Recordset::Set(std::string_view field, const Value& value) { Set(detail::RequireField(Open().names, field), value); }

void Recordset::Set(int index, const Value& value) {
  CheckIndex(index);
  Impl& impl = *impl_;
  if (impl.editMode == EditState::None)
    throw DbError(err::kUpdateWithoutEdit, "Update or CancelUpdate without AddNew or Edit.");
  const auto& field = impl.fields[static_cast<size_t>(index)];
  // A negative table marks a column that comes from no table, such as an expression.
  if (field.table < 0) throw DbError(err::kFieldNotUpdatable, "Field cannot be updated.", field.name);
  // The value is converted before the field is marked, so one that is refused leaves the buffer
  // and the mark as they were.
  impl.editValues[static_cast<size_t>(index)] = detail::CoerceForField(field, value);
  impl.dirty[static_cast<size_t>(index)] = true;
}

void Recordset::Edit() {
  Impl& impl = Open();
  if (impl.readOnly) ThrowNotUpdatable();
  // Comes before the mode and buffer change, so without a usable row an edit already pending is
  // kept.
  impl.CheckCurrentRow();
  impl.editMode = EditState::Edit;
  // The buffer starts empty rather than as a copy of the row; `dirty` tells which entries count. A
  // second Edit therefore drops values set since the first.
  impl.editValues.assign(impl.fields.size(), Value());
  impl.dirty.assign(impl.fields.size(), false);
}

// Needs no current row, so it also works on an empty set.
void Recordset::AddNew() {
  Impl& impl = Open();
  if (impl.readOnly) ThrowNotUpdatable();
  impl.editMode = EditState::AddNew;
  impl.editValues.assign(impl.fields.size(), Value());
  impl.dirty.assign(impl.fields.size(), false);
}

void Recordset::Update() {
  Impl& impl = Open();
  if (impl.editMode == EditState::None)
    throw DbError(err::kUpdateWithoutEdit, "Update or CancelUpdate without AddNew or Edit.");
  // The indexes are gathered in ascending order, so the same fields give an equal list in whatever
  // order they were set; InsertEditBuffer compares such lists to reuse its statement.
  std::vector<int> changed;
  for (size_t i = 0; i < impl.dirty.size(); ++i)
    if (impl.dirty[i]) changed.push_back(static_cast<int>(i));
  // A failed write leaves the edit pending, so that the caller may correct it or cancel it.
  if (impl.editMode == EditState::Edit) {
    impl.CheckCurrentRow();
    // An Edit with no field set writes nothing, yet its row still becomes the last modified one.
    if (!changed.empty()) impl.WriteEdit(changed);
    impl.lastModified = impl.CurrentBookmark();
  } else {
    // Called even with no field set, as an untouched AddNew still adds a row.
    impl.lastModified = impl.WriteNew(changed);
  }
  impl.editMode = EditState::None;
}

void Recordset::CancelUpdate() {
  Impl& impl = Open();
  if (impl.editMode == EditState::None)
    throw DbError(err::kUpdateWithoutEdit, "Update or CancelUpdate without AddNew or Edit.");
  // Dropping the mode is enough: Get ignores the buffer without it, and the next Edit or AddNew
  // fills the buffer afresh.
  impl.editMode = EditState::None;
}

void Recordset::Delete() {
  Impl& impl = Open();
  if (impl.readOnly) ThrowNotUpdatable();
  // Raises for a missing or already deleted row before the pending edit is dropped.
  impl.CheckCurrentRow();
  impl.editMode = EditState::None;
  impl.DeleteCurrent();
}

bool Recordset::EditMode() const { return Open().editMode != EditState::None; }

void Recordset::SetIndex(std::string_view index) { Open().SetIndex(index); }

void Recordset::Seek(std::string_view op, const std::vector<Value>& keys) {
  Open().editMode = EditState::None;
  // Assigned only once the search has returned; if it raises, NoMatch keeps its earlier answer.
  impl_->noMatch = !impl_->Seek(op, keys);
}

bool Recordset::NoMatch() const { return Open().noMatch; }

void Recordset::FindFirst(std::string_view criteria, const std::vector<Value>& params) {
  Find(FindDirection::First, criteria, params);
}
void Recordset::FindNext(std::string_view criteria, const std::vector<Value>& params) {
  Find(FindDirection::Next, criteria, params);
}
void Recordset::FindPrevious(std::string_view criteria, const std::vector<Value>& params) {
  Find(FindDirection::Previous, criteria, params);
}
void Recordset::FindLast(std::string_view criteria, const std::vector<Value>& params) {
  Find(FindDirection::Last, criteria, params);
}

// The shared path of the four public searches. A search that raises, as on a kind without Find,
// has already dropped the pending edit but leaves NoMatch as it was.
void Recordset::Find(FindDirection direction, std::string_view criteria, const std::vector<Value>& params) {
  Open().editMode = EditState::None;
  impl_->noMatch = !impl_->Find(direction, criteria, params);
}

}  // namespace dao

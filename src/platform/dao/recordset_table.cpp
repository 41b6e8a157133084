// Table recordsets: a table read live in the order of one of its indexes, found by Seek.

#include <array>

#include "platform/dao/nocase.h"
#include "platform/dao/schema_internal.h"
#include "platform/dao/recordset_impl.h"
#include "platform/dao/row_store.h"
#include "platform/dao/statement_cache.h"

namespace dao {

namespace {

using detail::QuoteIdent;
using detail::ResetOnExit;

// Walks one table live in index order, holding no list of rows, only a copy of the current row and
// its rowid. SetIndex turns the chosen key into query texts; each move then runs a one-row query
// starting from the current row's key. Moves, Seek and bookmarks all end in Land, which replaces
// row_, rowid_ and state_ together. ReadFields must come before SetIndex, which needs the field
// positions and the select text.
constexpr std::array<std::string_view, 5> kSeekOps = {"=", ">=", ">", "<=", "<"};

class TableImpl final : public Recordset::Impl {
 public:
  TableImpl(sqlite3* database, std::string_view table, std::string_view index)
      : Impl(database, RecordsetKind::Table) {
    const auto found = detail::ResolveTable(db, table);
    if (!found) throw DbError(err::kTableNotFound, "The table could not be found.", std::string(table));
    if (found->isView)
      throw DbError(err::kOperationNotSupported, "A table recordset needs a table of this database.", std::string(table));
    table_ = found->name;
    schema_ = found->schema;
    qualified_ = QuoteIdent(schema_) + "." + QuoteIdent(table_);
    ReadFields();
    SetIndex(index);
  }

  // An empty table is at both ends at once, which empty_ tells apart from having walked past the
  // last row.
  bool Bof() const override { return state_ == State::Bof || (state_ == State::Eof && empty_); }
  bool Eof() const override { return state_ == State::Eof; }

  void MoveFirst() override {
    if (!LandOnEnd(true)) ThrowNoCurrentRecord();
  }
  void MoveLast() override {
    if (!LandOnEnd(false)) ThrowNoCurrentRecord();
  }
  void MoveNext() override { Step(true); }
  void MovePrevious() override { Step(false); }

  long long RecordCount() override {
    sqlite3_stmt* stmt = cache_.Get(db, "SELECT count(*) FROM " + qualified_);
    ResetOnExit reset(stmt);
    if (sqlite3_step(stmt) != SQLITE_ROW) detail::ThrowSqlite(db, sqlite3_errcode(db), table_);
    return sqlite3_column_int64(stmt, 0);
  }

  // The bookmark is the rowid, so it does not depend on the index and still holds after SetIndex.
  Bookmark CurrentBookmark() override {
    CheckCurrentRow();
    return rowid_;
  }

  void GoToBookmark(Bookmark bookmark) override {
    sqlite3_stmt* stmt = cache_.Get(db, select_ + " WHERE rowid = ?");
    sqlite3_bind_int64(stmt, 1, bookmark);
    // Land changes nothing when it finds no row, so a bad bookmark leaves the current row as it
    // was.
    if (!Land(stmt)) throw DbError(err::kInvalidBookmark, "Not a valid bookmark.", table_);
  }

  // Unlike MoveFirst, this accepts an empty table and simply ends at Eof.
  void Requery() override { LandOnEnd(true); }

  void CheckCurrentRow() override {
    if (state_ == State::Deleted) throw DbError(err::kRecordDeleted, "Record is deleted.", table_);
    if (state_ != State::Row) ThrowNoCurrentRecord();
  }

  Value CurrentValue(int index) override {
    CheckCurrentRow();
    return row_.Get(0, index, fields[static_cast<size_t>(index)].kind);
  }

  void WriteEdit(const std::vector<int>& changed) override {
    // The rowid may change with the key: if an edit turns a Long key that is the rowid from 5 into
    // 9, the row must be read back under 9.
    rowid_ = UpdateEditBuffer(qualified_, changed, rowid_, cache_);
    GoToBookmark(rowid_);  // the edited row stays current, at its new place in the index
  }

  Bookmark WriteNew(const std::vector<int>& changed) override {
    return InsertEditBuffer(qualified_, changed, cache_);
  }

  void DeleteCurrent() override {
    const std::string sql = "DELETE FROM " + qualified_ + " WHERE rowid = ?";
    sqlite3_stmt* stmt = cache_.Get(db, sql);
    sqlite3_bind_int64(stmt, 1, rowid_);
    detail::RunStatement(db, stmt, sql);
    state_ = State::Deleted;  // its key stays in row_, so the next move goes on from it
  }

  void SetIndex(std::string_view index) override {
    std::vector<int> key;
    bool unique = true;
    // The key is gathered in a local, so an unknown name throws while the former index is still in
    // force.
    if (!ReadIndex(index, key, unique)) {
      if (!EqualsNoCase(index, "PrimaryKey"))
        throw DbError(err::kItemNotFound, "Item not found in this collection.", std::string(index));
      key.clear();  // a table without a primary key: walked in the order of its rows, no Seek
    }
    key_ = std::move(key);
    PrepareOrder(unique);
    LandOnEnd(true);
  }

  bool Seek(std::string_view op, const std::vector<Value>& keys) override {
    if (key_.empty()) throw DbError(err::kNoCurrentIndex, "Operation invalid without a current index.", table_);
    size_t opIndex = 0;
    while (opIndex < kSeekOps.size() && kSeekOps[opIndex] != op) ++opIndex;
    // Fewer values than key fields are allowed: on an index of two fields, a single value compares
    // the first field alone.
    if (opIndex == kSeekOps.size() || keys.empty() || keys.size() > key_.size())
      throw DbError(err::kInvalidArgument, "Invalid argument.", table_);
    // A reference into the table of statements, so the one obtained below is stored for the next
    // Seek with the same operator and number of keys.
    sqlite3_stmt*& stmt = seek_[opIndex][keys.size() - 1];
    if (!stmt) stmt = cache_.Get(db, SeekSql(opIndex, keys.size()));
    for (size_t i = 0; i < keys.size(); ++i) detail::BindValue(stmt, static_cast<int>(i) + 1, keys[i]);
    if (Land(stmt)) return true;
    // After a failed Seek there is no current row, yet neither Bof nor Eof holds. MoveNext and
    // MovePrevious throw until MoveFirst, MoveLast, a bookmark or another Seek lands on a row.
    state_ = State::None;
    return false;
  }

 private:
  // Deleted still has a key to move on from; None has not.
  enum class State { Row, Deleted, Bof, Eof, None };

  void ReadFields() {
    detail::StmtPtr info(db, "SELECT name, type, \"notnull\" FROM pragma_table_info(?1, ?2)");
    sqlite3_bind_text(info.get(), 1, table_.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(info.get(), 2, schema_.c_str(), -1, SQLITE_TRANSIENT);
    while (sqlite3_step(info.get()) == SQLITE_ROW) {
      detail::FieldInfo field;
      field.name = reinterpret_cast<const char*>(sqlite3_column_text(info.get(), 0));
      detail::ApplyDeclaredType(field, reinterpret_cast<const char*>(sqlite3_column_text(info.get(), 1)));
      field.required = sqlite3_column_int(info.get(), 2) != 0;
      field.table = 0;
      field.column = field.name;
      names.Add(field.name, static_cast<int>(fields.size()));
      fields.push_back(std::move(field));
    }
    row_.Reset(static_cast<int>(fields.size()));
    scratch_.Reset(static_cast<int>(fields.size()));
    std::string columns;
    for (const auto& f : fields) columns += ", " + QuoteIdent(f.name);
    // The rowid is column 0 and the fields start at column 1; Land relies on this layout.
    select_ = "SELECT rowid" + columns + " FROM " + qualified_;
  }

  // The fields of the named index: "PrimaryKey" is the table's primary key; another name is the
  // table's index of that name, stored under its per-table SQL name.
  bool ReadIndex(std::string_view index, std::vector<int>& key, bool& unique) {
    if (EqualsNoCase(index, "PrimaryKey")) {
      // SQLite's pk is the column's place in the key, counted from 1, and 0 outside it. PRIMARY
      // KEY (B, A) thus yields B before A, whatever their order in the table.
      detail::StmtPtr pk(db, "SELECT name FROM pragma_table_info(?1, ?2) WHERE pk > 0 ORDER BY pk");
      sqlite3_bind_text(pk.get(), 1, table_.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(pk.get(), 2, schema_.c_str(), -1, SQLITE_TRANSIENT);
      while (sqlite3_step(pk.get()) == SQLITE_ROW)
        key.push_back(names.Find(reinterpret_cast<const char*>(sqlite3_column_text(pk.get(), 0))));
      unique = true;
      // Without a declared primary key, the search goes on for an index that bears this name.
      if (!key.empty()) return true;
    }
    const std::string sqlName = detail::IndexSqlName(table_, index);
    detail::StmtPtr list(db, "SELECT name, \"unique\" FROM pragma_index_list(?1, ?2) WHERE name = ?3 COLLATE NOCASE");
    sqlite3_bind_text(list.get(), 1, table_.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(list.get(), 2, schema_.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(list.get(), 3, sqlName.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(list.get()) != SQLITE_ROW) return false;
    const std::string indexName = reinterpret_cast<const char*>(sqlite3_column_text(list.get(), 0));
    unique = sqlite3_column_int(list.get(), 1) != 0;
    detail::StmtPtr info(db, "SELECT name FROM pragma_index_info(?1, ?2) ORDER BY seqno");
    sqlite3_bind_text(info.get(), 1, indexName.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(info.get(), 2, schema_.c_str(), -1, SQLITE_TRANSIENT);
    while (sqlite3_step(info.get()) == SQLITE_ROW) {
      const auto* column = reinterpret_cast<const char*>(sqlite3_column_text(info.get(), 0));
      if (!column) return false;  // an index on an expression
      key.push_back(names.Find(column));
    }
    return !key.empty();
  }

  // Rows with equal keys in a non-unique index are told apart by their rowid.
  void PrepareOrder(bool unique) {
    std::vector<std::string> order;
    for (int f : key_) order.push_back(QuoteIdent(fields[static_cast<size_t>(f)].name));
    // With a non-unique index on City, the order is City, rowid: after (Oslo, 7) comes (Oslo, 9),
    // then (Paris, 2). Comparing City alone would jump from the first Oslo to Paris. Without any
    // key, the rowid is the whole order.
    if (!unique || key_.empty()) order.push_back("rowid");
    std::string tuple, asc, desc, marks;
    for (size_t i = 0; i < order.size(); ++i) {
      tuple += (i ? ", " : "") + order[i];
      asc += (i ? ", " : "") + order[i];
      desc += (i ? ", " : "") + order[i] + " DESC";
      marks += i ? ", ?" : "?";
    }
    orderColumns_ = static_cast<int>(order.size());
    first_ = select_ + " ORDER BY " + asc + " LIMIT 1";
    last_ = select_ + " ORDER BY " + desc + " LIMIT 1";
    next_ = select_ + " WHERE (" + tuple + ") > (" + marks + ") ORDER BY " + asc + " LIMIT 1";
    previous_ = select_ + " WHERE (" + tuple + ") < (" + marks + ") ORDER BY " + desc + " LIMIT 1";
    orderAsc_ = asc;
    orderDesc_ = desc;
    // The stored statements have the former key and order in their text, so a new index must drop
    // them all. There is one slot per operator and number of keys.
    for (auto& byOp : seek_) byOp.assign(key_.size(), nullptr);
  }

  std::string SeekSql(size_t opIndex, size_t keyCount) const {
    std::string tuple, marks, sql = select_ + " WHERE ";
    for (size_t i = 0; i < keyCount; ++i) {
      const std::string column = QuoteIdent(fields[static_cast<size_t>(key_[i])].name);
      if (opIndex == 0) sql += (i ? " AND " : "") + column + " = ?";
      tuple += (i ? ", " : "") + column;
      marks += i ? ", ?" : "?";
    }
    if (opIndex != 0) sql += "(" + tuple + ") " + std::string(kSeekOps[opIndex]) + " (" + marks + ")";
    // Positions 3 and 4 of kSeekOps are "<=" and "<", which need the nearest row from above. With
    // keys 10, 20 and 30, "<" 30 sorted descending gives 20; ascending would give 10. Reordering
    // kSeekOps would break this test and the one for "=" at 0.
    return sql + " ORDER BY " + (opIndex >= 3 ? orderDesc_ : orderAsc_) + " LIMIT 1";
  }

  // Runs a positioning statement; its row, when there is one, becomes the current row.
  bool Land(sqlite3_stmt* stmt) {
    ResetOnExit reset(stmt);
    const int rc = sqlite3_step(stmt);
    // Finding no row is not an error here; each caller decides which state follows.
    if (rc == SQLITE_DONE) return false;
    if (rc != SQLITE_ROW) detail::ThrowSqlite(db, rc, table_);
    // The row is built aside and swapped in when complete, so an error while stepping or copying
    // leaves the current row intact.
    scratch_.Clear();
    scratch_.Append(stmt, 1);
    rowid_ = sqlite3_column_int64(stmt, 0);
    row_.Swap(scratch_);
    state_ = State::Row;
    empty_ = false;
    return true;
  }

  bool LandOnEnd(bool first) {
    if (Land(cache_.Get(db, first ? first_ : last_))) return true;
    // Neither end having a row means that the table is empty, so this holds for MoveLast too.
    state_ = State::Eof;
    empty_ = true;
    return false;
  }

  void Step(bool forward) {
    if (state_ == State::Bof && forward) {
      if (!LandOnEnd(true)) state_ = State::Eof;
      return;
    }
    // Stepping back from the end lands on the last row; in an empty table it falls through to the
    // error below.
    if (state_ == State::Eof && !forward && !empty_) {
      if (!LandOnEnd(false)) state_ = State::Bof;
      return;
    }
    if (state_ != State::Row && state_ != State::Deleted) ThrowNoCurrentRecord();
    sqlite3_stmt* stmt = cache_.Get(db, forward ? next_ : previous_);
    int p = 1;
    // Values go in the order of the tuple in PrepareOrder: the key fields, then the rowid if it
    // was added. With two key fields and a non-unique index, orderColumns_ is 3 and the rowid is
    // bound as parameter 3.
    for (int f : key_) row_.Bind(stmt, p++, 0, f);
    if (orderColumns_ > static_cast<int>(key_.size())) sqlite3_bind_int64(stmt, p, rowid_);
    // The comparison does not need the current row to exist: with keys 1, 2 and 3, deleting 2 and
    // moving next asks for keys above 2 and lands on 3.
    if (!Land(stmt)) state_ = forward ? State::Eof : State::Bof;
  }

  std::string table_, schema_, qualified_, select_;
  // Positions in fields, in key order; empty when the table is walked by rowid, and then Seek is
  // refused.
  std::vector<int> key_;
  int orderColumns_ = 0;
  std::string first_, last_, next_, previous_, orderAsc_, orderDesc_;
  // Borrowed pointers: the statements belong to cache_.
  std::array<std::vector<sqlite3_stmt*>, kSeekOps.size()> seek_;
  detail::StatementCache cache_;
  detail::RowStore row_, scratch_;
  long long rowid_ = 0;
  State state_ = State::Eof;
  bool empty_ = true;
};

}  // namespace

// The set opens on the first row in index order; an empty table opens at Eof without an error.
Recordset Database::OpenTable(std::string_view table, std::string_view index) {
  if (!impl_->db) throw DbError(err::kGeneric, "The database is closed.", std::string(table));
  return Recordset(std::make_unique<TableImpl>(impl_->db, table, index));
}

}  // namespace dao

#pragma once
// The kinds behind a Recordset: a table on an index (recordset_table.cpp), a dynaset that keeps
// the rowids of its base tables and reads rows when they are visited (recordset_dynaset.cpp), and
// a copied set of rows for snapshots and for queries whose rows cannot be traced back to tables
// (recordset_snapshot.cpp). Recordset itself (recordset.cpp) keeps the edit buffer. Internal.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dao/field_info.h"
#include "platform/dao/internal.h"
#include "platform/dao/recordset.h"
#include "platform/dao/statement_cache.h"

namespace dao {

enum class FindDirection { First, Next, Previous, Last };
enum class EditState { None, Edit, AddNew };

struct Recordset::Impl {
  Impl(sqlite3* database, RecordsetKind recordsetKind) : db(database), kind(recordsetKind) {}
  virtual ~Impl() = default;
  using Bookmark = Recordset::Bookmark;

  sqlite3* db;
  RecordsetKind kind;
  bool readOnly = false;
  std::vector<detail::FieldInfo> fields;
  detail::FieldNames names;
  bool noMatch = false;
  Bookmark lastModified = -1;

  EditState editMode = EditState::None;
  std::vector<Value> editValues;
  std::vector<bool> dirty;

  virtual bool Bof() const = 0;
  virtual bool Eof() const = 0;
  virtual void MoveFirst() = 0;
  virtual void MoveLast() = 0;
  virtual void MoveNext() = 0;
  virtual void MovePrevious() = 0;
  virtual long long RecordCount() = 0;
  virtual Bookmark CurrentBookmark() = 0;
  virtual void GoToBookmark(Bookmark bookmark) = 0;
  virtual void Requery() = 0;

  // Raises 3021 without a current row and 3167 when the current row was deleted.
  virtual void CheckCurrentRow() = 0;
  virtual Value CurrentValue(int index) = 0;

  // The fields set in the edit buffer go to the current row / to a new row (whose bookmark is
  // returned); the current row does not change.
  virtual void WriteEdit(const std::vector<int>& changed) = 0;
  virtual Bookmark WriteNew(const std::vector<int>& changed) = 0;
  virtual void DeleteCurrent() = 0;

  virtual void SetIndex(std::string_view index);
  virtual bool Seek(std::string_view op, const std::vector<Value>& keys);
  virtual bool Find(FindDirection direction, std::string_view criteria, const std::vector<Value>& params);

 protected:
  // Inserts the changed fields of the edit buffer as a new row of `qualifiedTable`; its rowid.
  long long InsertEditBuffer(const std::string& qualifiedTable, const std::vector<int>& changed,
                             detail::StatementCache& statements);
  // Writes the changed fields of the edit buffer to the row `rowid` of `qualifiedTable`; the row's
  // rowid afterwards, which changes with the key when a single Long key is the rowid.
  long long UpdateEditBuffer(const std::string& qualifiedTable, const std::vector<int>& changed, long long rowid,
                             detail::StatementCache& statements);

 private:
  // The last insert's fields, text and statement (kept by the caller's cache): rows added one
  // after another set the same fields.
  std::vector<int> insertFields_;
  std::string insertSql_;
  sqlite3_stmt* insert_ = nullptr;
};

// A read-only copy of the rows of `sql` (recordset_snapshot.cpp).
std::unique_ptr<Recordset::Impl> MakeCopiedRows(sqlite3* db, std::string_view sql, const std::vector<Value>& params,
                                                RecordsetKind kind);

[[noreturn]] void ThrowNoCurrentRecord();
[[noreturn]] void ThrowNotUpdatable();

namespace detail {

// Rows numbered 0 .. Count() - 1 in the set's order, some of which may have been deleted: the
// moves, bookmarks and the scan of the Find methods shared by dynasets and snapshots.
class RowSetImpl : public Recordset::Impl {
 public:
  using Recordset::Impl::Impl;

  bool Bof() const override { return position_ < 0 || LiveCount() == 0; }
  bool Eof() const override { return position_ >= Count() || LiveCount() == 0; }
  void MoveFirst() override;
  void MoveLast() override;
  void MoveNext() override;
  void MovePrevious() override;
  long long RecordCount() override { return LiveCount(); }
  Bookmark CurrentBookmark() override;
  void GoToBookmark(Bookmark bookmark) override;
  void CheckCurrentRow() override;
  bool Find(FindDirection direction, std::string_view criteria, const std::vector<Value>& params) override;

 protected:
  virtual long long Count() const = 0;
  virtual long long LiveCount() const = 0;
  virtual bool IsDeleted(long long row) const = 0;
  // Prepares the test of `criteria` against rows, then tests single rows with it. A search that
  // continues (FindNext, FindPrevious) may reuse the test of the one before it; a new search
  // (FindFirst, FindLast) tests the rows afresh.
  virtual void PrepareCriteria(std::string_view criteria, const std::vector<Value>& params, bool newSearch) = 0;
  virtual bool RowMatches(long long row) = 0;

  // Every move goes through here, so that a row visited again is read again.
  void SetPosition(long long position) {
    position_ = position;
    Moved();
  }
  virtual void Moved() {}
  long long Position() const { return position_; }
  // The first row from `from` on (step +1) or back (step -1) that is not deleted, or -1 / Count().
  long long NextLive(long long from, int step) const;

 private:
  long long position_ = 0;  // -1 before the first row, Count() after the last
};

}  // namespace detail
}  // namespace dao

#pragma once
// Recordsets as the old engine offers them. One class serves the three kinds:
// - table: opened on a table and an index; Seek, walk in index order, edit rows;
// - dynaset: rows of an SQL text; move, find, edit through the base tables' rowids;
// - snapshot: a read-only copy of rows (writes raise 3027).
// A recordset keeps its own current row between calls. Field names ignore letter case.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dao/value.h"

struct sqlite3_stmt;

namespace dao {

class Database;

enum class RecordsetKind { Table, Dynaset, Snapshot };

class Recordset {
 public:
  Recordset(Recordset&&) noexcept;
  Recordset& operator=(Recordset&&) noexcept;
  ~Recordset();

  RecordsetKind Kind() const;
  void Close();  // harmless when closed

  // --- Position ------------------------------------------------------------------------
  bool Bof() const;  // an empty set is both Bof and Eof
  bool Eof() const;
  void MoveFirst();
  void MoveLast();
  void MoveNext();
  void MovePrevious();
  long long RecordCount();  // rows of the set (the old engine counted only visited ones; callers MoveLast first)
  using Bookmark = long long;
  Bookmark GetBookmark() const;         // 3021 without a current row
  void SetBookmark(Bookmark bookmark);
  Bookmark LastModified() const;        // the row last added or changed through this recordset
  void Requery();

  // --- Fields --------------------------------------------------------------------------
  int FieldCount() const;
  std::string FieldName(int index) const;
  int FieldIndex(std::string_view name) const;  // -1 when absent
  Value Get(std::string_view field) const;      // 3265 unknown field, 3021 no current row
  Value Get(int index) const;
  Value operator[](std::string_view field) const { return Get(field); }
  // Sets a field of the row being edited or added (3020 outside Edit/AddNew). Text that is no
  // number into a number field raises 13 (3163 for too long text, 3314 for Null into a
  // required field on Update).
  void Set(std::string_view field, const Value& value);
  void Set(int index, const Value& value);

  // --- Editing -------------------------------------------------------------------------
  void Edit();          // 3021 without a current row; 3027 on a snapshot
  void AddNew();        // the current row stays where it was
  void Update();        // writes the edited or added row
  void CancelUpdate();
  void Delete();        // the deleted row stays current until the next move
  bool EditMode() const;

  // --- Table recordsets -------------------------------------------------------------------
  void SetIndex(std::string_view index);  // "PrimaryKey" or a named index; 3265 when unknown
  // op is "=", ">=", ">", "<=" or "<"; keys match the leading index fields (text without
  // letter case). Found: the row becomes current and NoMatch is false. Not found: NoMatch is
  // true and the position is undefined, as in the old engine.
  void Seek(std::string_view op, const std::vector<Value>& keys);
  bool NoMatch() const;

  // --- Dynasets and snapshots ---------------------------------------------------------------
  // criteria is an SQL condition over the set's columns ("Parameter = 'X'" or with LIKE).
  void FindFirst(std::string_view criteria);
  void FindNext(std::string_view criteria);
  void FindPrevious(std::string_view criteria);
  void FindLast(std::string_view criteria);

  struct Impl;

 private:
  explicit Recordset(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
  friend class Database;
};

// A forward-only reader that streams rows of an SQL text without copying them.
//   for (auto r = db.OpenReader(sql); r.Next();) use(r.Get(0));
class Reader {
 public:
  Reader(Reader&&) noexcept;
  Reader& operator=(Reader&&) noexcept;
  ~Reader();

  bool Next();  // moves to the next row; false at the end
  int FieldCount() const;
  std::string FieldName(int index) const;
  int FieldIndex(std::string_view name) const;  // -1 when absent
  Value Get(int index) const;
  Value Get(std::string_view field) const;
  // Fast typed reads of the current row, without building a Value.
  bool IsNull(int index) const;
  double GetDouble(int index) const;
  long long GetLong(int index) const;
  std::string_view GetText(int index) const;  // valid until the next call of Next

 private:
  friend class Database;
  struct Impl;
  explicit Reader(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

// A prepared statement for repeated execution with bound parameters (1-based, as SQLite).
class Statement {
 public:
  Statement(Statement&&) noexcept;
  Statement& operator=(Statement&&) noexcept;
  ~Statement();

  void Bind(int index, const Value& value);
  void BindText(int index, std::string_view text);
  void BindDouble(int index, double value);
  void BindLong(int index, long long value);
  void BindNull(int index);
  void BindAll(const std::vector<Value>& values);
  long long Run();  // executes, resets for the next use and returns the rows changed

 private:
  friend class Database;
  struct Impl;
  explicit Statement(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace dao

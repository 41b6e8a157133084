#pragma once
// Recordsets as the old engine offers them. One class serves the three kinds:
// - table: opened on a table and an index; Seek, walk in index order, edit rows. It reads the
//   table live, so rows written by other means are seen at the next move or Seek;
// - dynaset: rows of an SQL text (or of a table named alone); move, find, edit through the rowid
//   of each column's base table. The set keeps only those rowids and reads a row when it is
//   visited, so it sees later changes to its rows but not rows added by other means;
// - snapshot: a read-only copy of rows (writes raise 3027). A dynaset whose rows cannot be traced
//   back to table rows (DISTINCT, GROUP BY, UNION, aggregates, views) is a read-only copy too.
// A recordset keeps its own current row between calls. Field names ignore letter case. A
// recordset must be closed before its database.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dao/value.h"

namespace dao {

class Database;

enum class RecordsetKind { Table, Dynaset, Snapshot };
enum class FindDirection;

class Recordset {
 public:
  Recordset(Recordset&&) noexcept;
  Recordset& operator=(Recordset&&) noexcept;
  ~Recordset();

  RecordsetKind Kind() const;
  void Close();  // harmless when closed; any other use of a closed recordset raises 3420
  bool IsOpen() const;

  // --- Position ------------------------------------------------------------------------
  bool Bof() const;  // an empty set is both Bof and Eof
  bool Eof() const;
  // Each raises 3021 where there is no row to go to (MoveFirst on an empty set, MoveNext at Eof).
  // A move abandons a pending Edit or AddNew.
  void MoveFirst();
  void MoveLast();
  void MoveNext();
  void MovePrevious();
  long long RecordCount();  // the rows of the set (a table's rows now), deleted rows not counted
  using Bookmark = long long;
  Bookmark GetBookmark() const;         // 3021 without a current row
  void SetBookmark(Bookmark bookmark);  // 3159 for a bookmark this recordset never gave
  Bookmark LastModified() const;        // the row last added or changed through this recordset
  void Requery();

  // --- Fields --------------------------------------------------------------------------
  int FieldCount() const;
  std::string FieldName(int index) const;
  int FieldIndex(std::string_view name) const;  // -1 when absent
  Value Get(std::string_view field) const;      // 3265 unknown field, 3021 no current row, 3167 deleted row
  Value Get(int index) const;
  Value operator[](std::string_view field) const { return Get(field); }
  // Sets a field of the row being edited or added (3020 outside Edit/AddNew; 3164 for a field
  // that is no table column). Text that is no number into a number field raises 13, a number
  // out of an integer field's range 6, too long text 3163; Null into a required field raises
  // 3314 on Update.
  void Set(std::string_view field, const Value& value);
  void Set(int index, const Value& value);

  // --- Editing -------------------------------------------------------------------------
  void Edit();          // 3021 without a current row; 3027 on a snapshot
  void AddNew();        // 3027 on a snapshot or a dynaset over several tables
  void Update();        // writes the edited or added row; the current row stays where it was
  void CancelUpdate();
  void Delete();        // the deleted row stays current (reading it raises 3167) until the next move
  bool EditMode() const;

  // --- Table recordsets (3251 on the other kinds) ------------------------------------------
  void SetIndex(std::string_view index);  // "PrimaryKey" or a named index; 3265 when unknown
  // op is "=", ">=", ">", "<=" or "<"; keys match the leading index fields (text without
  // letter case). "=", ">=" and ">" find the first such row in index order, "<=" and "<" the
  // last. Found: the row becomes current and NoMatch is false. Not found: NoMatch is true and
  // there is no current row, as in the old engine.
  void Seek(std::string_view op, const std::vector<Value>& keys);
  bool NoMatch() const;

  // --- Dynasets and snapshots (3251 on tables) ------------------------------------------------
  // criteria is an SQL condition over the set's columns ("Parameter = ?" or with LIKE); values
  // go in `params`. Found: the row becomes current. Not found: NoMatch is true and the current
  // row stays where it was.
  void FindFirst(std::string_view criteria, const std::vector<Value>& params = {});
  void FindNext(std::string_view criteria, const std::vector<Value>& params = {});
  void FindPrevious(std::string_view criteria, const std::vector<Value>& params = {});
  void FindLast(std::string_view criteria, const std::vector<Value>& params = {});

  struct Impl;

 private:
  explicit Recordset(std::unique_ptr<Impl> impl);
  Impl& Open() const;
  void CheckIndex(int index) const;
  void Find(FindDirection direction, std::string_view criteria, const std::vector<Value>& params);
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
  // Runs the statement again with other values, before its first row, without preparing it again.
  void Rerun(const std::vector<Value>& params);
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

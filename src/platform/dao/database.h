#pragma once
// One SQLite database behind a DAO-like interface: exclusive, shared or read-only open, Execute
// with bound parameters, nested transactions, recordsets, table definitions and structure
// changes, and attached databases. Every connection has foreign keys on and the layer's SQL
// functions registered (LIKE with the old engine's pattern rules, UCASE, MID, NZ, ...).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dao/db_error.h"
#include "platform/dao/tabledef.h"
#include "platform/dao/value.h"

struct sqlite3;

namespace dao {

class Recordset;
class Reader;
class Statement;

using Params = std::vector<Value>;

enum class OpenMode { Exclusive, Shared, ReadOnly };

// Execute without fail-on-error (the old engine's default) skips failing rows and raises nothing;
// with it, the first failure raises and the statement's changes are undone.
enum class ExecOption { FailOnError, NoFail };

class Database {
 public:
  // Makes a new, empty database file of ours (3204 when the file exists) and opens it exclusively.
  static std::unique_ptr<Database> Create(const std::string& path);
  // 3024 missing file, 3343 not a database of ours (the file is left untouched), 3045 / 3356 in use.
  static std::unique_ptr<Database> Open(const std::string& path, OpenMode mode = OpenMode::Exclusive);

  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  void Close();  // rolls back an open transaction; harmless when already closed
  bool IsOpen() const;
  const std::string& Path() const;
  OpenMode Mode() const;

  // --- Statements ------------------------------------------------------------------------
  // Runs one statement (or several separated by ";" when no parameters are given) and returns
  // the number of rows it changed.
  long long Execute(std::string_view sql, const Params& params = {},
                    ExecOption option = ExecOption::FailOnError);
  // A reusable prepared statement: bind, run, reset; the fast path for bulk inserts.
  Statement Prepare(std::string_view sql);
  // The first column of the first row, or Empty when there is no row.
  Value Scalar(std::string_view sql, const Params& params = {});
  long long LastInsertRowId() const;

  // --- Transactions ----------------------------------------------------------------------
  // Nest: the outermost is a transaction, inner ones are savepoints. Structure changes made
  // inside a transaction are undone by its rollback.
  void BeginTrans();
  void CommitTrans();
  void Rollback();
  int TransactionDepth() const;

  // --- Recordsets ------------------------------------------------------------------------
  // A table recordset on a named index (Seek, index-order walk, Edit/AddNew/Update/Delete).
  Recordset OpenTable(std::string_view table, std::string_view index = "PrimaryKey");
  // An updatable set of rows from SQL; edits go through the rowid of each column's base table.
  Recordset OpenDynaset(std::string_view sql, const Params& params = {});
  // A read-only copy of the rows; writing raises 3027.
  Recordset OpenSnapshot(std::string_view sql, const Params& params = {});
  // A forward-only reader that streams rows.
  Reader OpenReader(std::string_view sql, const Params& params = {});

  // --- Table definitions -------------------------------------------------------------------
  std::vector<std::string> TableNames() const;  // user tables and linked views, not sqlite_ or zsys tables
  bool TableExists(std::string_view table) const;                       // letter case ignored
  bool FieldExists(std::string_view table, std::string_view field) const;
  TableDef GetTableDef(std::string_view table) const;                  // 3078 when missing
  int FieldSize(std::string_view table, std::string_view field) const; // 3078 / 3265 when missing
  std::vector<RelationDef> Relations() const;                          // every relation of the database

  // --- Structure changes (each inside the current transaction when one is open) -------------
  void CreateTable(const TableDef& def);                   // 3010 when it exists
  void DropTable(std::string_view table);
  void RenameTable(std::string_view from, std::string_view to);
  void AppendField(std::string_view table, const FieldDef& field);
  void InsertField(std::string_view table, const FieldDef& field, int position);  // 0-based
  void DeleteField(std::string_view table, std::string_view field);
  void ReorderFields(std::string_view table, const std::vector<std::string>& order);
  // Widens or narrows a Text field; narrowing below stored data raises 3163.
  void ResizeTextField(std::string_view table, std::string_view field, int size);
  void CreateIndex(std::string_view table, const IndexDef& index);  // 3284 when the name exists
  void DropIndex(std::string_view table, std::string_view index);
  void CreateRelation(const RelationDef& relation);
  void DropRelation(std::string_view name);
  // The one primitive behind every change SQLite cannot ALTER: makes the table anew from
  // `newDef` (fields matched by name copy their data), recreates its indexes and relations and
  // checks foreign keys, all inside one transaction.
  void RebuildTable(std::string_view table, const TableDef& newDef);

  // --- Attached databases (the technology library) ------------------------------------------
  // Attaches `path` under `schema` (3024 when missing) and makes a temporary view for each
  // (localName, remoteTable) pair, so the tables read through their local names.
  void Attach(std::string_view schema, const std::string& path, bool readOnly);
  void Detach(std::string_view schema);
  void CreateLinkedView(std::string_view localName, std::string_view schema, std::string_view remoteTable);

  sqlite3* Handle() const;

 private:
  Database();
  struct Impl;
  std::unique_ptr<Impl> impl_;
  friend class Recordset;
  friend class Reader;
  friend class Statement;
};

// Rolls back on destruction unless committed.
class TransactionGuard {
 public:
  explicit TransactionGuard(Database& db) : db_(db) { db_.BeginTrans(); }
  ~TransactionGuard() {
    if (!done_) {
      try { db_.Rollback(); } catch (...) {}
    }
  }
  void Commit() { db_.CommitTrans(); done_ = true; }
  void Rollback() { db_.Rollback(); done_ = true; }
  TransactionGuard(const TransactionGuard&) = delete;
  TransactionGuard& operator=(const TransactionGuard&) = delete;

 private:
  Database& db_;
  bool done_ = false;
};

// Compacts the closed database at `source` into a new file (VACUUM INTO), checks the copy's
// integrity and then replaces the original by an atomic rename. 3356 when the file is held by
// another connection; the original is never touched before the copy is complete and checked.
void CompactDatabase(const std::string& source);
// Compacts into `target` only, leaving the source as it is (3204 when the target exists).
void CompactDatabaseInto(const std::string& source, const std::string& target);

}  // namespace dao

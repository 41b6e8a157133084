#pragma once
// One SQLite database behind a DAO-like interface: exclusive, shared or read-only open, Execute
// with bound parameters, nested transactions, recordsets, table definitions and structure
// changes, and attached databases. Every connection has foreign keys on and the layer's SQL
// functions registered (LIKE with the old engine's pattern rules, UCASE, MID, NZ, ...).

#include <functional>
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
  // Every mode holds the file while open: an Exclusive open is refused while any other connection
  // holds it, a Shared or ReadOnly one while an exclusive one does. A file whose last commit was
  // cut by a crash is given back its state before that commit. An Exclusive open removes the
  // copies that killed compactions of the file left beside it.
  static std::unique_ptr<Database> Open(const std::string& path, OpenMode mode = OpenMode::Exclusive);

  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // Rolls back an open transaction; harmless when already closed. A Statement (or recordset)
  // still alive keeps the connection, and so the file, held until it is destroyed.
  void Close();
  bool IsOpen() const;
  const std::string& Path() const;
  OpenMode Mode() const;

  // --- Statements ------------------------------------------------------------------------
  // Runs one statement (or several separated by ";", each given the same parameters) and
  // returns the number of rows that INSERT, UPDATE and DELETE statements changed (cascades not
  // counted). Errors in the SQL itself (3075 syntax, 3078 table, 3265 field) raise in both
  // modes. Without fail-on-error, rows that break a key, a required field, a size or a relation
  // are skipped and the others kept, as the old engine does; with it, the first such row raises
  // (3022, 3314, 3163, 3315, 3201, 3200) and the statement changes nothing.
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
  // True for a view made by CreateLinkedView, which reads another database; false for a table.
  bool IsLinkedView(std::string_view table) const;
  bool FieldExists(std::string_view table, std::string_view field) const;
  TableDef GetTableDef(std::string_view table) const;                  // 3078 when missing
  // The declared size of a Text field (VARCHAR(n)); other types give the old engine's sizes
  // (Long 4, Integer 2, Byte 1, YesNo 1, Single 4, Double 8, Date 8, Memo 0).
  int FieldSize(std::string_view table, std::string_view field) const; // 3078 / 3265 when missing
  std::vector<RelationDef> Relations() const;                          // every relation of the database

  // --- Structure changes (each inside the current transaction when one is open) -------------
  // Index names are per table (stored as "<table>.<index>"); relations of a TableDef are made
  // as named foreign keys, with an index on their foreign fields unless one leads with them.
  void CreateTable(const TableDef& def);                   // 3010 when it exists
  // 3303 when other tables relate to it; a linked view is dropped as a link.
  void DropTable(std::string_view table);
  // Relations, views and indexes follow the new name; 3010 when the name is taken.
  void RenameTable(std::string_view from, std::string_view to);
  void AppendField(std::string_view table, const FieldDef& field);                // 3191 when it exists
  void InsertField(std::string_view table, const FieldDef& field, int position);  // 0-based
  // 3280 when the field is in an index, 3303 when it is in a relation.
  void DeleteField(std::string_view table, std::string_view field);
  // The fields named come first in that order, the others follow in their present order.
  void ReorderFields(std::string_view table, const std::vector<std::string>& order);
  // Widens or narrows a Text field; narrowing below stored data raises 3163.
  void ResizeTextField(std::string_view table, std::string_view field, int size);
  // 3284 when the name exists, 3283 for a second primary key, 3022 for a unique index over
  // duplicates.
  void CreateIndex(std::string_view table, const IndexDef& index);
  void DropIndex(std::string_view table, std::string_view index);  // 3265 when missing
  // An empty name is made by the old engine's rule (primary + foreign table, numbered when
  // taken); 3012 when the name exists, 3373 when the primary fields are not unique, 3201 when
  // rows of the foreign table have no related record.
  void CreateRelation(const RelationDef& relation);
  void DropRelation(std::string_view name);  // 3265 when missing
  // The one primitive behind every change SQLite cannot ALTER: makes the table anew from
  // `newDef` (fields matched by name copy their data, rowids and the AutoNumber counter are
  // kept), recreates its indexes, relations and triggers, keeps the relations of other tables
  // that point at it, and checks foreign keys before it returns, all inside one savepoint of
  // the current transaction: any failure leaves the table as it was.
  void RebuildTable(std::string_view table, const TableDef& newDef);

  // --- Attached databases (the technology library) ------------------------------------------
  // Attaches `path` under `schema` (3024 when missing, 3343 when not ours; not inside a
  // transaction). Attaching under a name already attached re-points it: the linked views of
  // the schema then read the new file. The attached file is held shared, as by a Shared open: other
  // programs may read and write it, but not open it exclusively (3045) or compact it (3356).
  void Attach(std::string_view schema, const std::string& path, bool readOnly);
  // Detaches the schema and drops its linked views.
  void Detach(std::string_view schema);
  // A temporary view `localName` over `schema.remoteTable`, so that SQL reads the table under
  // its local name (made again when it exists). The view is read-only: write to
  // "schema.table". 3078 when the table is missing, 3010 when a table has the local name.
  void CreateLinkedView(std::string_view localName, std::string_view schema, std::string_view remoteTable);

  sqlite3* Handle() const;

 private:
  Database();
  struct Impl;
  std::unique_ptr<Impl> impl_;
  friend class Recordset;
  friend class Reader;
  friend class Statement;
  friend class ReadOnlyPeers;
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

// What a compaction calls besides its steps, so that a test can make them fail: `afterCopy` gets the
// path of the compacted copy right after VACUUM INTO wrote it and before it is checked and put in
// place, and may damage the file or throw; a nonzero `linkErrno` or `renameNoReplaceErrno` makes
// link() or the rename that does not replace an existing file fail with that errno instead of
// being made, as on a file system without them.
struct CompactOptions {
  std::function<void(const std::string& copyPath)> afterCopy = [](const std::string&) {};
  int linkErrno = 0;
  int renameNoReplaceErrno = 0;
};

// Compacts the closed database at `source` into a new file beside it (VACUUM INTO), checks the
// copy's integrity (3049 when damaged) and then replaces the original by an atomic rename. 3356
// when the file is held by another connection (of any mode); the original is never touched
// before the copy is complete and checked, and a failed copy is removed, as are the copies that
// earlier, killed compactions of the file left.
void CompactDatabase(const std::string& source, const CompactOptions& options = {});
// Compacts into `target` only, leaving the source as it is (3204 when the target exists). The
// target is never replaced, also on file systems without hard links.
void CompactDatabaseInto(const std::string& source, const std::string& target, const CompactOptions& options = {});

// True when a connection of this or another process holds the file: an open database, an attached
// library or a compaction in progress. False for a file that is free or missing.
bool IsFileHeld(const std::string& path);

}  // namespace dao

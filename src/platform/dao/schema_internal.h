#pragma once
// Internals of table definitions: reading them back from SQLite, writing them as SQL, and the
// table-rebuild primitive. Not for callers outside src/platform/dao.

#include <sqlite3.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dao/tabledef.h"

namespace dao::detail {

// Runs SQL without parameters (several statements allowed); raises DbError.
void Exec(sqlite3* db, std::string_view sql);

// A savepoint that is rolled back unless released.
class Savepoint {
 public:
  Savepoint(sqlite3* db, std::string name) : db_(db), name_(std::move(name)) { Exec(db_, "SAVEPOINT " + name_); }
  ~Savepoint() {
    if (!done_ && !sqlite3_get_autocommit(db_))
      sqlite3_exec(db_, ("ROLLBACK TO " + name_ + "; RELEASE " + name_).c_str(), nullptr, nullptr, nullptr);
  }
  void Release() {
    Exec(db_, "RELEASE " + name_);
    done_ = true;
  }

 private:
  sqlite3* db_;
  std::string name_;
  bool done_ = false;
};

// Refuses a file that is not an SQLite database of ours (3343) or is missing (3024), reading its
// header only, so that the file is never changed. A file of ours whose last commit was cut by a
// crash (a hot journal beside it) is first given back its state before that commit by SQLite;
// a file held by another connection meanwhile gives 3045.
void CheckHeader(const std::string& path);
inline constexpr int kApplicationId = 0x5A525631;  // "ZRV1", PRAGMA application_id of our files

// Index names are per table in the old engine and per database in SQLite: a table's index
// "Item" is stored as "<table>.Item", the index made for a relation as "<table>.~<relation>".
std::string IndexSqlName(std::string_view table, std::string_view local);
std::string RelationIndexSqlName(std::string_view table, std::string_view relation);

// A table or view found by name, letter case ignored.
struct FoundTable {
  std::string schema;  // "main", "temp" or an attached schema
  std::string name;    // as stored
  bool isView = false;
};
// Tables of main and temp, and views of temp (the linked tables); nullopt when absent.
std::optional<FoundTable> ResolveTable(sqlite3* db, std::string_view name);
// A table of the given schema; nullopt when absent.
std::optional<std::string> FindTableIn(sqlite3* db, std::string_view schema, std::string_view name);

// The definition of a table of `schema` (fields in order, indexes, the relations in which it
// is the foreign table). Raises 3078 when missing.
TableDef ReadTableDef(sqlite3* db, std::string_view schema, std::string_view table);
// The definition of a table or of a linked view (read from the table it points at).
TableDef ReadAnyTableDef(sqlite3* db, std::string_view table);
// Every relation of the tables of `schema`.
std::vector<RelationDef> ReadAllRelations(sqlite3* db, std::string_view schema);
// For a view made by CreateLinkedView: the schema and the table it reads.
std::optional<std::pair<std::string, std::string>> LinkedViewTarget(sqlite3* db, std::string_view view);

// SQL of a definition, following the declaration rules of tabledef.h.
std::string ColumnSql(const FieldDef& field, bool autoNumberKey);
std::string CreateTableSql(const TableDef& def, std::string_view sqlName);
std::string CreateIndexSql(std::string_view table, const IndexDef& index);

// Rebuilds `oldDef.name` as `newDef` (see Database::RebuildTable) inside a savepoint, with
// foreign-key enforcement paused and references from other tables kept.
void RebuildTableImpl(sqlite3* db, const TableDef& oldDef, TableDef newDef);

}  // namespace dao::detail

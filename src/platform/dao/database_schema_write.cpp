// Structure changes: create, drop and rename tables; append, insert, delete, reorder and resize
// fields; indexes and relations. What SQLite cannot ALTER goes through RebuildTable.

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/dao/internal.h"
#include "platform/dao/nocase.h"
#include "platform/dao/schema_internal.h"
#include "platform/dao/sql_tokens.h"

namespace dao {

namespace detail {

namespace {

std::string IdentList(const std::vector<std::string>& names) {
  std::string out;
  for (const auto& n : names) out += (out.empty() ? "" : ", ") + QuoteIdent(n);
  return out;
}

// An empty value gives no DEFAULT clause at all, while Null is written out as DEFAULT NULL. The
// defaultNow text is an expression in parentheses that SQLite evaluates for each inserted row,
// which is why AppendField does not send such a field through ALTER TABLE.
std::string DefaultSql(const FieldDef& f) {
  if (f.defaultNow) return " DEFAULT (strftime('%Y-%m-%d %H:%M:%S','now','localtime'))";
  const Value& v = f.defaultValue;
  if (v.IsEmpty()) return {};
  if (v.IsNull()) return " DEFAULT NULL";
  // Tested before the value's own type, so a YesNo default is stored as 0 or 1 whatever type the
  // value has.
  if (f.type == FieldType::YesNo) return v.BoolOr(false) ? " DEFAULT 1" : " DEFAULT 0";
  switch (v.Type()) {
    case ValueType::Bool: return v.ToBool() ? " DEFAULT 1" : " DEFAULT 0";
    case ValueType::Integer: return " DEFAULT " + std::to_string(v.ToLong());
    case ValueType::Double: {
      char buf[40];
      // Seventeen significant digits are enough to read the same double back. Infinity and NaN
      // have no SQL literal, so they become NULL.
      std::snprintf(buf, sizeof buf, "%.17g", v.ToDouble());
      return std::string(" DEFAULT ") + (std::isfinite(v.ToDouble()) ? buf : "NULL");
    }
    case ValueType::Date: return " DEFAULT " + Enclose(v.ToDate().ToIso(), '\'');
    default: return " DEFAULT " + Enclose(v.ToText(), '\'');
  }
}

const char* ActionSql(RelationAction a) { return a == RelationAction::Cascade ? "CASCADE" : "NO ACTION"; }

// The field that SQLite makes the rowid: a single-field primary key of type Long or AutoNumber.
bool HasRowidAlias(const TableDef& def) {
  // An AutoNumber field counts even when the primary key is on other fields, since ColumnSql
  // writes it as INTEGER PRIMARY KEY either way. An Integer or Byte key does not count: SQLite
  // makes a rowid only of a column typed exactly INTEGER, and those are written SMALLINT and
  // TINYINT.
  for (const auto& f : def.fields)
    if (f.type == FieldType::AutoNumber) return true;
  const IndexDef* pk = def.PrimaryKey();
  if (!pk || pk->fields.size() != 1) return false;
  const FieldDef* f = def.Field(pk->fields[0]);
  return f && f->type == FieldType::Long;
}

// The result points into def.fields, and CreateTableSql compares it by address, so it is valid
// only while def stays unchanged. Validate calls this just for the exception on a second
// AutoNumber field.
const FieldDef* AutoNumberField(const TableDef& def) {
  const FieldDef* found = nullptr;
  for (const auto& f : def.fields)
    if (f.type == FieldType::AutoNumber) {
      if (found) throw DbError(err::kGeneric, "A table can have only one AutoNumber field.", def.name);
      found = &f;
    }
  return found;
}

// Whether the primary key is written into CREATE TABLE (else it is a unique index "PrimaryKey").
bool PrimaryKeyInTable(const TableDef& def) {
  const IndexDef* pk = def.PrimaryKey();
  if (!pk) return false;
  // An AutoNumber field already uses up the one PRIMARY KEY a table may have. With AutoNumber Id
  // and a key on OrderNo, Id becomes the rowid and the key has to be a unique index; with the key
  // on Id alone, the column's own clause is the key.
  const FieldDef* autoField = AutoNumberField(def);
  return !autoField || (pk->fields.size() == 1 && EqualsNoCase(pk->fields[0], autoField->name));
}

// An index whose leading fields are exactly `fields` (in any order) serves a relation's lookups.
bool Covers(const IndexDef& idx, const std::vector<std::string>& fields) {
  // Only the first fields.size() columns of the index are compared. An index on (B, A, C) covers
  // (A, B), but one on (A, C, B) does not, because C stands in second place.
  if (idx.foreign || idx.fields.size() < fields.size()) return false;
  for (size_t i = 0; i < fields.size(); ++i)
    if (std::none_of(fields.begin(), fields.end(), [&](const std::string& f) { return EqualsNoCase(f, idx.fields[i]); }))
      return false;
  return true;
}

// With equal lengths, covering the leading fields means covering all of them, so the order of the
// fields does not matter.
bool SameFields(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  return a.size() == b.size() && Covers(IndexDef{"", a, false, false, false}, b);
}

void CheckFieldsExist(const TableDef& def, const std::vector<std::string>& fields) {
  if (fields.empty()) throw DbError(err::kGeneric, "No fields given.", def.name);
  for (const auto& f : fields)
    if (!def.Field(f)) throw DbError(err::kItemNotFound, "Item not found in this collection.", def.name + "." + f);
}

// The checks of a definition before any SQL is run.
void Validate(const TableDef& def) {
  if (def.name.empty() || def.fields.empty()) throw DbError(err::kGeneric, "A table needs a name and fields.", def.name);
  for (size_t i = 0; i < def.fields.size(); ++i) {
    if (def.fields[i].name.empty()) throw DbError(err::kGeneric, "A field needs a name.", def.name);
    for (size_t j = 0; j < i; ++j)
      if (EqualsNoCase(def.fields[i].name, def.fields[j].name))
        throw DbError(err::kDuplicateField, "Field defined more than once.", def.name + "." + def.fields[i].name);
    if (def.fields[i].type == FieldType::Text && (def.fields[i].size < 1 || def.fields[i].size > 255))
      throw DbError(err::kGeneric, "A Text field's size is 1 to 255.", def.name + "." + def.fields[i].name);
  }
  int primaries = 0;
  for (const auto& idx : def.indexes) {
    // Foreign indexes stand for relations, whose fields are checked in the loop over def.relations
    // below.
    if (idx.foreign) continue;
    CheckFieldsExist(def, idx.fields);
    primaries += idx.primary;
  }
  if (primaries > 1) throw DbError(err::kPrimaryKeyExists, "The table already has a primary key.", def.name);
  // Called only for its exception when there is a second AutoNumber field.
  AutoNumberField(def);
  for (const auto& r : def.relations) {
    CheckFieldsExist(def, r.foreignFields);
    if (r.primaryFields.size() != r.foreignFields.size())
      throw DbError(err::kGeneric, "A relation joins the same number of fields on both sides.", r.name);
  }
}

std::vector<std::string> RelationNames(sqlite3* db) {
  std::vector<std::string> names;
  for (const auto& r : ReadAllRelations(db, "main")) names.push_back(r.name);
  return names;
}

// The primary side of a relation must be the primary key or a unique index (3373 otherwise).
void CheckPrimarySide(sqlite3* db, const RelationDef& r, const TableDef* selfDef) {
  // For a relation of a table to itself, the definition being built is used: the stored table is
  // either the old one or, in CreateTable, not there yet.
  const TableDef parent = selfDef && EqualsNoCase(r.primaryTable, selfDef->name) ? *selfDef
                                                                                 : ReadTableDef(db, "main", r.primaryTable);
  // Must come first, as the AutoNumber test below dereferences the result of Field without
  // checking it.
  CheckFieldsExist(parent, r.primaryFields);
  // An AutoNumber field is the rowid, unique whether or not it is the primary key.
  if (r.primaryFields.size() == 1 && parent.Field(r.primaryFields[0])->type == FieldType::AutoNumber) return;
  for (const auto& idx : parent.indexes)
    if ((idx.primary || idx.unique) && !idx.foreign && SameFields(idx.fields, r.primaryFields)) return;
  throw DbError(err::kNoUniqueIndex, "No unique index found for the referenced fields of the primary table.", r.name);
}

// Relations with the names the old engine would give them and the tables' stored names.
void NormalizeRelations(sqlite3* db, TableDef& def) {
  // Names already in the database, read only when the first unnamed relation turns up.
  std::vector<std::string> taken;
  for (auto& r : def.relations) {
    r.foreignTable = def.name;
    if (!EqualsNoCase(r.primaryTable, def.name)) {
      auto actual = FindTableIn(db, "main", r.primaryTable);
      if (!actual) throw DbError(err::kTableNotFound, "The table does not exist.", r.primaryTable);
      r.primaryTable = *actual;
    } else {
      r.primaryTable = def.name;
    }
    if (r.name.empty()) {
      if (taken.empty()) taken = RelationNames(db);
      const std::string base = r.primaryTable + def.name;
      r.name = base;
      // The count is compared with 1 because r already carries the candidate name and so counts
      // itself. Relating Orders to Customers gives CustomersOrders; if that name is taken, the
      // loop tries CustomersOrders1, then CustomersOrders2, until neither the database nor this
      // definition has it.
      for (int n = 1; std::any_of(taken.begin(), taken.end(), [&](const std::string& t) { return EqualsNoCase(t, r.name); }) ||
                      std::count_if(def.relations.begin(), def.relations.end(),
                                    [&](const RelationDef& o) { return EqualsNoCase(o.name, r.name); }) > 1;
           ++n)
        r.name = base + std::to_string(n);
    }
  }
}

// Creates the indexes of a table that already holds its rows: named ones, then one per relation
// whose foreign fields no other index leads with (the old engine makes these too).
void CreateIndexes(sqlite3* db, const TableDef& def) {
  const bool pkInTable = PrimaryKeyInTable(def);
  for (const auto& idx : def.indexes) {
    // A key written into CREATE TABLE already has its index. A key displaced by an AutoNumber
    // field is made here, under the fixed name PrimaryKey and as unique.
    if (idx.foreign || (idx.primary && pkInTable)) continue;
    IndexDef named = idx;
    if (idx.primary) named.name = "PrimaryKey", named.unique = true;
    Exec(db, CreateIndexSql(def.name, named));
  }
  for (const auto& r : def.relations) {
    // A foreign index in def.indexes never counts as covering, so a relation read from the
    // database gets its index again after a rebuild.
    if (std::any_of(def.indexes.begin(), def.indexes.end(), [&](const IndexDef& i) { return Covers(i, r.foreignFields); }))
      continue;
    Exec(db, "CREATE INDEX " + QuoteIdent(RelationIndexSqlName(def.name, r.name)) + " ON " + QuoteIdent(def.name) + " (" +
                 IdentList(r.foreignFields) + ")");
  }
}

// Pauses foreign-key enforcement and makes ALTER TABLE RENAME leave other tables' references
// alone, so that a table can be dropped and replaced under its name without cascading deletes
// and without losing the relations that point at it. PRAGMA foreign_keys is a no-op inside a
// transaction; the connection flag below is not, and is restored before the caller returns.
class ForeignKeysPaused {
 public:
  explicit ForeignKeysPaused(sqlite3* db) : db_(db) {
    // A value of -1 changes nothing and only reports the current setting, which the destructor
    // puts back.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_FKEY, -1, &wasOn_);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_FKEY, 0, nullptr);
    Exec(db_, "PRAGMA legacy_alter_table=ON");
  }
  // Runs on exceptions too, so errors are ignored here rather than thrown. Enforcement returns to
  // its earlier state, while legacy_alter_table ends OFF, the mode RenameTable counts on to carry
  // references along.
  ~ForeignKeysPaused() {
    sqlite3_exec(db_, "PRAGMA legacy_alter_table=OFF", nullptr, nullptr, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_FKEY, wasOn_, nullptr);
  }

 private:
  sqlite3* db_;
  int wasOn_ = 1;
};

// Returns the first column of the first row, or an empty Value when there is no row; an SQL
// failure throws instead. The parameter is bound only if the statement has a placeholder.
Value ScalarOf(sqlite3* db, const std::string& sql, std::string_view param = {}) {
  StmtPtr stmt(db, sql);
  if (sqlite3_bind_parameter_count(stmt.get()) > 0)
    sqlite3_bind_text(stmt.get(), 1, param.data(), static_cast<int>(param.size()), SQLITE_TRANSIENT);
  const int rc = sqlite3_step(stmt.get());
  if (rc == SQLITE_ROW) return ColumnValue(stmt.get(), 0);
  if (rc != SQLITE_DONE) ThrowSqlite(db, rc, sql);
  return {};
}

// Foreign-key check of one table: the number of its rows whose related record is missing.
bool HasOrphans(sqlite3* db, const std::string& table, const std::string& parent = {}) {
  StmtPtr stmt(db, "PRAGMA foreign_key_check(" + QuoteIdent(table) + ")");
  int rc;
  while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 2));
    if (parent.empty() || (p && EqualsNoCase(p, parent))) return true;
  }
  if (rc != SQLITE_DONE) {
    // SQLite speaks of a foreign key mismatch when the referenced columns have no primary key or
    // unique index, so that message gets the same number that CheckPrimarySide throws.
    const std::string msg = sqlite3_errmsg(db);
    throw DbError(msg.find("mismatch") != std::string::npos ? err::kNoUniqueIndex : MapSqliteError(db, rc), msg, table);
  }
  return false;
}

}  // namespace

// Builds one column definition for both CREATE TABLE and ALTER TABLE ADD COLUMN. autoNumberKey
// matters only for an AutoNumber field, where it adds the PRIMARY KEY AUTOINCREMENT clause.
std::string ColumnSql(const FieldDef& f, bool autoNumberKey) {
  const std::string name = QuoteIdent(f.name);
  std::string sql = name + " ";
  switch (f.type) {
    case FieldType::Text: sql += "VARCHAR(" + std::to_string(f.size) + ")"; break;
    case FieldType::Memo: sql += "TEXT"; break;
    case FieldType::Long: sql += "INTEGER"; break;
    case FieldType::Integer: sql += "SMALLINT"; break;
    case FieldType::Byte: sql += "TINYINT"; break;
    case FieldType::YesNo: sql += "BOOLEAN"; break;
    case FieldType::Single: sql += "FLOAT"; break;
    case FieldType::Double: sql += "DOUBLE"; break;
    case FieldType::Date: sql += "DATETIME"; break;
    case FieldType::AutoNumber: sql += autoNumberKey ? "INTEGER PRIMARY KEY AUTOINCREMENT" : "INTEGER"; break;
  }
  // An AutoNumber field needs no NOT NULL, since a rowid cannot be null.
  if (f.required && f.type != FieldType::AutoNumber) sql += " NOT NULL";
  sql += DefaultSql(f);
  if (f.type == FieldType::Text || f.type == FieldType::Memo) {
    sql += " COLLATE NOCASE";
    // SQLite does not enforce the length in VARCHAR(50), so the CHECK does. Null passes both
    // checks, because SQLite rejects a row only when a CHECK is false; a field that disallows
    // zero-length text can still be Null unless it is required.
    if (f.type == FieldType::Text) sql += " CHECK(length(" + name + ") <= " + std::to_string(f.size) + ")";
    if (!f.allowZeroLength) sql += " CHECK(length(" + name + ") > 0)";
  }
  return sql;
}

// sqlName is the name to create under, which during a rebuild is the temporary one, while
// relations and their targets come from def. The definition should have been through
// NormalizeRelations, so that each constraint has a name and a stored table name.
std::string CreateTableSql(const TableDef& def, std::string_view sqlName) {
  const FieldDef* autoField = AutoNumberField(def);
  const bool pkInTable = PrimaryKeyInTable(def);
  std::string sql = "CREATE TABLE " + QuoteIdent(sqlName) + " (";
  for (size_t i = 0; i < def.fields.size(); ++i)
    sql += (i ? ", " : "") + ColumnSql(def.fields[i], &def.fields[i] == autoField);
  const IndexDef* pk = def.PrimaryKey();
  // With an AutoNumber field the key is either in its column definition or left to CreateIndexes,
  // and a second PRIMARY KEY clause would be an SQL error.
  if (pk && pkInTable && !autoField) sql += ", CONSTRAINT \"PrimaryKey\" PRIMARY KEY (" + IdentList(pk->fields) + ")";
  for (const auto& r : def.relations) {
    // A relation of the table to itself names the table as it will be called after a rebuild.
    sql += ", CONSTRAINT " + QuoteIdent(r.name) + " FOREIGN KEY (" + IdentList(r.foreignFields) + ") REFERENCES " +
           QuoteIdent(r.primaryTable) + " (" + IdentList(r.primaryFields) + ") ON UPDATE " + ActionSql(r.onUpdate) +
           " ON DELETE " + ActionSql(r.onDelete);
  }
  return sql + ")";
}

std::string CreateIndexSql(std::string_view table, const IndexDef& index) {
  return std::string(index.unique || index.primary ? "CREATE UNIQUE INDEX " : "CREATE INDEX ") +
         QuoteIdent(IndexSqlName(table, index.name)) + " ON " + QuoteIdent(table) + " (" + IdentList(index.fields) + ")";
}

// Builds a new table beside the old one, copies the rows, then swaps the names. Fields are matched
// by name, so a field renamed in def counts as a new one and its old data is not carried over. def
// is taken by value because its name and relations are changed here.
void RebuildTableImpl(sqlite3* db, const TableDef& oldDef, TableDef def) {
  def.name = oldDef.name;
  Validate(def);
  NormalizeRelations(db, def);
  // Checks only the relations that start from this table. Those of other tables pointing here are
  // checked at the end, against the rebuilt table.
  for (const auto& r : def.relations) CheckPrimarySide(db, r, &def);
  const std::string& name = def.name;
  const std::string tmp = "zrv_rebuild_" + name;

  // Declared outside the block below, so that the foreign-key settings are restored before the
  // savepoint ends, also when an exception passes through.
  Savepoint savepoint(db, "zorvel_rebuild");
  {
    ForeignKeysPaused paused(db);
    // Triggers go with the table; keep their SQL to make them again.
    std::vector<std::string> triggers;
    {
      // The statement lives in its own block so that it is finished before the table is dropped; a
      // read still open on the schema could make the drop fail as locked.
      StmtPtr stmt(db, "SELECT sql FROM main.sqlite_master WHERE type = 'trigger' AND tbl_name = ?1 COLLATE NOCASE");
      sqlite3_bind_text(stmt.get(), 1, name.c_str(), -1, SQLITE_TRANSIENT);
      while (sqlite3_step(stmt.get()) == SQLITE_ROW)
        triggers.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0)));
    }
    // SQLite creates sqlite_sequence only with the first AUTOINCREMENT table, so selecting from it
    // without this test could fail. The value is read now because dropping the table also removes
    // its entry.
    const bool hasSequence = FindTableIn(db, "main", "sqlite_sequence").has_value();
    const Value sequence = hasSequence ? ScalarOf(db, "SELECT seq FROM sqlite_sequence WHERE name = ?1", name) : Value();

    Exec(db, "DROP TABLE IF EXISTS " + QuoteIdent(tmp));
    Exec(db, CreateTableSql(def, tmp));
    // Parallel lists of the fields that exist in both definitions, under the new and the old
    // spelling. A field found only in def is left out of the INSERT, so SQLite fills in its
    // default, Null or, for an AutoNumber field, the next number.
    std::vector<std::string> to, from;
    for (const auto& f : def.fields)
      if (const FieldDef* old = oldDef.Field(f.name)) {
        to.push_back(f.name);
        from.push_back(old->name);
      }
    // Without a field that is the rowid, the copy would number the rows afresh, so the old rowids
    // are copied explicitly. With such a field the rowid comes from that field, or is assigned if
    // the field is new.
    const bool keepRowid = !HasRowidAlias(def);
    if (!to.empty() || keepRowid) {
      std::string cols = keepRowid ? "rowid" : "", src = keepRowid ? "rowid" : "";
      for (size_t i = 0; i < to.size(); ++i) {
        cols += (cols.empty() ? "" : ", ") + QuoteIdent(to[i]);
        src += (src.empty() ? "" : ", ") + QuoteIdent(from[i]);
      }
      Exec(db, "INSERT INTO " + QuoteIdent(tmp) + " (" + cols + ") SELECT " + src + " FROM " + QuoteIdent(name));
    }
    // Frees the table name and the names of its indexes, which are unique across the schema. For
    // that reason the indexes can be made only after this, and the triggers only once the new
    // table has the name their SQL mentions.
    Exec(db, "DROP TABLE " + QuoteIdent(name));
    Exec(db, "ALTER TABLE " + QuoteIdent(tmp) + " RENAME TO " + QuoteIdent(name));
    CreateIndexes(db, def);
    for (const auto& t : triggers) Exec(db, t);
    if (!sequence.IsNullOrEmpty()) {
      // Copying sets the counter just to the highest number still present. If the last record was
      // 12 and has been deleted, leaving 7 as the highest, the copy gives 7 and this restores 12,
      // so the next record gets 13 and no number is used twice.
      StmtPtr stmt(db, "UPDATE sqlite_sequence SET seq = max(seq, ?1) WHERE name = ?2");
      sqlite3_bind_int64(stmt.get(), 1, sequence.LongOr(0));
      sqlite3_bind_text(stmt.get(), 2, name.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_step(stmt.get());
    }
  }
  // Foreign keys, before the rebuild counts as done: the table's own rows, then the rows of
  // other tables that relate to it.
  if (HasOrphans(db, name))
    throw DbError(err::kRelatedRecordRequired, "You cannot add or change a record because a related record is required.",
                  name);
  // Nothing was enforced during the swap, so rows elsewhere may now point at missing records.
  // Relations of the table to itself were covered by the check above, and passing name as the
  // parent keeps violations against unrelated tables from stopping the rebuild.
  for (const auto& r : ReadAllRelations(db, "main"))
    if (EqualsNoCase(r.primaryTable, name) && !EqualsNoCase(r.foreignTable, name) && HasOrphans(db, r.foreignTable, name))
      throw DbError(err::kRelatedRecordsExist,
                    "The record cannot be deleted or changed because a related table includes related records.",
                    r.foreignTable);
  // Reached only when all checks have passed; each exception above leaves without releasing the
  // savepoint.
  savepoint.Release();
}

}  // namespace detail

// --- Database: structure changes ----------------------------------------------------------------

namespace {

TableDef MainTable(sqlite3* db, std::string_view table) { return detail::ReadTableDef(db, "main", table); }

// Ignores case and throws for an unknown name, so callers can use the result as an index without
// testing it.
size_t FieldPosition(const TableDef& def, std::string_view field) {
  for (size_t i = 0; i < def.fields.size(); ++i)
    if (EqualsNoCase(def.fields[i].name, field)) return i;
  throw DbError(err::kItemNotFound, "Item not found in this collection.", def.name + "." + std::string(field));
}

}  // namespace

void Database::CreateTable(const TableDef& def) {
  sqlite3* db = impl_->db;
  if (detail::ResolveTable(db, def.name)) throw DbError(err::kTableExists, "The table already exists.", def.name);
  // A copy, because NormalizeRelations fills in relation names and stored table names that the
  // caller's definition should not receive.
  TableDef d = def;
  detail::Validate(d);
  detail::NormalizeRelations(db, d);
  for (const auto& r : d.relations) detail::CheckPrimarySide(db, r, &d);
  // The table and its indexes are created under one savepoint, released only after the last index,
  // so a failing index does not leave a finished-looking table behind.
  detail::Savepoint savepoint(db, "zorvel_create");
  detail::Exec(db, detail::CreateTableSql(d, d.name));
  detail::CreateIndexes(db, d);
  savepoint.Release();
}

void Database::DropTable(std::string_view table) {
  sqlite3* db = impl_->db;
  const auto ref = detail::ResolveTable(db, table);
  if (!ref) throw DbError(err::kTableNotFound, "The table does not exist.", std::string(table));
  if (ref->isView) {
    detail::Exec(db, "DROP VIEW temp." + detail::QuoteIdent(ref->name));
    return;
  }
  // Only relations in which another table points here stand in the way. The table's own relations
  // to others, or to itself, are part of its definition and go with it.
  for (const auto& r : Relations())
    if (EqualsNoCase(r.primaryTable, ref->name) && !EqualsNoCase(r.foreignTable, ref->name))
      throw DbError(err::kFieldInRelation, "The table is part of one or more relations.", r.name);
  detail::Exec(db, "DROP TABLE " + detail::QuoteIdent(ref->schema) + "." + detail::QuoteIdent(ref->name));
}

void Database::RenameTable(std::string_view from, std::string_view to) {
  sqlite3* db = impl_->db;
  const TableDef def = MainTable(db, from);
  // Finding the table itself is allowed, since the new name may differ only in case.
  if (auto other = detail::ResolveTable(db, to); other && !EqualsNoCase(other->name, def.name))
    throw DbError(err::kTableExists, "The table already exists.", std::string(to));
  detail::Savepoint savepoint(db, "zorvel_rename");
  // Other tables' relations and views follow the new name (foreign keys are on, modern ALTER).
  if (EqualsNoCase(def.name, to))
    detail::Exec(db, "ALTER TABLE " + detail::QuoteIdent(def.name) + " RENAME TO " + detail::QuoteIdent("zrv_rename_" + def.name));
  // SQLite compares table names without case and refuses to rename orders to Orders directly. Such
  // a change goes through an intermediate name: orders, zrv_rename_orders, Orders.
  const std::string current = EqualsNoCase(def.name, to) ? "zrv_rename_" + def.name : def.name;
  detail::Exec(db, "ALTER TABLE " + detail::QuoteIdent(current) + " RENAME TO " + detail::QuoteIdent(to));
  // Index names carry the table name.
  std::vector<std::pair<std::string, std::string>> indexes;  // old SQL name, CREATE text
  {
    // Collected before the loop below, which drops and creates indexes and so changes the table
    // being read. Indexes SQLite makes for a PRIMARY KEY or UNIQUE clause have no sql text and
    // cannot be dropped, so they are left out.
    detail::StmtPtr stmt(db, "SELECT name, sql FROM main.sqlite_master WHERE type = 'index' AND sql IS NOT NULL AND "
                             "tbl_name = ?1 COLLATE NOCASE");
    const std::string target(to);
    sqlite3_bind_text(stmt.get(), 1, target.c_str(), -1, SQLITE_TRANSIENT);
    while (sqlite3_step(stmt.get()) == SQLITE_ROW)
      indexes.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0)),
                           reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 1)));
  }
  const std::string oldPrefix = def.name + ".";
  for (const auto& [sqlName, createSql] : indexes) {
    // Renaming Orders to Sales turns Orders.ByDate into Sales.ByDate. An index whose name does not
    // start with the old table name, or has nothing after the dot, keeps its name.
    if (sqlName.size() <= oldPrefix.size() || !EqualsNoCase(std::string_view(sqlName).substr(0, oldPrefix.size()), oldPrefix))
      continue;
    const std::string newName = std::string(to) + "." + sqlName.substr(oldPrefix.size());
    // SQLite has no statement to rename an index, so it is dropped and made again from its stored
    // CREATE text with only the name token replaced. That text already refers to the new table
    // name, because the ALTER above updated it.
    const auto tokens = detail::Tokenize(createSql);
    for (size_t k = 0; k < tokens.size(); ++k)
      if (tokens[k].Is("INDEX")) {
        size_t nameTok = k + 1;
        if (nameTok + 2 < tokens.size() && tokens[nameTok].Is("IF")) nameTok += 3;  // IF NOT EXISTS
        const auto& t = tokens[nameTok];
        const std::string rewritten =
            createSql.substr(0, t.pos) + detail::QuoteIdent(newName) + createSql.substr(t.pos + t.len);
        // The drop comes first: when only the case of the table name changes, the old and new
        // index names are the same to SQLite and would clash.
        detail::Exec(db, "DROP INDEX " + detail::QuoteIdent(sqlName));
        detail::Exec(db, rewritten);
        // Stops at the first INDEX keyword, so a later token with that text is not taken for
        // another name position.
        break;
      }
  }
  savepoint.Release();
}

void Database::AppendField(std::string_view table, const FieldDef& field) {
  sqlite3* db = impl_->db;
  TableDef def = MainTable(db, table);
  if (def.Field(field.name)) throw DbError(err::kDuplicateField, "Field defined more than once.", def.name + "." + field.name);
  // SQLite's ADD COLUMN accepts neither a primary key nor, on a table with rows, an expression
  // default or a NOT NULL without a default value. Those fields go through a rebuild. A required
  // field with no default at all succeeds there only while the table is empty, since copied rows
  // would get Null in it.
  const bool canAlter = field.type != FieldType::AutoNumber && !field.defaultNow &&
                        !(field.required && field.defaultValue.IsNullOrEmpty());
  if (canAlter) {
    // The rebuild path checks this in Validate, which the ALTER path does not call.
    if (field.type == FieldType::Text && (field.size < 1 || field.size > 255))
      throw DbError(err::kGeneric, "A Text field's size is 1 to 255.", def.name + "." + field.name);
    detail::Exec(db, "ALTER TABLE " + detail::QuoteIdent(def.name) + " ADD COLUMN " + detail::ColumnSql(field, false));
    return;
  }
  TableDef next = def;
  next.fields.push_back(field);
  detail::RebuildTableImpl(db, def, next);
}

void Database::InsertField(std::string_view table, const FieldDef& field, int position) {
  sqlite3* db = impl_->db;
  TableDef def = MainTable(db, table);
  if (def.Field(field.name)) throw DbError(err::kDuplicateField, "Field defined more than once.", def.name + "." + field.name);
  // Positions count from 0. In a table of three fields 0 to 3 are valid, and 3 means the end,
  // where AppendField may manage without a rebuild.
  if (position < 0 || position > static_cast<int>(def.fields.size()))
    throw DbError(err::kNotInCollection, "Invalid procedure call or argument", def.name);
  if (position == static_cast<int>(def.fields.size())) return AppendField(table, field);
  TableDef next = def;
  next.fields.insert(next.fields.begin() + position, field);
  detail::RebuildTableImpl(db, def, next);
}

void Database::DeleteField(std::string_view table, std::string_view field) {
  sqlite3* db = impl_->db;
  TableDef def = MainTable(db, table);
  const size_t pos = FieldPosition(def, field);
  // The stored spelling, as a reference into def. The field is erased from the copy next, so the
  // name stays valid.
  const std::string& name = def.fields[pos].name;
  auto has = [&](const std::vector<std::string>& v) {
    return std::any_of(v.begin(), v.end(), [&](const std::string& f) { return EqualsNoCase(f, name); });
  };
  for (const auto& r : Relations())
    if ((EqualsNoCase(r.foreignTable, def.name) && has(r.foreignFields)) ||
        (EqualsNoCase(r.primaryTable, def.name) && has(r.primaryFields)))
      throw DbError(err::kFieldInRelation, "The field is part of one or more relations.", r.name);
  // Foreign indexes are skipped, as the loop over the relations has already refused their fields.
  for (const auto& idx : def.indexes)
    if (!idx.foreign && has(idx.fields))
      throw DbError(err::kFieldInIndex, "The field is part of an index.", def.name + "." + idx.name);
  TableDef next = def;
  // Deleting the only field leaves an empty list, which Validate rejects before any SQL is run.
  next.fields.erase(next.fields.begin() + static_cast<long>(pos));
  detail::RebuildTableImpl(db, def, next);
}

// The order may name just some of the fields; the others follow in their present order. For A, B,
// C, D the order (C, A) gives C, A, B, D.
void Database::ReorderFields(std::string_view table, const std::vector<std::string>& order) {
  sqlite3* db = impl_->db;
  TableDef def = MainTable(db, table);
  TableDef next = def;
  next.fields.clear();
  std::vector<bool> used(def.fields.size(), false);
  for (const auto& name : order) {
    const size_t pos = FieldPosition(def, name);
    if (used[pos]) throw DbError(err::kDuplicateField, "Field named more than once.", def.name + "." + name);
    used[pos] = true;
    next.fields.push_back(def.fields[pos]);
  }
  for (size_t i = 0; i < def.fields.size(); ++i)
    if (!used[i]) next.fields.push_back(def.fields[i]);
  // The list has the same length as before, so comparing names place by place tells whether
  // anything moved. If not, the costly copy of the table is skipped.
  bool same = true;
  for (size_t i = 0; i < def.fields.size(); ++i) same = same && def.fields[i].name == next.fields[i].name;
  if (!same) detail::RebuildTableImpl(db, def, next);
}

void Database::ResizeTextField(std::string_view table, std::string_view field, int size) {
  sqlite3* db = impl_->db;
  TableDef def = MainTable(db, table);
  const size_t pos = FieldPosition(def, field);
  FieldDef& f = def.fields[pos];
  if (size < 1 || size > 255) throw DbError(err::kGeneric, "A Text field's size is 1 to 255.", def.name + "." + f.name);
  if (f.type == FieldType::Text && f.size == size) return;
  // Measured beforehand so that the caller gets kFieldTooSmall instead of a failed CHECK during
  // the copy. In a table with no rows, or with only Nulls in the field, max gives Null, which
  // counts as length 0.
  const Value longest = Scalar("SELECT max(length(" + detail::QuoteIdent(f.name) + ")) FROM " + detail::QuoteIdent(def.name));
  if (longest.LongOr(0) > size)
    throw DbError(err::kFieldTooSmall,
                  "The field is too small to accept the amount of data you attempted to add.", def.name + "." + f.name);
  TableDef next = def;
  // The field becomes Text whatever it was, so a Memo field is converted here too, provided its
  // longest value fits.
  next.fields[pos].type = FieldType::Text;
  next.fields[pos].size = size;
  detail::RebuildTableImpl(db, def, next);
}

void Database::CreateIndex(std::string_view table, const IndexDef& index) {
  sqlite3* db = impl_->db;
  TableDef def = MainTable(db, table);
  if (index.name.empty()) throw DbError(err::kGeneric, "An index needs a name.", def.name);
  if (def.Index(index.name) || (index.primary && EqualsNoCase(index.name, "PrimaryKey") && def.PrimaryKey()))
    throw DbError(err::kIndexExists, "The index already exists.", def.name + "." + index.name);
  detail::CheckFieldsExist(def, index.fields);
  IndexDef idx = index;
  // A caller cannot create a relation's index this way; those come from CreateIndexes.
  idx.foreign = false;
  if (!idx.primary) {
    detail::Exec(db, detail::CreateIndexSql(def.name, idx));
    return;
  }
  // A primary key normally belongs in CREATE TABLE, which ALTER TABLE cannot change, so the table
  // is rebuilt. PrimaryKeyInTable then decides whether the key goes into the table or becomes a
  // unique index.
  if (def.PrimaryKey()) throw DbError(err::kPrimaryKeyExists, "The table already has a primary key.", def.name);
  TableDef next = def;
  idx.unique = true;
  next.indexes.push_back(idx);
  detail::RebuildTableImpl(db, def, next);
}

void Database::DropIndex(std::string_view table, std::string_view index) {
  sqlite3* db = impl_->db;
  TableDef def = MainTable(db, table);
  const IndexDef* idx = def.Index(index);
  if (!idx) throw DbError(err::kItemNotFound, "Item not found in this collection.", def.name + "." + std::string(index));
  if (idx->foreign) throw DbError(err::kFieldInRelation, "The index belongs to a relation.", def.name + "." + idx->name);
  // A key kept as a separate unique index can be dropped like any other index. One written into
  // CREATE TABLE can be removed only by a rebuild.
  if (!idx->primary || !detail::PrimaryKeyInTable(def)) {
    detail::Exec(db, "DROP INDEX " + detail::QuoteIdent(detail::IndexSqlName(def.name, idx->name)));
    return;
  }
  TableDef next = def;
  // idx points into def.indexes, so its distance from the start gives the same position in the
  // copy.
  next.indexes.erase(next.indexes.begin() + (idx - def.indexes.data()));
  detail::RebuildTableImpl(db, def, next);
}

void Database::CreateRelation(const RelationDef& relation) {
  sqlite3* db = impl_->db;
  const TableDef foreign = MainTable(db, relation.foreignTable);
  // Called only for its exception; the definition is not needed.
  MainTable(db, relation.primaryTable);  // 3078 when missing
  if (!relation.name.empty())
    for (const auto& existing : Relations())
      if (EqualsNoCase(existing.name, relation.name))
        throw DbError(err::kObjectExists, "The relation already exists.", relation.name);
  // SQLite keeps a relation in the CREATE TABLE of the foreign table, so that is the table
  // rebuilt. The rebuild also names an unnamed relation and fails with kRelatedRecordRequired if
  // existing rows have no matching primary record.
  TableDef next = foreign;
  next.relations.push_back(relation);
  detail::RebuildTableImpl(db, foreign, next);
}

void Database::DropRelation(std::string_view name) {
  sqlite3* db = impl_->db;
  for (const auto& r : Relations())
    if (EqualsNoCase(r.name, name)) {
      const TableDef def = MainTable(db, r.foreignTable);
      TableDef next = def;
      // The index made just for this relation disappears as well, because CreateIndexes makes one
      // only for the relations that remain.
      std::erase_if(next.relations, [&](const RelationDef& o) { return EqualsNoCase(o.name, name); });
      detail::RebuildTableImpl(db, def, next);
      // Returns at once, since the rebuild has changed the set of relations that the loop was
      // started on.
      return;
    }
  throw DbError(err::kItemNotFound, "Item not found in this collection.", std::string(name));
}

void Database::RebuildTable(std::string_view table, const TableDef& newDef) {
  sqlite3* db = impl_->db;
  // The table keeps its stored name whatever name newDef has; renaming is left to RenameTable.
  detail::RebuildTableImpl(db, MainTable(db, table), newDef);
}

}  // namespace dao

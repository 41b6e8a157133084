// Table definitions read back from SQLite: tables, fields in order with declared types and
// sizes, indexes ("PrimaryKey" and named ones) and relations with their names and cascade rules.

#include <algorithm>
#include <cstdlib>
#include <map>

#include "platform/dao/internal.h"
#include "platform/dao/nocase.h"
#include "platform/dao/schema_internal.h"
#include "platform/dao/sql_tokens.h"

namespace dao {

// --- TableDef lookups -------------------------------------------------------------------------

const FieldDef* TableDef::Field(std::string_view fieldName) const {
  // The pointer returned points into `fields`, so adding or removing fields makes it invalid. A
  // missing name gives null, not an exception.
  for (const auto& f : fields)
    if (EqualsNoCase(f.name, fieldName)) return &f;
  return nullptr;
}

// Expects the name as ReadTableDef stores it, without the "Table." prefix or the "~" mark. As with
// Field, the pointer lives only as long as `indexes` stays unchanged.
const IndexDef* TableDef::Index(std::string_view indexName) const {
  for (const auto& i : indexes)
    if (EqualsNoCase(i.name, indexName)) return &i;
  return nullptr;
}

// Goes by the `primary` flag, not by the name. ReadTableDef sets that flag, and null means the
// table has no key.
const IndexDef* TableDef::PrimaryKey() const {
  for (const auto& i : indexes)
    if (i.primary) return &i;
  return nullptr;
}

namespace detail {

namespace {

// NULL and empty text both come back as an empty string, so callers can't tell them apart. The
// text is fetched before its byte count so that the count refers to the UTF-8 form.
std::string Text(sqlite3_stmt* stmt, int col) {
  const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
  return t ? std::string(t, static_cast<size_t>(sqlite3_column_bytes(stmt, col))) : std::string();
}

// Runs a query with text parameters and calls `row` for each row.
template <class F>
void Query(sqlite3* db, std::string_view sql, std::initializer_list<std::string_view> params, F&& row) {
  StmtPtr stmt(db, sql);
  // SQLite numbers bound parameters from 1, so the first entry of `params` is ?1.
  int i = 1;
  for (auto p : params)
    sqlite3_bind_text(stmt.get(), i++, p.data(), static_cast<int>(p.size()), SQLITE_TRANSIENT);
  // The statement holds a row's values only during the call to `row`, so callbacks copy what they
  // need. The loop ends on any other code, and all but SQLITE_DONE becomes an exception.
  int rc;
  while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) row(stmt.get());
  if (rc != SQLITE_DONE) ThrowSqlite(db, rc, sql);
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && EqualsNoCase(s.substr(0, prefix.size()), prefix);
}

// The declared type of a column as the old engine's field type and size.
void TypeFromDeclared(std::string_view declared, FieldDef& f) {
  // Splits the declaration at the first "(": "VARCHAR(50)" gives base "VARCHAR" and size 50.
  // Without parentheses the size stays 0. For "DECIMAL(10,2)" atoi stops at the comma and reads
  // 10, which the Double entry below then ignores.
  std::string base;
  int size = 0;
  for (size_t i = 0; i < declared.size(); ++i) {
    if (declared[i] == '(') {
      size = std::atoi(std::string(declared.substr(i + 1)).c_str());
      break;
    }
    base += declared[i];
  }
  while (!base.empty() && base.back() == ' ') base.pop_back();
  auto is = [&](std::initializer_list<std::string_view> names) {
    for (auto n : names)
      if (EqualsNoCase(base, n)) return true;
    return false;
  };
  // Must run before the table below, which also lists TEXT, VARCHAR and CHAR but maps them to
  // Memo. So "TEXT(20)" is Text of 20, while plain "TEXT" is Memo.
  if (is({"VARCHAR", "CHAR", "NVARCHAR", "NCHAR", "VARYING CHARACTER", "CHARACTER", "TEXT", "STRING"}) && size > 0) {
    f.type = FieldType::Text;
    f.size = size;
    return;
  }
  struct Kind { std::initializer_list<std::string_view> names; FieldType type; int size; };
  static const Kind kinds[] = {
      {{"TEXT", "MEMO", "LONGTEXT", "CLOB", "VARCHAR", "CHAR"}, FieldType::Memo, 0},
      {{"INTEGER", "INT", "LONG", "BIGINT", "COUNTER", "AUTOINCREMENT"}, FieldType::Long, 4},
      {{"SMALLINT", "SHORT", "INT2"}, FieldType::Integer, 2},
      {{"TINYINT", "BYTE"}, FieldType::Byte, 1},
      {{"BOOLEAN", "BOOL", "BIT", "YESNO", "LOGICAL"}, FieldType::YesNo, 1},
      {{"FLOAT", "SINGLE", "REAL4"}, FieldType::Single, 4},
      {{"DOUBLE", "REAL", "NUMERIC", "DECIMAL", "CURRENCY", "MONEY", "DOUBLE PRECISION"}, FieldType::Double, 8},
      {{"DATETIME", "DATE", "TIME", "TIMESTAMP"}, FieldType::Date, 8},
  };
  for (const auto& k : kinds)
    if (is(k.names)) {
      f.type = k.type;
      f.size = k.size;
      return;
    }
  // Anything else by SQLite's affinity rules: text-like names are Memo, the rest Double.
  const std::string folded = FoldedKey(base);
  // A column declared without a type lands here as Memo. So does "NVARCHAR" without a length,
  // which the table doesn't list. "UNSIGNED BIG INT" reaches the next branch and becomes Long.
  if (folded.find("char") != std::string::npos || folded.find("text") != std::string::npos || folded.empty()) {
    f.type = FieldType::Memo;
    f.size = 0;
  } else if (folded.find("int") != std::string::npos) {
    f.type = FieldType::Long;
    f.size = 4;
  } else {
    f.type = FieldType::Double;
    f.size = 8;
  }
}

// Turns the SQL text of a column default into a value. No default gives an empty Value, while an
// explicit NULL gives Value::Null(). `type` must be the field's final type, because dates and
// yes/no fields are read differently.
Value DefaultFromSql(std::string_view text, FieldType type, bool& isNow) {
  isNow = false;
  if (text.empty()) return {};
  const auto tokens = Tokenize(text);
  if (tokens.empty()) return {};
  // Matches anywhere in the expression, so datetime('now','localtime') counts as well. The caller
  // gets the flag and an empty value, since the moment is not known when the definition is read.
  if (text.find("'now'") != std::string_view::npos) {
    isNow = true;
    return {};
  }
  const Token& t = tokens.front();
  if (tokens.size() == 1 && t.Is("NULL")) return Value::Null();
  if (tokens.size() == 1 && t.kind == TokKind::String) {
    // A date text that DateTime::Parse can't read falls through and is kept as plain text.
    if (type == FieldType::Date)
      if (auto d = DateTime::Parse(t.text)) return Value(*d);
    return Value(t.text);
  }
  bool negative = false;
  size_t k = 0;
  // The sign is a token of its own, so "-5" arrives as two tokens and `k` moves on to the number.
  if (tokens.size() == 2 && (t.IsPunct("-") || t.IsPunct("+"))) {
    negative = t.IsPunct("-");
    k = 1;
  }
  if (tokens.size() == k + 1 && tokens[k].kind == TokKind::Number) {
    const std::string& num = tokens[k].text;
    const bool isInteger = num.find_first_of(".eE") == std::string::npos;
    // Only zero or non-zero matters here, so the sign can be ignored: 0 is false, 1 and -1 are
    // both true. This must come before the numeric returns, or the field would get a number as its
    // default.
    if (type == FieldType::YesNo) return Value(std::strtod(num.c_str(), nullptr) != 0);
    if (isInteger) {
      const long long v = std::strtoll(num.c_str(), nullptr, 0);
      return Value(negative ? -v : v);
    }
    const double v = std::strtod(num.c_str(), nullptr);
    return Value(negative ? -v : v);
  }
  if (tokens.size() == 1 && (t.Is("TRUE") || t.Is("FALSE"))) return Value(t.Is("TRUE"));
  // Any other expression is not evaluated; its SQL text is returned as it stands.
  return Value(std::string(text));
}

struct ParsedColumn {
  bool autoIncrement = false;
  bool noZeroLength = false;
};

// What ParseCreateTable finds in the SQL. Columns are keyed without regard to case, and `fks`
// keeps the order in which the references appear, whether written on a column or as a table
// constraint.
struct ParsedTable {
  std::map<std::string, ParsedColumn, LessNoCase> columns;
  struct Fk {
    std::string name;  // empty when unnamed
    std::vector<std::string> from;
    std::string parent;
    // Empty when REFERENCES names only the parent; RelationsOf then fills in the parent's primary
    // key.
    std::vector<std::string> to;
    RelationAction onUpdate = RelationAction::Restrict;
    RelationAction onDelete = RelationAction::Restrict;
  };
  std::vector<Fk> fks;
};

// Takes the first token of each comma-separated entry, so "(a, b DESC)" gives a and b. `open` must
// be the index of the opening parenthesis. Empty entries are skipped.
std::vector<std::string> IdentList(const std::vector<Token>& tokens, size_t open) {
  std::vector<std::string> names;
  for (auto [a, b] : SplitParenList(tokens, open))
    if (a < b) names.push_back(tokens[a].text);
  return names;
}

// Reads "REFERENCES parent [(cols)] [ON UPDATE|DELETE action ...]" starting at `k`.
size_t ParseReferences(const std::vector<Token>& tokens, size_t k, size_t end, ParsedTable::Fk& fk) {
  // Returns the index of the first token it did not consume, so the caller can go on with the rest
  // of the column definition.
  ++k;  // REFERENCES
  if (k < end) fk.parent = tokens[k++].text;
  if (k < end && tokens[k].IsPunct("(")) {
    fk.to = IdentList(tokens, k);
    k = MatchingParen(tokens, k) + 1;
  }
  // The trailing clauses may come in any order. The loop stops at the first word it doesn't know,
  // such as CHECK, and leaves it to the caller.
  while (k < end) {
    if (tokens[k].Is("ON") && k + 1 < end) {
      const bool update = tokens[k + 1].Is("UPDATE");
      k += 2;
      // CASCADE cascades; SET NULL, SET DEFAULT, RESTRICT and NO ACTION keep or refuse.
      RelationAction action = RelationAction::Restrict;
      if (k < end && tokens[k].Is("CASCADE")) {
        action = RelationAction::Cascade;
        k += 1;
      } else if (k < end && (tokens[k].Is("SET") || tokens[k].Is("NO"))) {
        // These actions are two words long (SET NULL, SET DEFAULT, NO ACTION), so both are
        // skipped. RESTRICT, in the branch below, is one.
        k += 2;
      } else {
        k += 1;
      }
      (update ? fk.onUpdate : fk.onDelete) = action;
    } else if (tokens[k].Is("MATCH")) {
      k += 2;
    } else if (tokens[k].Is("NOT") || tokens[k].Is("DEFERRABLE") || tokens[k].Is("INITIALLY") ||
               tokens[k].Is("DEFERRED") || tokens[k].Is("IMMEDIATE")) {
      ++k;
    } else {
      break;
    }
  }
  return k;
}

// Walks the entries of the first parenthesised list in the statement. Each entry is either a table
// constraint or a column definition. SQL with no parenthesis, or no SQL at all, gives an empty
// result.
ParsedTable ParseCreateTable(std::string_view sql) {
  ParsedTable out;
  const auto tokens = Tokenize(sql);
  size_t open = 0;
  while (open < tokens.size() && !tokens[open].IsPunct("(")) ++open;
  if (open >= tokens.size()) return out;
  for (auto [a, b] : SplitParenList(tokens, open)) {
    if (a >= b) continue;
    const Token& first = tokens[a];
    // An entry that starts with one of these keywords is a constraint; otherwise its first token
    // is a column name.
    const bool tableConstraint = first.Is("CONSTRAINT") || first.Is("PRIMARY") || first.Is("UNIQUE") ||
                                 first.Is("CHECK") || first.Is("FOREIGN");
    if (tableConstraint) {
      std::string name;
      size_t k = a;
      // Steps over "CONSTRAINT name" so that `k` stands on the keyword that says which constraint
      // it is.
      if (first.Is("CONSTRAINT") && k + 1 < b) {
        name = tokens[k + 1].text;
        k += 2;
      }
      // The tokens are FOREIGN, KEY and "(", so the column list opens at k + 2.
      if (k < b && tokens[k].Is("FOREIGN") && k + 2 < b && tokens[k + 2].IsPunct("(")) {
        ParsedTable::Fk fk;
        fk.name = name;
        fk.from = IdentList(tokens, k + 2);
        k = MatchingParen(tokens, k + 2) + 1;
        if (k < b && tokens[k].Is("REFERENCES")) {
          ParseReferences(tokens, k, b, fk);
          out.fks.push_back(std::move(fk));
        }
      }
      continue;
    }
    ParsedColumn col;
    const std::string colName = first.text;
    std::string pendingName;
    for (size_t k = a + 1; k < b; ++k) {
      const Token& t = tokens[k];
      if (t.Is("AUTOINCREMENT")) col.autoIncrement = true;
      // The name comes before the clause it belongs to, so it is held until REFERENCES uses it or
      // CHECK drops it.
      if (t.Is("CONSTRAINT") && k + 1 < b) {
        pendingName = tokens[k + 1].text;
        ++k;
        continue;
      }
      if (t.Is("CHECK") && k + 1 < b && tokens[k + 1].IsPunct("(")) {
        // Counting from the outer "(" at k + 1, the tokens are length, "(", col, ")", ">", 0 and
        // the outer ")". That puts the closing parenthesis at k + 8, hence the difference of 7.
        const size_t close = MatchingParen(tokens, k + 1);
        // CHECK(length(col) > 0): the field allows no zero-length text.
        if (close - (k + 1) == 7 && tokens[k + 2].Is("length") && tokens[k + 5].IsPunct(")") &&
            tokens[k + 6].IsPunct(">") && tokens[k + 7].text == "0")
          col.noZeroLength = true;
        // Jumps to the closing parenthesis so that words inside the condition are not taken for
        // column clauses.
        k = close;
        pendingName.clear();
        continue;
      }
      if (t.Is("REFERENCES")) {
        ParsedTable::Fk fk;
        fk.name = pendingName;
        fk.from = {colName};
        // ParseReferences returns the next unread token and the loop adds one, so step back by one
        // to avoid skipping it.
        k = ParseReferences(tokens, k, b, fk) - 1;
        out.fks.push_back(std::move(fk));
        pendingName.clear();
      }
    }
    out.columns[colName] = col;
  }
  return out;
}

// The result is pasted into SQL, because a table name can't be a bound parameter; this is why the
// schema name is quoted.
std::string SchemaTable(std::string_view schema) {
  return EqualsNoCase(schema, "temp") ? "sqlite_temp_master" : QuoteIdent(schema) + ".sqlite_master";
}

std::string TableSql(sqlite3* db, std::string_view schema, std::string_view table) {
  std::string sql;
  Query(db, "SELECT sql FROM " + SchemaTable(schema) + " WHERE name = ?1 COLLATE NOCASE AND type IN ('table','view')",
        {table}, [&](sqlite3_stmt* s) { sql = Text(s, 0); });
  return sql;
}

// `pk` is the column's position in the key, counted from 1, and 0 for columns outside it. For
// columns a, b with PRIMARY KEY (b, a), a has 2 and b has 1, so sorting gives b, a.
std::vector<std::string> PrimaryKeyColumns(sqlite3* db, std::string_view schema, std::string_view table) {
  std::vector<std::pair<int, std::string>> pk;
  Query(db, "SELECT pk, name FROM pragma_table_info(?1, ?2) WHERE pk > 0", {table, schema},
        [&](sqlite3_stmt* s) { pk.emplace_back(sqlite3_column_int(s, 0), Text(s, 1)); });
  std::sort(pk.begin(), pk.end());
  std::vector<std::string> names;
  for (auto& p : pk) names.push_back(std::move(p.second));
  return names;
}

// Order is ignored and names are compared without case. Equal sizes plus a one-way check are
// enough as long as neither list repeats a name.
bool SameSet(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  if (a.size() != b.size()) return false;
  for (const auto& x : a)
    if (std::none_of(b.begin(), b.end(), [&](const std::string& y) { return EqualsNoCase(x, y); })) return false;
  return true;
}

// Builds a relation for each parsed foreign key. `self` supplies the indexes used to detect
// one-to-one relations, so its `indexes` must be filled beforehand; with null that test is
// skipped.
std::vector<RelationDef> RelationsOf(sqlite3* db, std::string_view schema, const std::string& table,
                                     const ParsedTable& parsed, const TableDef* self) {
  std::vector<RelationDef> out;
  std::map<std::string, int, LessNoCase> unnamedCount;
  for (const auto& fk : parsed.fks) {
    RelationDef r;
    const bool selfRef = EqualsNoCase(fk.parent, table);
    // The SQL may spell the parent in another case than the table itself, so the stored spelling
    // is looked up. If no such table exists, the declared name is kept.
    r.primaryTable = selfRef ? table : FindTableIn(db, schema, fk.parent).value_or(fk.parent);
    r.foreignTable = table;
    r.foreignFields = fk.from;
    r.primaryFields = fk.to.empty() ? PrimaryKeyColumns(db, schema, r.primaryTable) : fk.to;
    r.onUpdate = fk.onUpdate;
    r.onDelete = fk.onDelete;
    if (!fk.name.empty()) {
      r.name = fk.name;
    } else {
      // Unnamed relations are counted per parent. Three from Orders to Customers become
      // "CustomersOrders", "CustomersOrders1" and "CustomersOrders2".
      const int n = unnamedCount[r.primaryTable]++;
      r.name = r.primaryTable + table + (n ? std::to_string(n) : std::string());
    }
    // A unique index over exactly the foreign fields lets each parent row have at most one child.
    // Indexes marked `foreign` are left out of the test.
    if (self)
      for (const auto& idx : self->indexes)
        if ((idx.unique || idx.primary) && !idx.foreign && SameSet(idx.fields, r.foreignFields)) r.oneToOne = true;
    out.push_back(std::move(r));
  }
  return out;
}

}  // namespace

void Exec(sqlite3* db, std::string_view sql) {
  // sqlite3_exec needs zero-terminated text, which a string_view does not guarantee.
  std::string text(sql);
  char* msg = nullptr;
  const int rc = sqlite3_exec(db, text.c_str(), nullptr, nullptr, &msg);
  // Freed before the throw so the message can't leak; sqlite3_free accepts null when there was no
  // error.
  sqlite3_free(msg);
  if (rc != SQLITE_OK) ThrowSqlite(db, rc, sql);
}

// Index names are shared by a whole schema in SQLite, so the table name goes in front:
// "Orders.ByDate". ReadTableDef strips the same prefix again, so the two must change together.
std::string IndexSqlName(std::string_view table, std::string_view local) {
  return std::string(table) + "." + std::string(local);
}

// The "~" after the dot is how ReadTableDef recognises a relation's index and sets `foreign`.
std::string RelationIndexSqlName(std::string_view table, std::string_view relation) {
  return std::string(table) + ".~" + std::string(relation);
}

// Returns the name as stored, whatever case was asked for. Views are not matched.
std::optional<std::string> FindTableIn(sqlite3* db, std::string_view schema, std::string_view name) {
  std::optional<std::string> found;
  Query(db, "SELECT name FROM " + SchemaTable(schema) + " WHERE type = 'table' AND name = ?1 COLLATE NOCASE", {name},
        [&](sqlite3_stmt* s) { found = Text(s, 0); });
  return found;
}

// Looks for temp tables and views first, then for tables in main. Only the first row is kept, so a
// temp object hides a main table of the same name. Views in main are not found.
std::optional<FoundTable> ResolveTable(sqlite3* db, std::string_view name) {
  std::optional<FoundTable> found;
  Query(db,
        "SELECT 'temp', name, type = 'view' FROM sqlite_temp_master WHERE type IN ('table','view') AND name = ?1 "
        "COLLATE NOCASE UNION ALL SELECT 'main', name, 0 FROM main.sqlite_master WHERE type = 'table' AND name = ?1 "
        "COLLATE NOCASE",
        {name}, [&](sqlite3_stmt* s) {
          if (!found) found = FoundTable{Text(s, 0), Text(s, 1), sqlite3_column_int(s, 2) != 0};
        });
  // SQLite's own tables are treated as if they did not exist.
  if (found && StartsWithNoCase(found->name, "sqlite_")) return std::nullopt;
  return found;
}

// Returns the schema and table behind a temp view. FROM must be followed by exactly schema, dot
// and table at the end of the SQL, so a view with a WHERE clause or a join gives nullopt.
std::optional<std::pair<std::string, std::string>> LinkedViewTarget(sqlite3* db, std::string_view view) {
  std::string sql;
  Query(db, "SELECT sql FROM sqlite_temp_master WHERE type = 'view' AND name = ?1 COLLATE NOCASE", {view},
        [&](sqlite3_stmt* s) { sql = Text(s, 0); });
  const auto tokens = Tokenize(sql);
  // CREATE TEMP VIEW "local" AS SELECT * FROM "schema"."remote"
  for (size_t k = 0; k + 3 < tokens.size(); ++k)
    if (tokens[k].Is("FROM") && tokens[k + 2].IsPunct(".") && k + 4 == tokens.size())
      return std::make_pair(tokens[k + 1].text, tokens[k + 3].text);
  return std::nullopt;
}

TableDef ReadTableDef(sqlite3* db, std::string_view schema, std::string_view table) {
  const auto actual = FindTableIn(db, schema, table);
  if (!actual) throw DbError(err::kTableNotFound, "The table does not exist.", std::string(table));
  TableDef def;
  def.name = *actual;
  const ParsedTable parsed = ParseCreateTable(TableSql(db, schema, def.name));

  std::vector<std::pair<int, std::string>> pk;
  Query(db, "SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info(?1, ?2) ORDER BY cid",
        {def.name, schema}, [&](sqlite3_stmt* s) {
          FieldDef f;
          f.name = Text(s, 0);
          TypeFromDeclared(Text(s, 1), f);
          f.required = sqlite3_column_int(s, 2) != 0;
          if (sqlite3_column_int(s, 4) > 0) pk.emplace_back(sqlite3_column_int(s, 4), f.name);
          auto it = parsed.columns.find(f.name);
          if (it != parsed.columns.end()) {
            // Replaces the type derived from the declaration, and has to happen before the default
            // is read, since DefaultFromSql depends on the type.
            if (it->second.autoIncrement) {
              f.type = FieldType::AutoNumber;
              f.size = 4;
            }
            f.allowZeroLength = !it->second.noZeroLength;
          }
          f.defaultValue = DefaultFromSql(Text(s, 3), f.type, f.defaultNow);
          def.fields.push_back(std::move(f));
        });

  // Indexes: the named ones first, as stored; the primary key is "PrimaryKey" unless a unique
  // index of that name stands for it (an AutoNumber table keyed on other fields).
  struct Raw { std::string sqlName; bool unique; std::string origin; };
  std::vector<Raw> raw;
  Query(db, "SELECT name, \"unique\", origin FROM pragma_index_list(?1, ?2) ORDER BY seq DESC", {def.name, schema},
        [&](sqlite3_stmt* s) { raw.push_back({Text(s, 0), sqlite3_column_int(s, 1) != 0, Text(s, 2)}); });
  const std::string prefix = def.name + ".";
  bool namedPrimary = false;
  for (const auto& r : raw) {
    // The index SQLite makes for the primary key is skipped, as the key is added below from the
    // `pk` positions. That also covers an INTEGER PRIMARY KEY, which has no index of its own.
    if (r.origin == "pk") continue;
    IndexDef idx;
    idx.unique = r.unique;
    // Must be tested before the plain prefix, which would match too. With the prefix "Orders.",
    // "Orders.~CustomersOrders" becomes "CustomersOrders" and "Orders.ByDate" becomes "ByDate".
    if (StartsWithNoCase(r.sqlName, prefix + "~")) {
      idx.name = r.sqlName.substr(prefix.size() + 1);
      idx.foreign = true;
    } else if (StartsWithNoCase(r.sqlName, prefix)) {
      idx.name = r.sqlName.substr(prefix.size());
    } else {
      // Indexes without the prefix, such as those SQLite creates for UNIQUE constraints, keep
      // their full name.
      idx.name = r.sqlName;
    }
    Query(db, "SELECT name FROM pragma_index_info(?1, ?2) ORDER BY seqno", {r.sqlName, schema},
          [&](sqlite3_stmt* s) { idx.fields.push_back(Text(s, 0)); });
    if (EqualsNoCase(idx.name, "PrimaryKey") && idx.unique && !idx.foreign) {
      idx.primary = true;
      namedPrimary = true;
    }
    def.indexes.push_back(std::move(idx));
  }
  // Only one index may be marked primary, so the table's own key is added only if no named index
  // has taken that role. It is sorted into key order and placed at the front.
  if (!namedPrimary && !pk.empty()) {
    std::sort(pk.begin(), pk.end());
    IndexDef idx;
    idx.name = "PrimaryKey";
    idx.primary = idx.unique = true;
    for (auto& p : pk) idx.fields.push_back(p.second);
    def.indexes.insert(def.indexes.begin(), std::move(idx));
  }
  // Comes last because the one-to-one test reads the finished `def.indexes`.
  def.relations = RelationsOf(db, schema, def.name, parsed, &def);
  return def;
}

// Handles three cases: a table is read directly, a linked view takes the definition of its target,
// and any other view gets just field names and types.
TableDef ReadAnyTableDef(sqlite3* db, std::string_view table) {
  const auto ref = ResolveTable(db, table);
  if (!ref) throw DbError(err::kTableNotFound, "The table does not exist.", std::string(table));
  if (!ref->isView) return ReadTableDef(db, ref->schema, ref->name);
  if (auto target = LinkedViewTarget(db, ref->name)) {
    TableDef def = ReadTableDef(db, target->first, target->second);
    // Only the definition's name becomes the local one; its relations still carry the remote
    // table's name.
    def.name = ref->name;
    return def;
  }
  TableDef def;
  def.name = ref->name;
  Query(db, "SELECT name, type FROM pragma_table_info(?1, 'temp') ORDER BY cid", {ref->name}, [&](sqlite3_stmt* s) {
    FieldDef f;
    f.name = Text(s, 0);
    TypeFromDeclared(Text(s, 1), f);
    def.fields.push_back(std::move(f));
  });
  return def;
}

// The text search merely narrows down the tables, so a false match costs a read and adds no
// relations. Each candidate is read in full because the one-to-one flag needs its indexes.
std::vector<RelationDef> ReadAllRelations(sqlite3* db, std::string_view schema) {
  std::vector<std::string> tables;
  Query(db, "SELECT name FROM " + SchemaTable(schema) + " WHERE type = 'table' AND instr(upper(sql), 'REFERENCES') > 0", {},
        [&](sqlite3_stmt* s) { tables.push_back(Text(s, 0)); });
  std::vector<RelationDef> out;
  for (const auto& t : tables) {
    if (StartsWithNoCase(t, "sqlite_")) continue;
    const TableDef def = ReadTableDef(db, schema, t);
    out.insert(out.end(), def.relations.begin(), def.relations.end());
  }
  return out;
}

}  // namespace detail

// --- Database: table definitions ---------------------------------------------------------------

std::vector<std::string> Database::TableNames() const {
  std::vector<std::string> names;
  detail::Query(impl_->db,
                "SELECT name FROM main.sqlite_master WHERE type = 'table' UNION ALL "
                "SELECT name FROM sqlite_temp_master WHERE type IN ('table','view')",
                {}, [&](sqlite3_stmt* s) {
                  std::string n = detail::Text(s, 0);
                  if (!detail::StartsWithNoCase(n, "sqlite_") && !detail::StartsWithNoCase(n, "zsys"))
                    names.push_back(std::move(n));
                });
  // The query sets no order, so the names are sorted here, without regard to case.
  std::sort(names.begin(), names.end(), LessNoCase{});
  return names;
}

bool Database::TableExists(std::string_view table) const {
  // Hides "zsys" tables, as TableNames does. FieldExists and GetTableDef do not apply this filter.
  return !detail::StartsWithNoCase(table, "zsys") && detail::ResolveTable(impl_->db, table).has_value();
}

// True for any temp view, whether or not LinkedViewTarget could trace it to a table.
bool Database::IsLinkedView(std::string_view table) const {
  const auto ref = detail::ResolveTable(impl_->db, table);
  return ref && ref->isView;
}

bool Database::FieldExists(std::string_view table, std::string_view field) const {
  const auto ref = detail::ResolveTable(impl_->db, table);
  if (!ref) return false;
  bool found = false;
  detail::Query(impl_->db, "SELECT 1 FROM pragma_table_info(?1, ?2) WHERE name = ?3 COLLATE NOCASE",
                {ref->name, ref->schema, field}, [&](sqlite3_stmt*) { found = true; });
  return found;
}

TableDef Database::GetTableDef(std::string_view table) const { return detail::ReadAnyTableDef(impl_->db, table); }

// Gives the size set by TypeFromDeclared: 50 for "VARCHAR(50)", 0 for a Memo. Throws for an
// unknown table as well as an unknown field, and reads the full definition on each call.
int Database::FieldSize(std::string_view table, std::string_view field) const {
  const TableDef def = GetTableDef(table);
  const FieldDef* f = def.Field(field);
  if (!f) throw DbError(err::kItemNotFound, "Item not found in this collection.", std::string(table) + "." + std::string(field));
  return f->size;
}

// Covers the main schema only; relations of temp tables and of tables behind linked views are not
// included.
std::vector<RelationDef> Database::Relations() const { return detail::ReadAllRelations(impl_->db, "main"); }

}  // namespace dao

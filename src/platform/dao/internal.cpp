/*
 * Translates SQLite failures into the layer's error numbers and carries Values into and out of
 * prepared statements. A failure passes its result code, message and SQL text to one mapping
 * function, which goes by the code first, then by the fixed wording of the message, and for
 * foreign keys by the statement itself. That last step may query the same connection, so code and
 * message are captured before it. Binding and reading mirror each other: booleans travel as 0 or 1
 * and dates as ISO text, and the declared column type turns them back.
 */
#include "platform/dao/internal.h"

#include <cstring>

#include "platform/dao/nocase.h"
#include "platform/dao/schema_internal.h"
#include "platform/dao/sql_tokens.h"

namespace dao::detail {

namespace {

// False when either list is empty, so a statement whose set fields were not recognised matches no
// relation.
bool HasAny(const std::vector<std::string>& fields, const std::vector<std::string>& names) {
  for (const auto& f : fields)
    for (const auto& n : names)
      if (EqualsNoCase(f, n)) return true;
  return false;
}

// SQLite reports every foreign-key failure alike; the old engine tells a missing related record
// (3201: a row added or changed points nowhere) from existing related records (3200: a row
// deleted or a key changed that others point at). The statement decides.
int ForeignKeyNumber(sqlite3* db, std::string_view sql) {
  // k walks to the statement's verb, past a leading WITH clause. Text without a verb, or with
  // another verb than DELETE or UPDATE, gives 3201; only an UPDATE needs the closer look below.
  const auto t = Tokenize(sql);
  size_t k = 0;
  if (!t.empty() && t[0].Is("WITH"))
    while (k < t.size() && !(t[k].Is("INSERT") || t[k].Is("REPLACE") || t[k].Is("UPDATE") || t[k].Is("DELETE"))) ++k;
  if (k >= t.size()) return err::kRelatedRecordRequired;
  if (t[k].Is("DELETE")) return err::kRelatedRecordsExist;
  if (!t[k].Is("UPDATE")) return err::kRelatedRecordRequired;
  try {
    ++k;
    // Passes over OR and its conflict word, so that in "UPDATE OR IGNORE t" k lands on t.
    if (k < t.size() && t[k].Is("OR")) k += 2;
    if (k + 2 < t.size() && t[k + 1].IsPunct(".")) k += 2;  // schema.table
    if (k >= t.size()) return err::kRelatedRecordRequired;
    const std::string table = t[k].text;
    // The fields the statement sets: "name =" after SET or a comma, outside parentheses.
    std::vector<std::string> set;
    // In "SET a = f(b, c = 1), d = 2" this collects a and d: c stands at depth 1 and is passed
    // over.
    int depth = 0;
    bool inSet = false;
    for (size_t i = k + 1; i < t.size(); ++i) {
      if (t[i].IsPunct("(")) ++depth;
      else if (t[i].IsPunct(")")) --depth;
      else if (depth == 0 && (t[i].Is("WHERE") || t[i].Is("FROM") || t[i].Is("RETURNING"))) break;
      else if (depth == 0 && t[i].Is("SET")) inSet = true;
      else if (inSet && depth == 0 && t[i].kind == TokKind::Ident && i + 1 < t.size() && t[i + 1].IsPunct("=") &&
               (t[i - 1].Is("SET") || t[i - 1].IsPunct(",")))
        set.push_back(t[i].text);
    }
    const auto ref = ResolveTable(db, table);
    if (!ref || ref->isView) return err::kRelatedRecordRequired;
    const TableDef def = ReadTableDef(db, ref->schema, ref->name);
    // Setting a field listed in one of the table's own relations means the row may now point
    // nowhere (3201). Otherwise the change must have hit a key that others point at (3200). An
    // UPDATE that sets both kinds of field reports 3201.
    bool child = false;
    for (const auto& r : def.relations) child = child || HasAny(r.foreignFields, set);
    if (child) return err::kRelatedRecordRequired;
    return err::kRelatedRecordsExist;
  } catch (...) {
    // Reading the schema can itself fail. That error must not replace the one being reported, so
    // 3201 stands in.
    return err::kRelatedRecordRequired;
  }
}

bool IsCreate(std::string_view sql) {
  const auto t = Tokenize(sql);
  return !t.empty() && t[0].Is("CREATE");
}

// SQLite's messages hold names and tokens of the statement, which may be user text; so a message
// is read only by the fixed parts of SQLite's own wording (its start, or its end where nothing
// but that wording can end the message), never searched.
int MapError(sqlite3* db, int rc, int extended, std::string_view msg, std::string_view sql) {
  auto startsWith = [&](std::string_view head) { return msg.starts_with(head); };
  auto endsWith = [&](std::string_view tail) { return msg.ends_with(tail); };
  // The low byte is the primary code: SQLITE_CONSTRAINT_UNIQUE is 2067, and 2067 & 0xff is 19,
  // SQLITE_CONSTRAINT. The extended code then tells the constraints apart.
  switch (rc & 0xff) {
    case SQLITE_CONSTRAINT:
      switch (extended) {
        case SQLITE_CONSTRAINT_PRIMARYKEY:
        case SQLITE_CONSTRAINT_ROWID:
        case SQLITE_CONSTRAINT_UNIQUE: return err::kDuplicateKey;
        case SQLITE_CONSTRAINT_NOTNULL: return err::kRequiredFieldNull;
        case SQLITE_CONSTRAINT_FOREIGNKEY:
          return sql.empty() || !db ? err::kRelatedRecordRequired : ForeignKeyNumber(db, sql);
        case SQLITE_CONSTRAINT_CHECK: {
          // Our declarations: CHECK(length(col) <= n) and CHECK(length(col) > 0).
          if (!startsWith("CHECK constraint failed: length(")) return err::kValidationRule;
          if (endsWith(") > 0")) return err::kZeroLengthString;
          // In "CHECK constraint failed: length(Name) <= 40" the last ") <= " is found and the 5
          // characters of it skipped, leaving "40". Only digits may follow up to the end; a longer
          // expression counts as a general validation rule.
          const size_t limit = msg.rfind(") <= ");
          const bool sized = limit != std::string_view::npos && limit + 5 < msg.size() &&
                             msg.find_first_not_of("0123456789", limit + 5) == std::string_view::npos;
          return sized ? err::kFieldTooSmall : err::kValidationRule;
        }
        default: return err::kValidationRule;
      }
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return err::kFileLocked;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: return err::kNotADatabase;
    case SQLITE_CANTOPEN: return err::kFileNotFound;
    case SQLITE_MISMATCH: return err::kTypeMismatch;
    case SQLITE_READONLY: return err::kNotUpdatable;
    case SQLITE_FULL: return err::kDiskFull;
    case SQLITE_IOERR: return err::kDiskError;
    case SQLITE_ERROR:
      // Comes before the wording tests, because errors raised by the layer's own SQL functions
      // arrive under this same general code with their own text.
      if (const int number = FunctionErrorNumber(msg)) return number;
      if (startsWith("no such table: ")) return err::kTableNotFound;
      if (startsWith("no such column: ")) return err::kItemNotFound;
      if (IsCreate(sql) && endsWith(" already exists")) {
        if (startsWith("index ")) return err::kIndexExists;
        if (startsWith("table ") || startsWith("view ") || startsWith("trigger ")) return err::kTableExists;
      }
      if ((startsWith("near \"") && endsWith("\": syntax error")) || msg == "incomplete input" ||
          startsWith("unrecognized token: "))
        return err::kSyntaxError;
      if (startsWith("foreign key mismatch - ")) return err::kNoUniqueIndex;
      // SQLite's limits on expression depth, compound SELECT terms and bound variables.
      if (startsWith("Expression tree is too large") || msg == "too many terms in compound SELECT" ||
          msg == "too many SQL variables")
        return err::kQueryTooComplex;
      return err::kGeneric;
    case SQLITE_TOOBIG: return err::kQueryTooComplex;
    default: return err::kGeneric;
  }
}

}  // namespace

// Without the statement, a foreign-key failure gives 3201 and an "already exists" message gives
// the generic number.
int MapSqliteError(sqlite3* db, int rc) { return MapSqliteError(db, rc, {}); }

int MapSqliteError(sqlite3* db, int rc, std::string_view sql) {
  const int extended = db ? sqlite3_extended_errcode(db) : rc;
  // Copied, because the mapping may run queries on this connection that replace its message.
  // Without a connection, SQLite's standard text for the code is used.
  const std::string msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  return MapError(db, rc, extended, msg, sql);
}

void ThrowSqlite(sqlite3* db, int rc, std::string_view context) {
  // The message and code first: finding the number may run queries of its own.
  const int extended = db ? sqlite3_extended_errcode(db) : rc;
  const std::string msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  throw DbError(MapError(db, rc, extended, msg, context), msg.empty() ? "database error" : msg, std::string(context));
}

// Only the first statement of the text is prepared. Empty text is no error for SQLite: it leaves a
// null statement, which operator bool reports as false.
StmtPtr::StmtPtr(sqlite3* db, std::string_view sql) {
  const int rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr);
  if (rc != SQLITE_OK) ThrowSqlite(db, rc, sql);
}

void BindValueInPlace(sqlite3_stmt* stmt, int index, const Value& value) {
  if (const std::string* text = ValueAccess::Text(value)) {
    sqlite3_bind_text(stmt, index, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
    return;
  }
  // Values other than text take the ordinary path, dates included: their ISO text is built on the
  // spot and has to be copied.
  BindValue(stmt, index, value);
}

void BindValue(sqlite3_stmt* stmt, int index, const Value& value) {
  switch (value.Type()) {
    case ValueType::Empty:
    case ValueType::Null: sqlite3_bind_null(stmt, index); break;
    case ValueType::Bool: sqlite3_bind_int(stmt, index, value.ToBool() ? 1 : 0); break;
    case ValueType::Integer: sqlite3_bind_int64(stmt, index, value.ToLong()); break;
    case ValueType::Double: sqlite3_bind_double(stmt, index, value.ToDouble()); break;
    case ValueType::Text: {
      const std::string& text = *ValueAccess::Text(value);
      sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
      break;
    }
    case ValueType::Date: {
      const std::string text = value.ToDate().ToIso();
      // The text is a local that ends with this block, so SQLite must take its own copy.
      sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
      break;
    }
  }
}

void BindParams(sqlite3_stmt* stmt, const std::vector<Value>& params, int first) {
  const int count = sqlite3_bind_parameter_count(stmt);
  // With 4 parameters and first = 3, a list of three values binds numbers 3 and 4 and drops the
  // third.
  for (size_t i = 0; i < params.size() && first + static_cast<int>(i) <= count; ++i)
    BindValue(stmt, first + static_cast<int>(i), params[i]);
}

Value ColumnValue(sqlite3_stmt* stmt, int index) {
  const char* declared = sqlite3_column_decltype(stmt, index);
  switch (sqlite3_column_type(stmt, index)) {
    case SQLITE_NULL: return Value::Null();
    case SQLITE_INTEGER:
      // SQLite gives a declared type only for a plain table column. For an expression it is null,
      // so a computed 0 or 1 stays an integer.
      if (declared && sqlite3_stricmp(declared, "BOOLEAN") == 0) return Value(sqlite3_column_int64(stmt, index) != 0);
      return Value(static_cast<long long>(sqlite3_column_int64(stmt, index)));
    case SQLITE_FLOAT: return Value(sqlite3_column_double(stmt, index));
    default: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, index));
      std::string s(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(stmt, index)));
      if (declared && sqlite3_stricmp(declared, "DATETIME") == 0)
        if (auto d = DateTime::Parse(s)) return Value(*d);
      return Value(std::move(s));
    }
  }
}

}  // namespace dao::detail

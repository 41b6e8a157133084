#include "platform/dao/internal.h"

#include <cstring>

namespace dao::detail {

namespace {

bool Contains(const char* haystack, const char* needle) { return haystack && std::strstr(haystack, needle); }

}  // namespace

int MapSqliteError(sqlite3* db, int rc) {
  const int extended = db ? sqlite3_extended_errcode(db) : rc;
  const char* msg = db ? sqlite3_errmsg(db) : "";
  switch (rc & 0xff) {
    case SQLITE_CONSTRAINT:
      switch (extended) {
        case SQLITE_CONSTRAINT_PRIMARYKEY:
        case SQLITE_CONSTRAINT_UNIQUE: return err::kDuplicateKey;
        case SQLITE_CONSTRAINT_NOTNULL: return err::kRequiredFieldNull;
        case SQLITE_CONSTRAINT_FOREIGNKEY:
          // A delete that a restricting relation refuses versus a missing parent row.
          return Contains(msg, "delete") ? err::kRelatedRecordsExist : err::kRelatedRecordRequired;
        case SQLITE_CONSTRAINT_CHECK:
          return Contains(msg, "length") || Contains(msg, "len_") ? err::kFieldTooSmall : err::kValidationRule;
        default: return err::kValidationRule;
      }
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return err::kFileLocked;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: return err::kNotADatabase;
    case SQLITE_CANTOPEN: return err::kFileNotFound;
    case SQLITE_MISMATCH: return err::kTypeMismatch;
    case SQLITE_ERROR:
      if (Contains(msg, "no such table")) return err::kTableNotFound;
      if (Contains(msg, "no such column")) return err::kItemNotFound;
      if (Contains(msg, "already exists")) return Contains(msg, "index") ? err::kIndexExists : err::kTableExists;
      if (Contains(msg, "syntax error")) return err::kSyntaxError;
      return err::kGeneric;
    default: return err::kGeneric;
  }
}

void ThrowSqlite(sqlite3* db, int rc, std::string_view context) {
  const char* msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  throw DbError(MapSqliteError(db, rc), msg ? msg : "database error", std::string(context));
}

StmtPtr::StmtPtr(sqlite3* db, std::string_view sql) {
  const int rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr);
  if (rc != SQLITE_OK) ThrowSqlite(db, rc, sql);
}

void BindValue(sqlite3_stmt* stmt, int index, const Value& value) {
  switch (value.Type()) {
    case ValueType::Empty:
    case ValueType::Null: sqlite3_bind_null(stmt, index); break;
    case ValueType::Bool: sqlite3_bind_int(stmt, index, value.ToBool() ? 1 : 0); break;
    case ValueType::Integer: sqlite3_bind_int64(stmt, index, value.ToLong()); break;
    case ValueType::Double: sqlite3_bind_double(stmt, index, value.ToDouble()); break;
    case ValueType::Text: {
      const std::string text = value.ToText();
      sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
      break;
    }
    case ValueType::Date: {
      const std::string text = value.ToDate().ToIso();
      sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
      break;
    }
  }
}

Value ColumnValue(sqlite3_stmt* stmt, int index) {
  const char* declared = sqlite3_column_decltype(stmt, index);
  switch (sqlite3_column_type(stmt, index)) {
    case SQLITE_NULL: return Value::Null();
    case SQLITE_INTEGER:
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

std::string QuoteIdent(std::string_view name) {
  std::string out = "\"";
  for (char c : name) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

}  // namespace dao::detail

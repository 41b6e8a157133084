// Attached databases (the technology library): the file under a schema name, read-only or
// read-write, and temporary views that give its tables local names.

#include <filesystem>

#include "platform/dao/internal.h"
#include "platform/dao/nocase.h"
#include "platform/dao/schema_internal.h"

namespace dao {

namespace {

bool IsAttached(sqlite3* db, std::string_view schema) {
  detail::StmtPtr stmt(db, "SELECT 1 FROM pragma_database_list WHERE name = ?1 COLLATE NOCASE");
  sqlite3_bind_text(stmt.get(), 1, schema.data(), static_cast<int>(schema.size()), SQLITE_TRANSIENT);
  return sqlite3_step(stmt.get()) == SQLITE_ROW;
}

// A file: URI of an absolute path, with the characters that URIs give a meaning escaped.
std::string FileUri(const std::string& path, bool readOnly) {
  const std::string abs = std::filesystem::absolute(path).string();
  std::string uri = "file:";
  for (unsigned char c : abs) {
    if (c == '%' || c == '?' || c == '#' || c <= ' ' || c >= 0x7f) {
      static const char* hex = "0123456789ABCDEF";
      uri += '%';
      uri += hex[c >> 4];
      uri += hex[c & 15];
    } else {
      uri += static_cast<char>(c);
    }
  }
  return uri + (readOnly ? "?mode=ro" : "?mode=rw");
}

void DetachRaw(sqlite3* db, std::string_view schema) {
  detail::Exec(db, "DETACH DATABASE " + detail::QuoteIdent(schema));
}

void DropHold(detail::ConnectionHolds& holds, std::string_view schema) {
  std::erase_if(holds.attached, [&](const auto& hold) { return EqualsNoCase(hold.first, schema); });
}

}  // namespace

void Database::Attach(std::string_view schema, const std::string& path, bool readOnly) {
  sqlite3* db = impl_->db;
  if (schema.empty() || EqualsNoCase(schema, "main") || EqualsNoCase(schema, "temp"))
    throw DbError(err::kGeneric, "Invalid name for an attached database.", std::string(schema));
  if (impl_->transactionDepth > 0)
    throw DbError(err::kGeneric, "A database cannot be attached or detached inside a transaction.", path);
  detail::CheckHeader(path);  // 3024 missing, 3343 not ours
  // Attaching under a name in use re-points it: the linked views keep their text and read the
  // new file.
  if (IsAttached(db, schema)) {
    DetachRaw(db, schema);
    DropHold(*impl_->holds, schema);
  }
  detail::StmtPtr attach(db, "ATTACH DATABASE ?1 AS " + detail::QuoteIdent(schema));
  const std::string uri = FileUri(path, readOnly);
  sqlite3_bind_text(attach.get(), 1, uri.c_str(), -1, SQLITE_TRANSIENT);
  int rc = sqlite3_step(attach.get());
  if (rc != SQLITE_DONE) detail::ThrowSqlite(db, rc, path);
  try {
    // SQLite does not hold the library: our exclusive locking mode would otherwise extend to it.
    detail::Exec(db, "PRAGMA " + detail::QuoteIdent(schema) + ".locking_mode=NORMAL");
    rc = sqlite3_exec(db, ("SELECT count(*) FROM " + detail::QuoteIdent(schema) + ".sqlite_master").c_str(), nullptr,
                      nullptr, nullptr);
    if (rc != SQLITE_OK) {
      const int code = (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED ? err::kFileInUse : err::kNotADatabase;
      throw DbError(code, code == err::kFileInUse ? "The file is already in use." : "Unrecognized database format.", path);
    }
    // Yet it must not be compacted or opened exclusively while attached: it is held shared.
    detail::FileHold hold;
    if (!hold.Take(path, detail::FileHold::Kind::Shared))
      throw DbError(err::kFileInUse, "The file is already in use.", path);
    impl_->holds->attached.emplace_back(std::string(schema), std::move(hold));
  } catch (...) {
    sqlite3_exec(db, ("DETACH DATABASE " + detail::QuoteIdent(schema)).c_str(), nullptr, nullptr, nullptr);
    throw;
  }
}

void Database::Detach(std::string_view schema) {
  sqlite3* db = impl_->db;
  if (!IsAttached(db, schema) || EqualsNoCase(schema, "main") || EqualsNoCase(schema, "temp"))
    throw DbError(err::kItemNotFound, "The database is not attached.", std::string(schema));
  if (impl_->transactionDepth > 0)
    throw DbError(err::kGeneric, "A database cannot be attached or detached inside a transaction.", std::string(schema));
  // The linked views of the schema go with it.
  std::vector<std::string> views;
  {
    detail::StmtPtr stmt(db, "SELECT name FROM sqlite_temp_master WHERE type = 'view'");
    while (sqlite3_step(stmt.get()) == SQLITE_ROW)
      views.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0)));
  }
  for (const auto& v : views)
    if (auto target = detail::LinkedViewTarget(db, v); target && EqualsNoCase(target->first, schema))
      detail::Exec(db, "DROP VIEW temp." + detail::QuoteIdent(v));
  DetachRaw(db, schema);
  DropHold(*impl_->holds, schema);
}

void Database::CreateLinkedView(std::string_view localName, std::string_view schema, std::string_view remoteTable) {
  sqlite3* db = impl_->db;
  if (!IsAttached(db, schema)) throw DbError(err::kItemNotFound, "The database is not attached.", std::string(schema));
  const auto remote = detail::FindTableIn(db, schema, remoteTable);
  if (!remote) throw DbError(err::kTableNotFound, "The table does not exist.", std::string(schema) + "." + std::string(remoteTable));
  if (auto existing = detail::ResolveTable(db, localName)) {
    if (!existing->isView) throw DbError(err::kTableExists, "The table already exists.", std::string(localName));
    detail::Exec(db, "DROP VIEW temp." + detail::QuoteIdent(existing->name));
  }
  detail::Exec(db, "CREATE TEMP VIEW " + detail::QuoteIdent(localName) + " AS SELECT * FROM " + detail::QuoteIdent(schema) +
                       "." + detail::QuoteIdent(*remote));
}

}  // namespace dao

#pragma once
// The attached library tables: each row of zsysLinkedTables (LocalName, RemoteName, Connect
// ";DATABASE=<path>") names a table of the technology library that SQL reads under its local name.
// The library file is attached once, read-only, under one schema name, with a linked view per row.
// Neither runs inside a transaction.

#include <string>

#include "platform/dao/database.h"

namespace library {

inline constexpr const char* kLibrarySchema = "library";

// Points every attached table at the file (";DATABASE=" + path) and attaches it. Failures reach
// the caller.
void RepointAttachedTables(dao::Database& db, const std::string& path);

// At open: attaches the file that the rows name when it exists, without a word; a file that cannot
// be attached leaves the views absent.
void AttachLinkedTablesQuietly(dao::Database& db);

}  // namespace library

#pragma once
// A digest of each table's rows (every column, in rowid order), to tell whether work that was
// rolled back, refused or killed left a table exactly as it was.

#include <map>
#include <string>
#include <vector>

#include "platform/dao/database.h"

namespace testsupport {

using Digests = std::map<std::string, std::string>;  // by table: its row count and a hash of its rows

Digests TableDigests(dao::Database& db, const std::vector<std::string>& tables);
// The same of a closed database file, opened read-only.
Digests TableDigests(const std::string& databasePath, const std::vector<std::string>& tables);

}  // namespace testsupport

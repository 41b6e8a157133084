#pragma once
// What a database holds, table by table, to tell "unchanged" from "changed" without listing rows:
// each table's row count and a hash of its rows sorted, so that row order does not count.
//
//   const testsupport::TableDigests before = testsupport::DigestTables(db);
//   ... work that must leave the database as it was ...
//   EXPECT_EQ(testsupport::DigestTables(db), before);

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/dao/database.h"

namespace testsupport {

struct TableDigest {
  long long rows = 0;
  std::uint64_t hash = 0;
  std::vector<std::uint64_t> rowHashes;  // each row's, sorted: what RowsChanged compares
  bool operator==(const TableDigest& other) const { return rows == other.rows && hash == other.hash; }
};

using TableDigests = std::map<std::string, TableDigest>;

// Every user table of the database.
TableDigests DigestTables(dao::Database& db);
// The same of a closed database file.
TableDigests DigestTables(const std::string& databasePath);

// The same with one entry more, "schema", for the definition of every table, index and trigger:
// for work that changes fields and their sizes.
TableDigests DigestTablesAndSchema(const std::string& databasePath);

// The rows that one state holds and the other does not, counted in both directions over every
// table: the size of the work that turned one into the other.
long long RowsChanged(const TableDigests& before, const TableDigests& after);

// The tables whose digests differ, joined by ", " (for failure messages).
std::string ChangedTables(const TableDigests& before, const TableDigests& after);

}  // namespace testsupport

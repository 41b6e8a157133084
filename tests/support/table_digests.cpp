/*
 * Reduces each table of a database to a row count and hashes, and compares two such snapshots.
 * Each row becomes one delimited text; the sorted texts feed a running hash for the whole table,
 * and each text is also hashed alone. RowsChanged compares the single-row hashes, while
 * ChangedTables relies on digest equality, which looks at the count and the whole hash only.
 */
#include "support/table_digests.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "platform/dao/recordset.h"

namespace testsupport {

namespace {

// FNV-1a, the same on every run and compiler.
constexpr std::uint64_t kOffsetBasis = 1469598103934665603ULL;

std::uint64_t Hash(const std::string& text, std::uint64_t hash) {
  for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ULL;
  return hash;
}

std::string RowText(const dao::Reader& row) {
  std::string text;
  for (int i = 0; i < row.FieldCount(); ++i) {
    const dao::Value value = row.Get(i);
    // A lone \x01 stands for null, so that null differs from an empty text. The \x1f after each
    // field keeps "ab", "c" apart from "a", "bc".
    text += value.IsNull() ? std::string("\x01") : value.ToText();
    text += '\x1f';
  }
  return text;
}

// The rows of the query, in any order.
TableDigest DigestRows(dao::Database& db, const std::string& sql) {
  std::vector<std::string> rows;
  for (auto row = db.OpenReader(sql); row.Next();) rows.push_back(RowText(row));
  std::sort(rows.begin(), rows.end());
  TableDigest digest{.rows = static_cast<long long>(rows.size()), .hash = kOffsetBasis};
  digest.rowHashes.reserve(rows.size());
  for (const std::string& row : rows) {
    // The running hash carries on from the row before, with \x1e as the row's end; the single hash
    // starts afresh, so equal rows have equal hashes wherever they stand.
    digest.hash = Hash(row + '\x1e', digest.hash);
    digest.rowHashes.push_back(Hash(row, kOffsetBasis));
  }
  // The rows were sorted by text, which is not the order of their hashes, and
  // set_symmetric_difference needs both inputs sorted.
  std::sort(digest.rowHashes.begin(), digest.rowHashes.end());
  return digest;
}

}  // namespace

TableDigests DigestTables(dao::Database& db) {
  TableDigests digests;
  for (const std::string& table : db.TableNames()) digests[table] = DigestRows(db, "SELECT * FROM \"" + table + "\"");
  return digests;
}

TableDigests DigestTablesAndSchema(const std::string& databasePath) {
  auto db = dao::Database::Open(databasePath, dao::OpenMode::ReadOnly);
  TableDigests digests = DigestTables(*db);
  // The root page column is left out, so a table that merely moved inside the file does not count
  // as a schema change.
  digests["schema"] = DigestRows(*db, "SELECT type, name, tbl_name, sql FROM sqlite_master");
  return digests;
}

TableDigests DigestTables(const std::string& databasePath) {
  auto db = dao::Database::Open(databasePath, dao::OpenMode::ReadOnly);
  return DigestTables(*db);
}

long long RowsChanged(const TableDigests& before, const TableDigests& after) {
  static const TableDigest kNone;
  long long changed = 0;
  const auto count = [&changed](const TableDigest& one, const TableDigest& other) {
    std::vector<std::uint64_t> differing;
    // Duplicates count by number: {5, 5, 9} against {5, 9} gives 1. An edited row counts twice,
    // once for its old content and once for its new.
    std::set_symmetric_difference(one.rowHashes.begin(), one.rowHashes.end(), other.rowHashes.begin(),
                                  other.rowHashes.end(), std::back_inserter(differing));
    changed += static_cast<long long>(differing.size());
  };
  for (const auto& [table, digest] : before) {
    const auto found = after.find(table);
    count(digest, found == after.end() ? kNone : found->second);
  }
  // The loop above walks only the tables of the earlier state, so tables added since are picked up
  // here, each of their rows counting as a change.
  for (const auto& [table, digest] : after)
    if (!before.contains(table)) count(kNone, digest);
  return changed;
}

std::string ChangedTables(const TableDigests& before, const TableDigests& after) {
  std::string changed;
  const auto add = [&](const std::string& table) { changed += (changed.empty() ? "" : ", ") + table; };
  for (const auto& [table, digest] : before) {
    const auto found = after.find(table);
    if (found == after.end() || !(found->second == digest)) add(table);
  }
  for (const auto& [table, digest] : after)
    if (!before.contains(table)) add(table);
  return changed;
}

}  // namespace testsupport

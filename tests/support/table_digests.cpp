#include "support/table_digests.h"

#include <cstdint>

#include "platform/dao/recordset.h"

namespace testsupport {

Digests TableDigests(dao::Database& db, const std::vector<std::string>& tables) {
  Digests digests;
  for (const std::string& table : tables) {
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
    const auto add = [&](const std::string& text) {
      for (const unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
      hash = (hash ^ 0xFF) * 1099511628211ull;
    };
    long long rows = 0;
    for (auto row = db.OpenReader("SELECT * FROM " + table + " ORDER BY rowid"); row.Next(); ++rows)
      for (int i = 0; i < row.FieldCount(); ++i) add(row.Get(i).IsNull() ? "<null>" : row.Get(i).ToText());
    digests[table] = std::to_string(rows) + " rows " + std::to_string(hash);
  }
  return digests;
}

Digests TableDigests(const std::string& databasePath, const std::vector<std::string>& tables) {
  return TableDigests(*dao::Database::Open(databasePath, dao::OpenMode::ReadOnly), tables);
}

}  // namespace testsupport

/*
 * Folds and joins names into look-up keys, the same way for rows read from a query and for names a
 * caller asks about, so both must give them in the same order.
 */
#include "database/topology_keys.h"

#include "platform/dao/nocase.h"
#include "platform/dao/recordset.h"

namespace modDatabase {

namespace {

void AppendName(std::string& key, std::string_view name) {
  const size_t at = key.size();
  key.resize(at + name.size() + 1);
  for (size_t i = 0; i < name.size(); ++i) key[at + i] = dao::FoldCase(name[i]);
  // Ending each name keeps AB, C apart from A, BC.
  key.back() = '\x1f';
}

}  // namespace

// The result is the caller's buffer, which its next key overwrites.
const std::string& TopologyKey(std::string& buffer, std::initializer_list<std::string_view> names) {
  buffer.clear();
  for (const std::string_view name : names) AppendName(buffer, name);
  return buffer;
}

TopologyKeys ReadTopologyKeys(dao::Database& db, const std::string& sql) {
  TopologyKeys keys;
  std::string key;
  auto reader = db.OpenReader(sql);
  const int columns = reader.FieldCount();
  while (reader.Next()) {
    key.clear();
    for (int c = 0; c < columns; ++c) AppendName(key, reader.GetText(c));
    keys.insert(key);
  }
  return keys;
}

}  // namespace modDatabase

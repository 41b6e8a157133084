/*
 * Enlarges a connection's SQLite page cache while an object lives and restores the earlier size on
 * destruction. The constructor has to read the current size before it sets the larger one, or the
 * earlier size would be lost.
 */
#include "platform/dao/work_cache.h"

#include <sqlite3.h>

#include <string>

namespace dao {

namespace {

void SetCache(sqlite3* db, long long kib) {
  sqlite3_exec(db, ("PRAGMA cache_size=" + std::to_string(kib)).c_str(), nullptr, nullptr, nullptr);
}

long long CacheOf(sqlite3* db) {
  sqlite3_stmt* stmt = nullptr;
  long long kib = kDefaultCacheKiB;
  if (sqlite3_prepare_v2(db, "PRAGMA cache_size", -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
    kib = sqlite3_column_int64(stmt, 0);
  sqlite3_finalize(stmt);
  return kib;
}

}  // namespace

LargeWorkCache::LargeWorkCache(Database& db) : db_(db), previous_(CacheOf(db.Handle())) {
  SetCache(db_.Handle(), kLargeWorkCacheKiB);
}

// A connection closed meanwhile has nothing to put back.
LargeWorkCache::~LargeWorkCache() {
  if (db_.IsOpen()) SetCache(db_.Handle(), previous_);
}

}  // namespace dao

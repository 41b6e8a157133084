#pragma once
// The page cache of a connection. It bounds both the pages a connection holds and the part of a
// sort it keeps in memory (a larger sort spills to temporary files). A connection opens with a
// cache sized for reading and editing; a long write or a data-dictionary run holds a
// LargeWorkCache, which makes it larger for as long as the work runs and then puts it back.
//
//   dao::LargeWorkCache cache(db);   // 64 MB until the end of the scope
//   ... write the files of the run ...

#include "platform/dao/database.h"

namespace dao {

// PRAGMA cache_size values: negative numbers are KiB.
inline constexpr int kDefaultCacheKiB = -16384;   // 16 MB
inline constexpr int kLargeWorkCacheKiB = -65536;  // 64 MB

class LargeWorkCache {
 public:
  explicit LargeWorkCache(Database& db);
  ~LargeWorkCache();
  LargeWorkCache(const LargeWorkCache&) = delete;
  LargeWorkCache& operator=(const LargeWorkCache&) = delete;

 private:
  Database& db_;
  long long previous_;
};

}  // namespace dao

#pragma once
// One ordered pass over two row streams sorted on the same key (columns of COLLATE NOCASE, read
// with ORDER BY), comparing keys as the database orders them. Each row of the first stream is
// visited once, told whether the second stream holds a row of the same key; a row of the second
// stream matches at most one row of the first.

#include <functional>
#include <vector>

#include "platform/dao/recordset.h"

namespace filters {

void MergeOnSortedKey(dao::Reader& rows, const std::vector<int>& rowKey, dao::Reader& others,
                      const std::vector<int>& otherKey, const std::function<void(const dao::Reader&, bool)>& visit);

}  // namespace filters

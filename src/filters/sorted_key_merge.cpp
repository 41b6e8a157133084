/*
 * Walks two sorted row streams side by side, moving the second forward only as far as the current
 * row of the first requires. Neither stream is stored or rewound, so input that is out of order
 * leads to missed matches, not to an error.
 */
#include "filters/sorted_key_merge.h"

#include <cstddef>

#include "platform/dao/nocase.h"

namespace filters {

namespace {

int CompareKeys(const dao::Reader& a, const std::vector<int>& aKey, const dao::Reader& b,
                const std::vector<int>& bKey) {
  // The first differing column decides, and a null counts as an empty text. `bKey` needs at least
  // as many columns as `aKey`, whose length ends the loop.
  for (size_t i = 0; i < aKey.size(); ++i) {
    const int order = dao::CompareNoCase(a.IsNull(aKey[i]) ? "" : a.GetText(aKey[i]),
                                         b.IsNull(bKey[i]) ? "" : b.GetText(bKey[i]));
    if (order != 0) return order;
  }
  return 0;
}

}  // namespace

void MergeOnSortedKey(dao::Reader& rows, const std::vector<int>& rowKey, dao::Reader& others,
                      const std::vector<int>& otherKey, const std::function<void(const dao::Reader&, bool)>& visit) {
  bool haveOther = others.Next();
  while (rows.Next()) {
    int order = -1;
    while (haveOther && (order = CompareKeys(rows, rowKey, others, otherKey)) > 0) haveOther = others.Next();
    const bool matched = haveOther && order == 0;
    visit(rows, matched);
    // A matched row is used up. For keys A, A, C against A, B the first A matches, the second
    // meets B and does not, and C moves past B to the end unmatched.
    if (matched) haveOther = others.Next();
  }
}

}  // namespace filters

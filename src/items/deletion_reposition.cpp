#include "items/deletion_reposition.h"

namespace items {

int NearestUnselectedEntry(const std::vector<bool>& selected, int startIndex) {
  const int count = static_cast<int>(selected.size());
  if (startIndex < count)
    for (int i = startIndex + 1; i <= count; ++i)
      if (!selected[i - 1]) return i;
  for (int i = startIndex - 1; i >= 1; --i)
    if (i <= count && !selected[i - 1]) return i;
  return 0;
}

int NextEntry(int entryCount, int startIndex) {
  if (startIndex < entryCount) return startIndex + 1;
  return entryCount < 2 ? 0 : startIndex - 1;
}

}  // namespace items

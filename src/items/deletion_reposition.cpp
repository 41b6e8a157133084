/*
 * Works out which list entry to go to next, given a start position. Positions count from 1, and 0
 * means there is none.
 */
#include "items/deletion_reposition.h"

#include <algorithm>

namespace items {

int FindNearestUnselectedListItem(const std::vector<bool>& selected, int startIndex, bool forward) {
  const int count = static_cast<int>(selected.size());
  if (forward) {
    // The clamp lets a start below the list begin at entry 1.
    for (int i = std::max(startIndex + 1, 1); i <= count; ++i)
      if (!selected[static_cast<size_t>(i - 1)]) return i;
  } else {
    for (int i = std::min(startIndex - 1, count); i >= 1; --i)
      if (!selected[static_cast<size_t>(i - 1)]) return i;
  }
  return 0;
}

int NearestUnselectedEntry(const std::vector<bool>& selected, int startIndex) {
  const int count = static_cast<int>(selected.size());
  // With entries 2 and 3 of three selected and a start of 2, nothing follows, so the backward
  // search gives 1.
  if (startIndex < count)
    if (const int after = FindNearestUnselectedListItem(selected, startIndex, true)) return after;
  return FindNearestUnselectedListItem(selected, startIndex, false);
}

int NextEntry(int entryCount, int startIndex) {
  if (startIndex < entryCount) return startIndex + 1;
  // From the last of five entries this gives 4; a sole entry gives 0.
  return entryCount < 2 ? 0 : startIndex - 1;
}

}  // namespace items

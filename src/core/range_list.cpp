#include "core/range_list.h"

#include <algorithm>

namespace modUtilities {

void AddRangeToRangeList(int& first, int& last, std::vector<int>& starts, std::vector<int>& ends) {
  // The index of the first range that starts after `first`; a preceding neighbour can only be at -
  // 1.
  auto at = static_cast<size_t>(std::upper_bound(starts.begin(), starts.end(), first) - starts.begin());
  if (at > 0 && ends[at - 1] + 1 == first) {
    --at;
    first = starts[at];
    starts.erase(starts.begin() + static_cast<long>(at));
    ends.erase(ends.begin() + static_cast<long>(at));
  }
  // Runs after the first merge, so one range can close a gap: 4..6 between 1..3 and 7..9 gives
  // 1..9.
  if (at < starts.size() && starts[at] - 1 == last) {
    last = ends[at];
    starts.erase(starts.begin() + static_cast<long>(at));
    ends.erase(ends.begin() + static_cast<long>(at));
  }
  starts.insert(starts.begin() + static_cast<long>(at), first);
  ends.insert(ends.begin() + static_cast<long>(at), last);
}

}  // namespace modUtilities

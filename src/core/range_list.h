#pragma once
// A list of ranges (such as blocks of grid rows) kept as two parallel vectors of starts and ends
// in ascending order of start.

#include <vector>

namespace modUtilities {

// Inserts the range first..last and merges it with a neighbour that touches it exactly (the
// preceding range ending at first - 1, the following one starting at last + 1); first and last
// come back as the bounds of the merged range. Overlapping ranges are not merged.
void AddRangeToRangeList(int& first, int& last, std::vector<int>& starts, std::vector<int>& ends);

}  // namespace modUtilities

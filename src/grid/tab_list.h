#pragma once
// The lists of drop-down cells: entries each followed by a TAB.

#include <string>
#include <vector>

namespace grid {

// The entries in order; a last entry without its TAB is left out.
std::vector<std::string> TabListEntries(const std::string& list);

// The 0-based place of the entry in the list, -1 when it is none (letter case counts).
int TabListIndex(const std::string& list, const std::string& entry);

}  // namespace grid

/*
 * Splits a TAB-terminated list into its entries and finds an entry's place by exact comparison.
 */
#include "grid/tab_list.h"

#include <algorithm>

namespace grid {

std::vector<std::string> TabListEntries(const std::string& list) {
  std::vector<std::string> entries;
  // Empty entries are kept, so places stay true: "a", TAB, TAB, "b", TAB gives "a", "" and "b".
  for (size_t start = 0, tab; (tab = list.find('\t', start)) != std::string::npos; start = tab + 1)
    entries.push_back(list.substr(start, tab - start));
  return entries;
}

int TabListIndex(const std::string& list, const std::string& entry) {
  const std::vector<std::string> entries = TabListEntries(list);
  const auto found = std::find(entries.begin(), entries.end(), entry);
  return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

}  // namespace grid

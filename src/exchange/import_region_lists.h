#pragma once
// The region lists that the sheets of an import workbook name in row 1, as the examination of the
// workbooks before an import checks and collects them.

#include <string>
#include <string_view>
#include <vector>

namespace exchange {

// True when the comma list names at least one region and every name, trimmed, is a region name:
// the item-name rules ("_GLOBAL" and "_LIBRARY" pass), at most the region-name width, not empty.
bool IsValidRegionList(std::string_view list);

// Adds each name of the comma list, trimmed and upper case, that the regions lack (letter case
// ignored).
void AddRegionsFromRegionList(std::string_view list, std::vector<std::string>& regions);

}  // namespace exchange

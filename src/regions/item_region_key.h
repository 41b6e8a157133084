#pragma once
// The key of an item in a region: the item name, "!" and the region name. Item and region names
// never contain "!", so the first "!" divides the key.

#include <string>
#include <string_view>

namespace modMultiRegion {

// Joins without checks.
std::string MakeItemRegionKey(std::string_view item, std::string_view region);
// The text before the first "!"; the whole key when it has none.
std::string GetItemFromItemRegionKey(std::string_view key);
// The text after the first "!"; the empty text when it has none.
std::string GetRegionFromItemRegionKey(std::string_view key);

}  // namespace modMultiRegion

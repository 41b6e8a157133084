/*
 * Builds and splits the text keys that pair an item with a region.
 */
#include "regions/item_region_key.h"

namespace modMultiRegion {

std::string MakeItemRegionKey(std::string_view item, std::string_view region) {
  std::string key(item);
  key += '!';
  key += region;
  return key;
}

std::string GetItemFromItemRegionKey(std::string_view key) { return std::string(key.substr(0, key.find('!'))); }

std::string GetRegionFromItemRegionKey(std::string_view key) {
  // Only the first "!" divides, so "A!B!C" gives "B!C", and "A!" gives the empty text.
  const size_t bang = key.find('!');
  return bang == std::string_view::npos ? std::string() : std::string(key.substr(bang + 1));
}

}  // namespace modMultiRegion

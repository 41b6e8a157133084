#include "exchange/import_region_lists.h"

#include "core/collections.h"
#include "core/text_helpers.h"
#include "exchange/item_validators.h"
#include "exchange/region_records.h"

namespace exchange {

bool IsValidRegionList(std::string_view list) {
  if (modUtilities::TrimBlanks(list).empty()) return false;
  for (const std::string& name : ListUtils::SplitCommaList(list)) {
    std::string rules;
    // The item-name rule lets an empty name pass; an empty place in a list names no region.
    if (name.empty() || !modNewImportExcel::IsValidItemName(name, rules, true, kRegionNameWidth)) return false;
  }
  return true;
}

void AddRegionsFromRegionList(std::string_view list, std::vector<std::string>& regions) {
  for (const std::string& name : ListUtils::SplitCommaList(modUtilities::UpperCase(list)))
    if (!ListUtils::IsInCollection(name, regions)) regions.push_back(name);
}

}  // namespace exchange

#pragma once
// The entries of a tab's groups combo: for the Sets filter the component's displayed sets and the
// users' set combinations, each with its flag; for the Named filter the process items filters.
// A Named entry is the filter name in a field as wide as the item names, two blanks and the
// description; the name is read back from that field.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"

namespace selector {

struct SetsFilterEntry {
  std::string description;
  std::int32_t flag = 0;
};

// The displayed sets of the component in GroupOrder, then its user combinations in UserGroupID
// order; nullopt when the component has no displayed set (the combinations are then not read).
std::optional<std::vector<SetsFilterEntry>> ReadSetsFilterEntries(dao::Database& db, const std::string& component);

struct NamedItemsFilter {
  std::string name;
  std::string description;
};

// The process items filters, in name order.
std::vector<NamedItemsFilter> ReadNamedItemsFilters(dao::Database& db);

std::string NamedFilterEntryText(const NamedItemsFilter& filter, int itemNameWidth);
// The first itemNameWidth characters of an entry, trimmed of blanks.
std::string FilterNameOfEntry(const std::string& entryText, int itemNameWidth);

}  // namespace selector

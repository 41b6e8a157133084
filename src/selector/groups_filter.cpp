/*
 * Reads the rows behind the sets and named filter entries and converts a named filter to and from
 * its combo text. Both readers keep the order their queries give. NamedFilterEntryText and
 * FilterNameOfEntry undo each other only while both get the same width and no name is longer than
 * it.
 */
#include "selector/groups_filter.h"

#include <algorithm>

#include "core/text_helpers.h"

namespace selector {

std::optional<std::vector<SetsFilterEntry>> ReadSetsFilterEntries(dao::Database& db, const std::string& component) {
  std::vector<SetsFilterEntry> entries;
  dao::Reader sets = db.OpenReader(
      "SELECT Description, Flag FROM tblGROUPS WHERE (Component = ?) AND (DisplayToUser <> 0) ORDER BY GroupOrder",
      {dao::Value(component)});
  while (sets.Next()) entries.push_back({sets.Get(0).TextOr(), sets.Get(1).ToInt32()});
  if (entries.empty()) return std::nullopt;
  dao::Reader combinations = db.OpenReader(
      "SELECT Description, GroupFlag FROM tblUserGroups WHERE Component = ? ORDER BY UserGroupID",
      {dao::Value(component)});
  while (combinations.Next()) entries.push_back({combinations.Get(0).TextOr(), combinations.Get(1).ToInt32()});
  return entries;
}

std::vector<NamedItemsFilter> ReadNamedItemsFilters(dao::Database& db) {
  std::vector<NamedItemsFilter> filters;
  dao::Reader rows = db.OpenReader(
      "SELECT Item AS FilterName, Description FROM tblItemsFilters WHERE (Component = '1') AND (Region = '-') "
      "ORDER BY Item");
  while (rows.Next()) filters.push_back({rows.Get(0).TextOr(), rows.Get(1).TextOr()});
  return filters;
}

std::string NamedFilterEntryText(const NamedItemsFilter& filter, int itemNameWidth) {
  std::string text = filter.name;
  // This only pads: with width 8, "ABC" gets five blanks before the two separating ones, while a
  // longer name stays whole and pushes the description right.
  if (static_cast<int>(text.size()) < itemNameWidth) text.resize(itemNameWidth, ' ');
  return text + "  " + filter.description;
}

std::string FilterNameOfEntry(const std::string& entryText, int itemNameWidth) {
  // A negative width counts as 0, because cast to size_t it would become a huge length and return
  // the whole entry.
  return modUtilities::TrimBlanks(entryText.substr(0, static_cast<size_t>(std::max(0, itemNameWidth))));
}

}  // namespace selector

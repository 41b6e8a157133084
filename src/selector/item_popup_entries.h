#pragma once
// Which copy, move and region entries the item list's popup menu shows and enables for the tab,
// its list, the data mode and the database.

#include <string>
#include <vector>

namespace selector {

struct ItemPopupFacts {
  std::string component;
  bool hasItems = false;
  bool multipleSelected = false;
  bool editData = false;
  bool libraryTables = false;
  bool baseEditable = false;
  int regions = 0;
  bool timesFamily = true;
};

struct ItemPopupEntry {
  std::string name;  // the entry's object name in mnuPopupItems
  bool visible = false;
  bool enabled = false;
};

// The entries the popup sets, separators included; the others keep their state.
std::vector<ItemPopupEntry> ItemPopupEntries(const ItemPopupFacts& facts);

}  // namespace selector

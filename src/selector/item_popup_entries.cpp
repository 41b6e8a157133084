/*
 * Decides from the given facts alone, with no access to the database or the menu, which popup
 * entries are visible and which are enabled. A few shared conditions are worked out first and then
 * combined into a fixed list, so entries that depend on the same condition change together.
 */
#include "selector/item_popup_entries.h"

namespace selector {

namespace {

// The length test keeps out empty and longer texts: find would accept "" at position 0 and "SP"
// inside "AGSPRHW".
bool IsOneOf(const std::string& component, const std::string& letters) {
  return component.size() == 1 && letters.find(component) != std::string::npos;
}

}  // namespace

std::vector<ItemPopupEntry> ItemPopupEntries(const ItemPopupFacts& f) {
  const std::string& c = f.component;
  const bool copyShown = f.hasItems && !IsOneOf(c, "AGSPRHW");
  const bool moveShown = c == "T" && f.hasItems;
  const bool regionCondition = f.hasItems && f.regions >= 2 && !IsOneOf(c, "GASPRH");
  // Visibility does not look at editData, so without it the region entries stay in the menu but
  // disabled; tab W needs baseEditable as well.
  const bool regionEnabled = regionCondition && f.editData && (c != "W" || f.baseEditable);
  const bool libraryShown = regionCondition && f.libraryTables;
  const bool libraryEnabled = regionEnabled && f.libraryTables;
  const bool resolveShown = c == "C" && !f.multipleSelected;
  return {
      {"mnuPopupCopyItemsToScenario", copyShown, copyShown && f.editData},
      {"mnuPopupCopyParameterToScenario", false, c == "P" && f.hasItems && !f.multipleSelected && f.editData},
      {"mnuPopupMoveItemsToScenario", moveShown, moveShown && !f.timesFamily && f.editData},
      {"mnuPopupCopyMoveSep", copyShown || moveShown, true},
      {"mnuPopupCopyLibraryItemsToRegions", libraryShown, libraryEnabled},
      {"mnuPopupCopyLocalItemsToLibraryRegion", libraryShown, libraryEnabled},
      {"mnuPopupCopyLocalItemsToRegions", regionCondition, regionEnabled},
      {"mnuPopupCopyItemsSep", regionCondition, true},
      {"mnuPopupUpdateLibraryItemsInRegions", libraryShown, libraryEnabled},
      {"mnuPopupUpdateLocalChildItemsInRegions", libraryShown, libraryEnabled},
      {"mnuPopupUpdateSep", libraryShown, true},
      {"mnuPopupBrowseDerivedEmissions", false, false},
      {"mnuPopupResolveRuleBasedConstraint", resolveShown, resolveShown},
      {"mnuPopupBrowseDerivedEmissionsSep", resolveShown, true},
  };
}

}  // namespace selector

/*
 * Checks which entries of the item list's popup menu are shown and enabled for given facts about
 * the tab, the list and the database. Each case fills an ItemPopupFacts, and Marks turns the
 * resulting entries into one string with a character per entry. One comparison thus covers
 * visibility, enabling and order.
 */
#include <gtest/gtest.h>

#include <string>

#include "selector/item_popup_entries.h"

namespace {

using selector::ItemPopupFacts;

// Each entry as V (shown, enabled), v (shown, disabled) or - (hidden), in the order of the list
// below; separators as shown or not.
std::string Marks(const ItemPopupFacts& facts) {
  std::string marks;
  for (const selector::ItemPopupEntry& entry : selector::ItemPopupEntries(facts)) {
    // A name longer than three characters that ends in "Sep" is a separator: "|" when shown, a
    // space when hidden. For other entries hidden wins over enabled, so "-" says nothing about the
    // enabled state.
    if (entry.name.size() > 3 && entry.name.compare(entry.name.size() - 3, 3, "Sep") == 0)
      marks += entry.visible ? "|" : " ";
    else
      marks += !entry.visible ? '-' : entry.enabled ? 'V' : 'v';
  }
  return marks;
}

TEST(ItemPopupEntries, ShownAndEnabledByTabListModeAndDatabase) {
  // Copy across, copy parameter, move | library copy, local to library, region copy | two
  // updates | emissions, resolve |.
  const auto facts = [](std::string component) {
    // The baseline is a filled list in edit mode with library tables, an editable BASE and three
    // regions; each variant below changes a single fact of it.
    ItemPopupFacts f;
    f.component = std::move(component);
    f.hasItems = true;
    f.editData = true;
    f.libraryTables = true;
    f.baseEditable = true;
    f.regions = 3;
    return f;
  };
  struct Case {
    std::string name;
    ItemPopupFacts facts;
    std::string marks;
  };
  ItemPopupFacts empty = facts("E");
  empty.hasItems = false;
  ItemPopupFacts browse = facts("E");
  browse.editData = false;
  ItemPopupFacts oneRegion = facts("E");
  oneRegion.regions = 1;
  ItemPopupFacts noLibrary = facts("E");
  noLibrary.libraryTables = false;
  ItemPopupFacts sliceNotBase = facts("W");
  sliceNotBase.baseEditable = false;
  ItemPopupFacts constraints = facts("C");
  ItemPopupFacts severalConstraints = facts("C");
  severalConstraints.multipleSelected = true;
  ItemPopupFacts otherFamily = facts("T");
  otherFamily.timesFamily = false;
  ItemPopupFacts parameters = facts("P");
  // Compare "V-v|VVV|VV|-- " with "V-V|VVV|VV|-- ": outside the TIMES family the move entry
  // becomes enabled. With several constraints selected the resolve entry goes, and the last
  // separator with it.
  const Case cases[] = {
      {"commodities", facts("E"), "V--|VVV|VV|-- "},
      {"empty list", empty, "--- --- -- -- "},
      {"process tab", facts("T"), "V-v|VVV|VV|-- "},
      {"process tab, other family", otherFamily, "V-V|VVV|VV|-- "},
      {"Browse Data", browse, "v--|vvv|vv|-- "},
      {"one region", oneRegion, "V--|--- -- -- "},
      {"no library tables", noLibrary, "V--|--V|-- -- "},
      {"time slices, BASE editable", facts("W"), "--- VVV|VV|-- "},
      {"time slices, another scenario", sliceNotBase, "--- vvv|vv|-- "},
      {"constraint", constraints, "V--|VVV|VV|-V|"},
      {"several constraints", severalConstraints, "V--|VVV|VV|-- "},
      {"parameters", parameters, "--- --- -- -- "},
      {"global tab", facts("G"), "--- --- -- -- "},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    EXPECT_EQ(Marks(each.facts), each.marks);
  }
}

}  // namespace

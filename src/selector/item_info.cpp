/*
 * Builds the message texts about an item's set memberships and tests whether an item is a
 * commodity. ItemSetsText writes the heading blocks that suit the tab, then splits the item's flag
 * word into single bits and looks each one up in a snapshot of the component's displayed sets.
 */
#include "selector/item_info.h"

#include "core/line_break.h"
#include "core/text_helpers.h"
#include "platform/dao/nocase.h"
#include "platform/dao/recordset.h"

namespace selector {

namespace {

constexpr const char* kIndent = "    ";

// A heading, an empty line, the indented value and an empty line.
std::string Block(const std::string& heading, const std::string& value) {
  return heading + kLineBreak + kLineBreak + kIndent + modUtilities::TrimBlanks(value) + kLineBreak + kLineBreak;
}

}  // namespace

bool IsCommodityItem(dao::Database& db, const std::string& region, const std::string& item) {
  dao::Recordset items = db.OpenTable("tblITEMS", "PrimaryKey");
  items.Seek("=", {dao::Value(region), dao::Value(item)});
  // NoMatch is tested first, since a failed Seek leaves no row whose Component could be read.
  const bool commodity = !items.NoMatch() && dao::EqualsNoCase(items.Get("Component").TextOr(), "E");
  items.Close();
  return commodity;
}

std::string CommodityNotGroupText(const std::string& item, const std::string& region) {
  return "Currently selected Item " + item + " in region " + region +
         " is a Commodity, not a True Commodity Group.\r\nDetails of its Set Memberships are not available on the "
         "CommGroup tab.";
}

std::string ItemSetsText(dao::Database& db, const ItemInfoInputs& in) {
  const bool tradeTab = in.component == "H";
  const bool parameterTab = in.component == "P" || in.component == "R";
  std::string text = "Current " + modUtilities::TrimBlanks(in.componentDescription) + ":" + kLineBreak + kLineBreak + kIndent +
                     modUtilities::TrimBlanks(in.item) + ": " + modUtilities::TrimBlanks(in.description) + kLineBreak + kLineBreak;
  if (!tradeTab && !parameterTab) text += Block("Region: ", in.region);
  if (!parameterTab) text += Block(in.scenarioLabel, in.scenario);
  text += std::string("SET Memberships:") + kLineBreak + kLineBreak;

  dao::Recordset sets = db.OpenSnapshot(
      "SELECT ShortDesc, Flag FROM tblGROUPS WHERE Component = ? AND DisplayToUser = True ORDER BY GroupOrder",
      {dao::Value(in.component)});
  const auto setLine = [&](std::int64_t flag) {
    // A flag without a displayed set adds no line, so bits of hidden sets are passed over. If
    // several sets share a flag, only the first in GroupOrder is named.
    sets.FindFirst("Flag = ?", {dao::Value(flag)});
    if (!sets.NoMatch()) text += kIndent + modUtilities::TrimBlanks(sets.Get("ShortDesc").TextOr()) + kLineBreak;
  };
  // Widened to 64 bits because `bit` is doubled once more after the highest set bit; with bit 30
  // set it reaches 2147483648, which 32 signed bits cannot hold.
  std::int64_t flags = in.groupFlags;
  if (flags <= 0) {
    setLine(flags);
  } else {
    // Halving `flags` while doubling `bit` visits the bits from lowest to highest: 13 looks up 1,
    // 4 and 8, then stops as `flags` reaches 0.
    for (std::int64_t bit = 1; flags > 0; bit *= 2, flags /= 2)
      if (flags % 2 == 1) setLine(bit);
  }
  sets.Close();
  return text;
}

}  // namespace selector

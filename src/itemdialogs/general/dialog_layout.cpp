/*
 * Works out which parts of the general item dialog show, what the unit labels say and which
 * regions the combo offers, from plain values and without touching a window. ArrangeForMode starts
 * from the defaults of Arrangement and changes what the mode calls for, leaving the unit rows to
 * ArrangeUnits. RegionComboFor stands apart and needs nothing from the arrangement. Nothing is
 * kept between calls, so equal input gives an equal result.
 */
#include "itemdialogs/general/dialog_layout.h"

#include <algorithm>
#include <iterator>

#include "core/item_dialog_mode.h"
#include "core/text_helpers.h"
#include "regions/region_collections.h"

namespace itemdialog {

namespace {

// D counts as having units only outside the TIMES family. A component that fails this test gets
// the no-units text in place of the four rows.
bool HasUnits(const std::string& component, bool timesFamily) {
  static const std::vector<std::string> withUnits = {"E", "L", "F", "M", "T", "C", "A"};
  return std::find(withUnits.begin(), withUnits.end(), component) != withUnits.end() ||
         (component == "D" && !timesFamily);
}

// Indexes both unitLabels and unitRowShown. The window lists its labels and controls in this same
// order, so a row has to move in all these places at once.
enum LabelRow { kCommodityUnitRow = 0, kActivityUnitRow = 1, kCapacityUnitRow = 2, kValueUnitRow = 3 };

void ArrangeUnits(const LayoutInput& in, Arrangement& out) {
  const bool technology = in.component == "T";
  std::array<std::string, 4>& labels = out.unitLabels;
  labels = {"Commodity Units:", "Technology Activity Units:", "Technology Capacity Units:", "CAPUNIT Value:"};
  if (!HasUnits(in.component, in.timesFamily)) {
    out.unitRowShown = {};
    out.changeUnitsShown = false;
    out.noUnitsShown = true;
    out.noUnitsText = "(There are no Units associated with " + in.componentPlural + " Items.)";
    return;
  }
  if (in.component == "F") labels[kCommodityUnitRow] = "Specification Units:";
  if (in.component == "C") labels[kCommodityUnitRow] = "Constraint Units:";
  if (technology) labels[kCommodityUnitRow] = "Input(DMD)/Output(PRC) Commodity Units:";
  out.unitRowShown = {true, true, true, true};
  if (!technology) {
    // Prefixes are put in front one after another: E outside the TIMES family ends in Edit Default
    // Units with "Default Conversion Technology Activity Units:".
    labels[kActivityUnitRow] = "Conversion " + labels[kActivityUnitRow];
    labels[kCapacityUnitRow] = "Conversion " + labels[kCapacityUnitRow];
    out.unitRowShown[kValueUnitRow] = false;
  }
  // Outside Edit Default Units a component other than T keeps just its commodity row. T keeps
  // activity, capacity and value, and the commodity row too when the unit rule exists.
  if (in.mode != core::kEditDefaultUnits) {
    if (!technology) out.unitRowShown[kActivityUnitRow] = out.unitRowShown[kCapacityUnitRow] = false;
    if (technology && !in.commodityUnitRule) out.unitRowShown[kCommodityUnitRow] = false;
    return;
  }
  out.commentTabShown = false;
  for (LabelRow row : {kActivityUnitRow, kCapacityUnitRow}) {
    labels[row] = "Default " + labels[row];
    if (in.timesFamily) labels[row] = modUtilities::ReplaceAll(labels[row], "Technology", "Process");
  }
  // E outside the TIMES family is the one non-technology case that keeps its two conversion rows
  // here.
  if (!technology && !(in.component == "E" && !in.timesFamily))
    out.unitRowShown[kActivityUnitRow] = out.unitRowShown[kCapacityUnitRow] = false;
  if (technology) {
    labels[kCommodityUnitRow] = "Default " + labels[kCommodityUnitRow];
    labels[kValueUnitRow] = in.timesFamily ? "Default PRC_CAPACT Value:" : "Default CAPUNIT Value:";
    if (in.timesFamily) out.unitRowShown[kCommodityUnitRow] = false;
  }
}

}  // namespace

Arrangement ArrangeForMode(const LayoutInput& in) {
  Arrangement out;
  out.copyFramesShown = in.mode == core::kMoveItem || in.mode == core::kCopyItem;
  out.infoShown = in.mode != core::kEditDefaultUnits;
  ArrangeUnits(in, out);
  out.changeUnitsEnabled = in.mode != core::kBrowseItem && in.mode != core::kMoveItem && in.mode != core::kCopyItem;
  if (in.mode == core::kBrowseItem) {
    out.cancelShown = false;
    out.infoEnabled = out.setsEnabled = out.gridEnabled = out.commentEnabled = false;
  }
  return out;
}

RegionChoice RegionComboFor(std::int32_t mode, const std::string& component, const std::string& originRegion,
                            const std::string& rememberedRegion, const std::vector<std::string>& selected,
                            bool hideForSingleRegion) {
  RegionChoice choice;
  if (mode == core::kEditItem || mode == core::kBrowseItem || mode == core::kEditDefaultUnits) {
    choice.entries = {mode == core::kEditDefaultUnits ? "-" : originRegion};
    choice.selected = 0;
    return choice;
  }
  const std::string global = modMultiRegion::kGlobalRegion;
  if (component == "S") {
    choice.entries = {global};
  } else {
    const bool withGlobal = component == "W" || component == "C";
    std::copy_if(selected.begin(), selected.end(), std::back_inserter(choice.entries),
                 [&](const std::string& region) { return withGlobal || region != global; });
  }
  // With entries "_GLOBAL", "R1", "R2", a remembered "R2" gives index 2, and an empty remembered
  // region gives 1, the first real region. An empty list must be caught first, since front() may
  // not be called on it; it gives -1, no selection.
  const auto remembered = std::find(choice.entries.begin(), choice.entries.end(), rememberedRegion);
  if (choice.entries.empty())
    choice.selected = -1;
  else if (!rememberedRegion.empty())
    choice.selected = remembered == choice.entries.end() ? 0 : static_cast<int>(remembered - choice.entries.begin());
  else
    choice.selected = choice.entries.front() == global && choice.entries.size() >= 2 ? 1 : 0;
  choice.enabled = mode == core::kNewItem && !hideForSingleRegion;
  return choice;
}

}  // namespace itemdialog

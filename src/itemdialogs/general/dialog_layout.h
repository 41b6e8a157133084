#pragma once
// How the general item dialog arranges itself for its mode and component: which frames, tabs and
// unit rows show, the unit labels, what Browse disables, and the region combo's entries. Pure
// functions, so that every arrangement is seen without a window; the window applies them and its
// layouts close the room of what is hidden.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace itemdialog {

struct LayoutInput {
  std::int32_t mode = 0;  // items::ItemDialogMode
  std::string component;
  std::string componentPlural;
  bool timesFamily = true;
  bool commodityUnitRule = false;  // HasCommodityUnitRule
};

struct Arrangement {
  bool copyFramesShown = false;  // fraCopyFrom, fraCopyMoveOpts
  bool infoShown = true;         // fraInfo
  bool infoEnabled = true;
  bool commentTabShown = true;   // tab 2; tab 0 follows the library state
  // Commodity, activity, capacity and value rows (label and control).
  std::array<bool, 4> unitRowShown{};
  std::array<std::string, 4> unitLabels;
  bool changeUnitsShown = true;
  bool changeUnitsEnabled = true;
  bool noUnitsShown = false;  // lblNoUnitsToDisplay
  std::string noUnitsText;
  bool cancelShown = true;  // without it OK stands in its place
  bool setsEnabled = true;  // tvSets, lvSets
  bool gridEnabled = true;  // vasIOC
  bool commentEnabled = true;
};

Arrangement ArrangeForMode(const LayoutInput& in);

struct RegionChoice {
  std::vector<std::string> entries;
  int selected = -1;
  bool enabled = false;
};

// The region combo: in New, Copy and Move the regions of the main window's selection (`selected`,
// in its order: S offers "_GLOBAL" alone, W and C keep "_GLOBAL", the others leave it out), the
// remembered region chosen when listed, else the second entry behind a leading "_GLOBAL", else the
// first; enabled only in New. Edit and Browse: the item's region; Edit Default Units: "-". Never
// enabled while the database hides its single region.
RegionChoice RegionComboFor(std::int32_t mode, const std::string& component, const std::string& originRegion,
                            const std::string& rememberedRegion, const std::vector<std::string>& selected,
                            bool hideForSingleRegion);

}  // namespace itemdialog

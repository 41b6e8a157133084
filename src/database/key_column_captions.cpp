/*
 * Builds captions for key columns from the component letters of the parameters shown. A caller
 * adds letters to KeyColumnComponents, asks it for the caption, and can pass that through
 * DistinctKeyColumnCaption to tell equal captions apart.
 */
#include "database/key_column_captions.h"

#include <algorithm>

#include "database/component_lookups.h"

namespace basGlob {

namespace {

constexpr const char *kCommodityCaption = "Com/ComGrp";
constexpr const char *kProcessCaption = "Proc/Filter";

bool IsCommodityComponent(const std::string &letter) {
  return letter == "D" || letter == "E";
}

bool IsProcessComponent(const std::string &letter) {
  return letter == "T" || letter == "1";
}

bool All(const std::vector<std::string> &components,
         bool (*kind)(const std::string &)) {
  return std::all_of(components.begin(), components.end(), kind);
}

} // namespace

std::string KeyPositionName(int position) {
  return position == 0 ? "Second Region" : "Index " + std::to_string(position);
}

std::string DistinctKeyColumnCaption(const std::string &caption, int position,
                                     const std::vector<std::string> &earlier) {
  // Position 0, the second region, is returned unchanged even when an earlier column shows the
  // same caption.
  if (position < 1 || std::find(earlier.begin(), earlier.end(), caption) == earlier.end())
    return caption;
  return caption + " (" + KeyPositionName(position) + ")";
}

void KeyColumnComponents::Add(const std::string &component) {
  if (component == "G" || component == "X")
    return;
  // Duplicates are dropped because Caption takes a size of one to mean a single kind.
  if (std::find(components_.begin(), components_.end(), component) ==
      components_.end())
    components_.push_back(component);
}

std::string KeyColumnComponents::Caption(const database::OpenModel &model, bool secondRegion) const {
  if (components_.empty()) return "";
  // Tested before the merged captions, so "D" alone shows its own plural, while "D" with "E" gives
  // "Com/ComGrp".
  if (components_.size() == 1) {
    const std::string plural = GetComponentPlural(model, components_.front());
    return secondRegion ? plural + "2" : plural;
  }
  if (All(components_, IsProcessComponent))
    return kProcessCaption;
  if (All(components_, IsCommodityComponent))
    return kCommodityCaption;
  // A mix such as "T" then "D" matches neither group and joins both plurals in that order;
  // secondRegion has no effect here.
  std::string caption;
  for (const std::string &component : components_)
    caption += (caption.empty() ? "" : "/") + GetComponentPlural(model, component);
  return caption;
}

} // namespace basGlob

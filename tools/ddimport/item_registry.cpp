/*
 * Gathers what the sets say about item names, then turns it into the item declarations of each
 * region. Define has to come first for a name, because the setters silently ignore one they do not
 * know. Need notes where a name is wanted, whether it is defined or not, and Declarations combines
 * both at the end without changing anything. The state set by SetFilesOwn decides whether the
 * names touched in the meantime count as the converted file's own.
 */
#include "ddimport/item_registry.h"

#include <algorithm>

namespace ddimport {

namespace {

constexpr std::int32_t kRootFlag = 1;  // the root set of every component's tree (COM, PRC, ALL_TS, ...)

}  // namespace

bool ItemRegistry::Define(const std::string& name, const std::string& component) {
  const auto [it, added] = items_.try_emplace(name);
  if (added) {
    // Taken before the name is appended, so order_[order] is the name itself; Declarations gets
    // the name back that way.
    it->second.order = order_.size();
    it->second.component = component;
    order_.push_back(name);
  } else if (it->second.component != component) {
    return false;
  }
  // Also reached for a repeated definition, so an item known from the context becomes the file's
  // own once the file defines it too.
  MarkOwn(name);
  return true;
}

std::string ItemRegistry::ComponentOf(const std::string& name) const {
  const auto it = items_.find(name);
  return it == items_.end() ? "" : it->second.component;
}

ItemRegistry::Item* ItemRegistry::Find(const std::string& name) {
  const auto it = items_.find(name);
  return it == items_.end() ? nullptr : &it->second;
}

// The map sorts regions by name, so regionOrder keeps the order in which they first appeared;
// Declare needs it to find the first region that has something.
ItemRegistry::InRegion& ItemRegistry::In(Item& item, const std::string& region) {
  const auto [it, added] = item.regions.try_emplace(region);
  if (added) item.regionOrder.push_back(region);
  return it->second;
}

void ItemRegistry::AddFlags(const std::string& name, const std::string& region, std::int32_t flags) {
  Item* item = Find(name);
  if (!item) return;
  MarkOwn(name);
  // Flags only accumulate. Those given without a region are kept on the item, and Declare adds
  // them in each region.
  if (region.empty())
    item->flags |= flags;
  else
    In(*item, region).flags |= flags;
}

void ItemRegistry::SetText(const std::string& name, const std::string& text) {
  Item* item = Find(name);
  if (!item) return;
  MarkOwn(name);
  if (item->text.empty()) item->text = text;
}

void ItemRegistry::SetDescription(const std::string& name, const std::string& region, const std::string& description) {
  Item* item = Find(name);
  if (!item) return;
  MarkOwn(name);
  // The last description wins here, even an empty one, whereas SetText keeps the first text that
  // is not empty.
  In(*item, region).description = description;
}

void ItemRegistry::SetUnit(const std::string& name, const std::string& region, const std::string& unitComponent,
                           const std::string& unit) {
  Item* item = Find(name);
  if (!item) return;
  MarkOwn(name);
  // A later unit replaces the earlier one for this item and region, but unitsGiven_ keeps both,
  // each pair once.
  In(*item, region).units[unitComponent] = unit;
  const std::pair<std::string, std::string> given(unitComponent, unit);
  if (std::find(unitsGiven_.begin(), unitsGiven_.end(), given) == unitsGiven_.end()) unitsGiven_.push_back(given);
}

bool ItemRegistry::LacksType(const Item& item, const Definitions& definitions) {
  // Declare can fall back on the user group for this component, so such an item is never held back
  // for want of a type.
  if (item.component == "D") return false;
  const std::int32_t typeBits = definitions.TypeBits(item.component);
  if (typeBits == 0 || (item.flags & typeBits) != 0) return false;
  for (const auto& [region, in] : item.regions)
    if ((in.flags & typeBits) != 0) return false;
  return true;
}

void ItemRegistry::Need(const std::string& region, const std::string& name) {
  // The set filters out repeats, while needs_ keeps the order of first need that Declarations
  // passes on to its regions.
  if (needed_[region].insert(name).second) needs_.emplace_back(region, name);
}

ItemDeclaration ItemRegistry::Declare(const Definitions& definitions, const std::string& name, const Item& item,
                                      const std::string& region) const {
  ItemDeclaration d{item.component, name, "", kRootFlag | item.flags, {}, {}};
  const auto own = item.regions.find(region);
  // An empty record for an item with nothing said in this region, so the code below needs no
  // separate case.
  const InRegion none;
  const InRegion& here = own == item.regions.end() ? none : own->second;
  d.flags |= here.flags;

  const std::int32_t typeBits = definitions.TypeBits(item.component);
  const InRegion* typed = nullptr;
  const InRegion* withUnits = here.units.empty() ? nullptr : &here;
  const InRegion* described = here.description.empty() ? nullptr : &here;
  // Type, units and description are looked up independently and may come from three different
  // regions. The region's own units and description were taken before the loop and take
  // precedence.
  for (const std::string& other : item.regionOrder) {
    const InRegion& in = item.regions.at(other);
    if (!typed && (in.flags & typeBits) != 0) typed = &in;
    if (!withUnits && !in.units.empty()) withUnits = &in;
    if (!described && !in.description.empty()) described = &in;
  }
  // Only the type bits are borrowed, not the other sets of that region. With type bits 6, own
  // flags 1 and 12 in the other region, the result is 1 | (12 & 6) = 5.
  if (typeBits != 0 && (d.flags & typeBits) == 0) {
    if (typed)
      d.flags |= typed->flags & typeBits;
    else if (item.component == "D")
      d.flags |= definitions.FlagOf("D", "CG_USER");
  }
  d.sets = definitions.GroupNames(d.component, d.flags);
  // Falls back from the region's description to another region's, then to the item's text and last
  // to its name, so the description is empty only if the name is.
  d.description = described ? described->description : !item.text.empty() ? item.text : name;
  if (withUnits)
    for (const auto& [component, unit] : withUnits->units) d.units.emplace_back(component, unit);
  return d;
}

std::vector<std::pair<std::string, std::vector<ItemDeclaration>>> ItemRegistry::Declarations(
    const Definitions& definitions, bool onlyOwn) const {
  // The items of each region with their place: time slices first, then by first definition.
  using Placed = std::pair<std::pair<bool, size_t>, const Item*>;
  std::vector<std::pair<std::string, std::vector<Placed>>> placed;
  // Maps a region to its index in placed, which itself stays in the order of first need. A region
  // without any item to declare gets no entry.
  std::map<std::string, size_t> regionIndex;
  for (const auto& [region, name] : needs_) {
    const auto it = items_.find(name);
    if (it == items_.end() || (onlyOwn && !ownNames_.contains(name)) || LacksType(it->second, definitions)) continue;
    const auto [at, added] = regionIndex.try_emplace(region, placed.size());
    if (added) placed.emplace_back(region, std::vector<Placed>{});
    const Item& item = it->second;
    // False sorts before true, so a time slice with order 7 comes ahead of another item with order
    // 2.
    placed[at->second].second.push_back({{item.component != "W", item.order}, &item});
  }
  std::vector<std::pair<std::string, std::vector<ItemDeclaration>>> regions;
  for (auto& [region, items] : placed) {
    std::sort(items.begin(), items.end(), [](const Placed& a, const Placed& b) { return a.first < b.first; });
    std::vector<ItemDeclaration>& declarations = regions.emplace_back(region, std::vector<ItemDeclaration>{}).second;
    declarations.reserve(items.size());
    for (const auto& [place, item] : items)
      declarations.push_back(Declare(definitions, order_[place.second], *item, region));
  }
  return regions;
}

}  // namespace ddimport

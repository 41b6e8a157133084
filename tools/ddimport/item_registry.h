#pragma once
// The items a data dictionary defines: a name's component (from the sets that declare it), its
// set flags per region (or in every region), descriptions and units, and the regions in which
// the converted file needs it. From these come the item declarations of each region.

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "ddimport/conversion.h"
#include "ddimport/definitions.h"

namespace ddimport {

class ItemRegistry {
 public:
  // Defines the name as an item of the component. False, changing nothing, when the name is an
  // item of another component already.
  bool Define(const std::string& name, const std::string& component);
  // The component of a defined name, "" for a name no set defines.
  std::string ComponentOf(const std::string& name) const;

  // Each of these defines nothing: the name must be defined first.
  void AddFlags(const std::string& name, const std::string& region, std::int32_t flags);  // "" every region
  void SetText(const std::string& name, const std::string& text);                         // kept when set
  void SetDescription(const std::string& name, const std::string& region, const std::string& description);
  void SetUnit(const std::string& name, const std::string& region, const std::string& unitComponent,
               const std::string& unit);

  // While on, every name defined or given a set, text, description or unit is one the converted
  // file itself declares; off for what its context files say.
  void SetFilesOwn(bool own) { filesOwn_ = own; }

  // The converted file needs the name in the region (a record or a membership names it there).
  void Need(const std::string& region, const std::string& name);

  // The declarations of the needed, defined items, by region in the order the regions were first
  // needed; time slices first, in the order they were defined. The root set of the component is
  // always given; a region in which the item lacks the sets that follow the root of its tree (a
  // commodity's type, a time slice's level) takes them from the first region that has them, and a
  // commodity group with none is a user group. An item that no region gives them is not declared:
  // its declaration would be refused, and the file that types it (or the database) must hold it.
  // With `onlyOwn`, neither is an item that only the context declares.
  std::vector<std::pair<std::string, std::vector<ItemDeclaration>>> Declarations(const Definitions& definitions,
                                                                                bool onlyOwn) const;

  // The units given to items, in the order they were given: unit component, unit.
  const std::vector<std::pair<std::string, std::string>>& UnitsGiven() const { return unitsGiven_; }
  // Every defined name.
  const std::vector<std::string>& Names() const { return order_; }
  // Every need, in the order first needed: region, name.
  const std::vector<std::pair<std::string, std::string>>& Needs() const { return needs_; }

 private:
  struct InRegion {
    std::int32_t flags = 0;
    std::string description;
    std::map<std::string, std::string> units;
  };
  struct Item {
    size_t order = 0;  // in the order names were first defined
    std::string component;
    std::string text;
    std::int32_t flags = 0;  // in every region
    std::map<std::string, InRegion> regions;
    std::vector<std::string> regionOrder;
  };

  Item* Find(const std::string& name);
  static bool LacksType(const Item& item, const Definitions& definitions);
  InRegion& In(Item& item, const std::string& region);
  ItemDeclaration Declare(const Definitions& definitions, const std::string& name, const Item& item,
                          const std::string& region) const;

  void MarkOwn(const std::string& name) {
    if (filesOwn_) ownNames_.insert(name);
  }

  std::unordered_map<std::string, Item> items_;
  bool filesOwn_ = false;
  std::unordered_set<std::string> ownNames_;  // the names the converted file itself declares
  std::vector<std::string> order_;
  std::vector<std::pair<std::string, std::string>> needs_;  // region, name
  std::unordered_map<std::string, std::unordered_set<std::string>> needed_;  // names by region
  std::vector<std::pair<std::string, std::string>> unitsGiven_;
};

}  // namespace ddimport

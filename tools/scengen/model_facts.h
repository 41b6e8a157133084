#pragma once
// What the generator reads of a model database: its years, regions, set names and trees, units,
// parameters and the items of the region "-".

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "platform/dao/tabledef.h"

namespace scengen {

struct SetLeaf {
  std::int32_t Flags = 0;   // the leaf's sets
  std::int32_t Extra = 0;   // the additional sets it allows
  std::int32_t Choice = 0;  // sets of which exactly one must come with it
};

struct Parameter {
  std::string Name;
  bool TID = false;
  std::vector<std::string> Components;  // positions 1 to 6
  std::vector<int> RegionNumbers;
  std::vector<std::int32_t> Required;
  std::vector<std::int32_t> Excluded;
  bool Global = false;  // a global parameter: its records belong to _GLOBAL alone
  std::string InOut;    // the process commodity the parameter refers to: "I", "O", "A", else none
};

struct RegionFacts {
  std::string Name;
  std::string Description;
  std::string Component;
  std::int32_t GroupFlags = 0;
};

// An existing item of the region "-" or _GLOBAL with its set memberships in BASE.
struct SharedItem {
  std::string Component;
  std::string Item;
  std::int32_t GroupFlags = 0;
};

struct ModelFacts {
  std::vector<int> Years;
  bool HasIECodes = false;
  int ItemNameWidth = 16;
  std::vector<RegionFacts> Regions;  // but "-", _GLOBAL and _LIBRARY, in name order
  std::vector<RegionFacts> GlobalRegion;  // _GLOBAL, when the database has it
  std::map<std::string, std::vector<SetLeaf>> Leaves;  // per component
  // Set names by component and flag: Group and, where the database has it, NewGroup.
  std::map<std::pair<std::string, std::int32_t>, std::pair<std::string, std::string>> SetNames;
  std::map<std::string, std::vector<std::string>> UnitsOf;  // per unit component, in name order
  // The default units: component, set flag and unit component.
  std::set<std::tuple<std::string, std::int32_t, std::string>> UnitDefaults;
  std::vector<Parameter> Parameters;  // with GroupFlags other than 0, in name order
  std::vector<SharedItem> SharedItems;
  std::vector<SharedItem> GlobalItems;  // the items the database has in _GLOBAL
  std::vector<std::string> ExistingItems;  // every item name of every region, upper case
  // The keys of the data rows of _GLOBAL in any scenario: region, second region, parameter and
  // items (upper case), joined by TAB.
  std::set<std::string> GlobalDataKeys;

  static ModelFacts Read(dao::Database& db);
  // The rows of tblITEMSUNITS the import adds to a commodity of these sets besides its own unit:
  // an electricity carrier (ELC), or else a heat carrier (LTH), takes the TACT and TCAP defaults of
  // its set when the database has both.
  int CarrierUnitRows(std::int32_t commodityFlags) const;
  // The set names of the flags joined by the separator, in increasing bit order.
  std::string SetList(const std::string& component, std::int32_t flags, bool newNames, char separator) const;
};

}  // namespace scengen

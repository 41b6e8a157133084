#pragma once
// What the data dictionary import takes from the template database: the parameter definitions
// (tblPARAMDATA) and set definitions (tblGROUPS) with the index templates of their GAMSArgs, the
// set-membership trees (tblCREATEITEM) and the fixed items of region "-" (bound types, labels,
// years, numbers). The template is opened read-only.

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/gams_template.h"

namespace ddimport {

struct ParameterDefinition {
  std::string parameter;  // the stored name (tblPARAMDATA.Parameter)
  core::GamsTemplate args;
  bool tid = false;
  bool stochastic = false;  // Item6 holds a stage and state of world (Cluster6 81)
  std::array<std::string, 6> components;  // Component1 .. Component6
  std::array<int, 6> regionNumbers{};     // Component1RegionNum .. Component6RegionNum
};

struct GroupDefinition {
  std::string component;
  std::string group;  // the set's name of the older files (tblGROUPS.Group)
  std::int32_t flag = 0;
  core::GamsTemplate args;
};

class Definitions {
 public:
  // Reads the definitions of the template database; failures raise.
  static Definitions Load(const std::string& templatePath);

  const std::vector<const ParameterDefinition*>& ParametersOf(std::string_view symbol) const;
  const std::vector<const GroupDefinition*>& GroupsOf(std::string_view symbol) const;
  // The sets of the component whose bits are in the flags, in increasing bit order.
  std::vector<std::string> GroupNames(std::string_view component, std::int32_t flags) const;
  // The flag of the component's set of that name, 0 when there is none.
  std::int32_t FlagOf(std::string_view component, std::string_view group) const;
  // The sets that may follow the root of the component's set tree (a commodity's type, a time
  // slice's level, ...); 0 when the root is a leaf.
  std::int32_t TypeBits(std::string_view component) const;
  // True when region "-" holds the item with that component (a fixed label, year or number).
  bool IsFixedItem(std::string_view component, std::string_view name) const;

 private:
  std::vector<ParameterDefinition> parameters_;
  std::vector<GroupDefinition> groups_;
  std::unordered_map<std::string, std::vector<const ParameterDefinition*>> parametersBySymbol_;
  std::unordered_map<std::string, std::vector<const GroupDefinition*>> groupsBySymbol_;
  std::unordered_map<std::string, std::vector<const GroupDefinition*>> groupsByComponent_;
  std::map<std::string, std::int32_t> typeBits_;
  std::set<std::string> fixedItems_;  // component + ":" + name in upper case
};

}  // namespace ddimport

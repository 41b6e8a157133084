#pragma once
// The facts of a scenario that decide whether a data row can be written into a file: the directions
// its topology gives a flow, and the items its sets declare, that is, make members of the set GAMS
// checks a label against (PRC, COM, COM_GRP, UC_N).

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/dao/database.h"
#include "platform/dao/nocase.h"

namespace runs {

// The directions of the flows of the TOP-IN and TOP-OUT rows of some scenarios, by region, process
// and commodity: "IN", "OUT" or both, in that order.
class FlowTopology {
 public:
  static FlowTopology Read(dao::Database& db, const std::vector<std::string>& scenarios);

  void Add(std::string_view region, std::string_view process, std::string_view commodity, std::string_view direction);
  // None when the topology does not hold the flow.
  const std::vector<std::string>& Directions(std::string_view region, std::string_view process,
                                             std::string_view commodity) const;

 private:
  std::unordered_map<std::string, std::vector<std::string>> directions_;
};

// The items that the sets of a scenario declare, by region: those whose set word holds the first
// set of their component (all processes, commodities, commodity groups or constraints).
class DeclaredNames {
 public:
  // `constraintsOnly`: only the items of component C, as the trade file declares those of _GLOBAL.
  static DeclaredNames Read(dao::Database& db, const std::string& scenario, const std::vector<std::string>& regions,
                            bool constraintsOnly = false);

  void Add(std::string_view region, std::string_view item);
  // Asked for every name of every row a file writes: looked up as given, letter case ignored,
  // nothing built; several files ask at the same time.
  bool Has(std::string_view region, std::string_view item) const;
  // Adds the names declared in the regions to `names` (upper case): GAMS knows a name, not the
  // region it came from.
  void CollectNames(const std::vector<std::string>& regions, std::unordered_set<std::string>& names) const;

 private:
  using Names = std::unordered_set<std::string, dao::HashNoCase, dao::EqualNoCase>;
  std::unordered_map<std::string, Names, dao::HashNoCase, dao::EqualNoCase> byRegion_;
};

// The facts of one scenario.
struct ScenarioFacts {
  FlowTopology flows;
  DeclaredNames names;
};

// The directions of a flow in two topologies together, in the order IN, OUT.
std::vector<std::string> DirectionsOfBoth(const FlowTopology& first, const FlowTopology& second,
                                          std::string_view region, std::string_view process,
                                          std::string_view commodity);

}  // namespace runs

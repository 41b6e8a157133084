#pragma once
// The facts of the model that decide whether a data row can be written into a file: the directions
// its scenarios' topology gives a flow, and the items their sets declare, that is, make members of
// the set GAMS checks a label against (PRC, COM, COM_GRP, UC_N).

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/dao/database.h"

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

// The items that the sets of some scenarios declare in some regions: those whose set word holds the
// first set of their component (all processes, commodities, commodity groups or constraints).
class DeclaredNames {
 public:
  // `constraintsOnly`: only the items of component C, as the trade file declares those of _GLOBAL.
  static DeclaredNames Read(dao::Database& db, const std::vector<std::string>& scenarios,
                            const std::vector<std::string>& regions, bool constraintsOnly = false);

  void Add(std::string_view region, std::string_view item);
  void Add(const DeclaredNames& other);
  // Declared in the region.
  bool Has(std::string_view region, std::string_view item) const;
  // Declared in any region: GAMS knows a name, not the region it came from.
  bool HasAnywhere(std::string_view item) const;

 private:
  std::unordered_set<std::string> inRegions_;  // DdFactKey(region, item, "")
  std::unordered_set<std::string> names_;      // upper case
};

}  // namespace runs

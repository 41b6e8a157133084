#pragma once
// What the energy system diagram reads from the model database: the processes that supply or use a
// commodity, and the commodity links of every process of the region, for the diagram's region and
// scenarios. Every value is bound.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dao/database.h"
#include "platform/dao/nocase.h"

namespace diagram {

// The region and the scenarios whose rows the diagram reads, and the model's data year columns.
struct DataSource {
  std::string region;
  std::vector<std::string> scenarios;
  std::vector<std::string> periodColumns;
};

// The family's emission options that reach the queries of the other family.
struct EmissionOptions {
  bool explicitEmissions = true;  // ShowExplicitEmissions
  bool derivedEmissions = false;  // ShowDerivedEmissions
};

struct ColumnProcess {
  std::string name;
  std::string description;  // "" for Null
};

// GetCommodityTechnologies: the processes whose time-independent rows link them to the commodity
// through an input (inputSide) or output parameter, in the region or, for a trade link, as Item6
// in Region2; a trade link also links its process, on the opposite side, to Item2 of its own
// Region, so that a trade process stands on each side its links give it. Ordered by technology
// type (descending), then name. A process whose linking parameters carry two technology types
// stands twice.
std::vector<ColumnProcess> CommodityTechnologiesTIMES(dao::Database& db, const DataSource& source, bool inputSide,
                                                      std::string_view commodity);
// The other family: time-series and time-independent rows whose Item2 or Item3 is the commodity,
// the side decided by the sign of the value (a negative value counts on the other side).
std::vector<ColumnProcess> CommodityTechnologiesMARKAL(dao::Database& db, const DataSource& source, bool inputSide,
                                                       std::string_view commodity, const EmissionOptions& options);

// One row of a process's commodity links.
struct ProcessLink {
  std::string item2;
  std::string farItem;  // Item6 (TIMES), Item3 (the other family)
  std::string commType;
  bool reg2Item6 = false;
};
// The links of every process of the region, by process name (letter case ignored), each in the
// order "Item1, CommodityType, Item2, Item6" (the other family: "TechName, CommType, Item2, Item3").
using ProcessLinks = std::map<std::string, std::vector<ProcessLink>, dao::LessNoCase>;

// The input (inputSide) or output side of OpenProcessInputsTIMES / OpenProcessOutputsTIMES, a
// trade link's Item2 in its own Region counted on the side opposite to its parameter's.
ProcessLinks ProcessLinksTIMES(dao::Database& db, const DataSource& source, bool inputSide);
// OpenProcessInputsMARKAL / OpenProcessOutputsMARKAL.
ProcessLinks ProcessLinksMARKAL(dao::Database& db, const DataSource& source, bool inputSide,
                                const EmissionOptions& options);

// The sum of the data period columns of the table (or alias), Nulls counted as 0.
std::string BuildPeriodSumExpression(const std::vector<std::string>& periodColumns, std::string_view table);

// The component and set flags of an item of the region: its first membership row in the
// membership table ("tblSets" for the selected scenarios, "tblCasesItems" for the selected cases)
// by scenario or case name, whatever scenario or case that is.
struct ItemMembership {
  std::string component;
  std::int32_t groupFlags = 0;
};
using ItemMemberships = std::map<std::string, ItemMembership, dao::LessNoCase>;
ItemMemberships ReadItemMemberships(dao::Database& db, std::string_view region, bool forData);

}  // namespace diagram

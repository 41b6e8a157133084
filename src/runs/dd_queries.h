#pragma once
// The queries of the data-dictionary sections and the small parameter tests the writers use: which
// parameters go to the trade file, whether a parameter is a right-hand side.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dao/database.h"
#include "platform/dao/sql_text.h"
#include "runs/dd_context.h"
#include "runs/dd_rows.h"

namespace runs {

using dao::BoundSql;

// The column GamsIsSet of a query on tblPARAMDATA: whether the parameter is a member of the
// parameter set P_SET, the parameters that TIMES declares as sets.
inline constexpr const char* kGamsIsSetColumn =
    "(MOD(IDIV(tblPARAMDATA.GroupFlags, (SELECT Flag FROM tblGROUPS WHERE Component = 'P' AND [Group] = 'P_SET')), "
    "2) = 1) AS GamsIsSet";

// Whether a run of `regionCount` regions has a trade file: always in the TIMES family, else with
// more than one region.
bool HasTradeFile(bool timesFamily, size_t regionCount);

// The condition that chooses the data rows of a file (region "TRADE" for the trade file). A
// regional file takes the region's rows, in the TIMES family those of parameters without "IRE" in
// their name, in the other family those of regional parameters; where tblParamData has
// IsGlobalParam and the run has a trade file, not those of global ones. The trade file takes the rows of
// _GLOBAL and those of a run or external region whose second region is "-", a run or an external
// region (the other family: run regions only), of inter-regional parameters, or, where tblParamData
// has IsGlobalParam, of global ones.
BoundSql BuildRegionCondition(const DdContext& context, std::string_view region,
                              const std::vector<std::string>& runRegions);

}  // namespace runs

namespace modRunModelUtils {

// The condition that sends a parameter to the trade file (interRegional) or to the regional files:
// the TIMES family tests Cluster6 = 41; the other family Cluster6 with BiTradeTabAware, else
// Cluster5, against 0. Ends in a blank.
std::string GetClusterWhereClause(bool interRegional, bool timesFamily, bool biTradeTabAware);

// True when the row's Cluster6 (with BiTradeTabAware) or Cluster5, as a whole number, is not 0. A
// Null cluster raises.
bool IsClusterFieldNonZero(const runs::ParamDataRow& row, bool biTradeTabAware);

// TIMES family: the name begins with "UC__RHS" or "S_UC_RHS"; the other family: it is "RAT__RTY",
// "RAT__XRRHS" or "RAT__RHS". Letter case counts.
bool IsRHSParameter(std::string_view parameter, bool timesFamily);

// The written parameters (those with a GAMSArgs and a set word): Parameter and GAMSArgs, ordered
// by GAMSArgs and Parameter.
std::string WrittenParametersSQL();

// The data query of a time-independent (dataTable "tblTIDData") or time-series ("tblTData")
// section, for one written parameter bound last: its data rows of the scenario that meet the
// region condition (which begins with "AND " and names Region and Region2 unqualified), without an
// item "-none-", with the parameter's definition, ordered by regions and items (runs/
// dd_ordered_rows.h reads the section through it). `extraColumns` is " tblPARAMDATA.RegionInDD, "
// in the TIMES family, else empty.
runs::BoundSql BuildParamDataSQL(std::string_view dataTable, std::string_view extraColumns,
                                 const runs::BoundSql& regionCondition, std::string_view scenario);

// Of the rows of the data query above, those that the label check of a run reads (FindLabelGaps):
// the rows of the parameters named, and the rows of parameters with a commodity group (component
// D) that have an item whose name begins with "<", as the placeholder group <ProcPCG>. Columns:
// Parameter, GAMSArgs, Region, Item1 .. Item6. `oneRegion`: the condition is that of one region's
// file, whose rows are read through the data table's (ScenarioName, Region, Parameter) index.
runs::BoundSql BuildLabelCheckSQL(std::string_view dataTable, const runs::BoundSql& regionCondition,
                                  std::string_view scenario, const std::vector<std::string>& parameters,
                                  bool oneRegion);

// The data row of the key in the scenario, with its parameter's definition, as the data query of
// its table gives it.
runs::BoundSql BuildKeyedRowSQL(std::string_view extraColumns, std::string_view scenario, const runs::RowKey& key);

// The same for a region with rule-based constraints: leaves out the UCRULE_ parameters and the rows
// whose Item1 is a rule-based constraint of the row's region (a component "C" item with the set
// word bit ruleConstraintSetFlag in any scenario), which the rules file writes. Region and Region2
// of the condition are qualified with the data table.
runs::BoundSql BuildParamDataSQLExcludingRules(std::string_view dataTable, std::string_view extraColumns,
                                               const runs::BoundSql& regionCondition, std::string_view scenario,
                                               std::int32_t ruleConstraintSetFlag);

}  // namespace modRunModelUtils

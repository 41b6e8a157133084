#include "runs/dd_queries.h"

#include "core/text_helpers.h"
#include "platform/dao/sql_text.h"
#include "runs/dd_indexes.h"

namespace runs {

bool HasTradeFile(bool timesFamily, size_t regionCount) { return timesFamily || regionCount > 1; }

BoundSql BuildRegionCondition(const DdContext& context, std::string_view region,
                              const std::vector<std::string>& runRegions) {
  if (region != "TRADE") {
    std::string text = "AND (Region = ?) ";
    text += context.timesFamily ? "AND (tblParamData.Parameter NOT LIKE '*IRE*') "
                                : "AND " + modRunModelUtils::GetClusterWhereClause(false, false,
                                                                                   context.biTradeTabAware);
    // The trade file writes every row of a global parameter, so that its one entry is written once.
    if (context.isGlobalParam && HasTradeFile(context.timesFamily, runRegions.size())) text += "AND (IsGlobalParam = 0) ";
    return {std::move(text), {std::string(region)}};
  }
  std::vector<std::string> regions = runRegions;
  if (context.timesFamily) regions.insert(regions.end(), context.externalRegions.begin(), context.externalRegions.end());
  std::vector<std::string> secondRegions{"-"};
  secondRegions.insert(secondRegions.end(), regions.begin(), regions.end());
  BoundSql condition;
  const std::string regionMarks = dao::BindInList(regions, condition.params);
  const std::string secondRegionMarks = dao::BindInList(secondRegions, condition.params);
  condition.text = "AND ((Region IN (" + regionMarks + ") AND Region2 IN (" + secondRegionMarks +
                   ")) OR (Region = '_GLOBAL')) ";
  const std::string interRegional = context.timesFamily ? "(tblParamData.Parameter LIKE '*IRE*') "
                                                        : modRunModelUtils::GetClusterWhereClause(
                                                              true, false, context.biTradeTabAware);
  condition.text += context.isGlobalParam ? "AND (" + interRegional + "OR (IsGlobalParam = 1)) "
                                          : "AND " + interRegional;
  return condition;
}

}  // namespace runs

namespace modRunModelUtils {

namespace {

constexpr const char* kNoNoneItems1To6 =
    "AND (Item1 <> '-none-') AND (Item2 <> '-none-') AND (Item3 <> '-none-') AND (Item4 <> '-none-') "
    "AND (Item5 <> '-none-') AND (Item6 <> '-none-') ";

const std::string kParameterColumns =
    "tblPARAMDATA.Parameter, tblPARAMDATA.GAMSArgs, tblPARAMDATA.Bound, "
    "tblPARAMDATA.Cluster5, tblPARAMDATA.Cluster6, tblPARAMDATA.Component1, tblPARAMDATA.Component2, "
    "tblPARAMDATA.Component3, tblPARAMDATA.Component4, tblPARAMDATA.Component5, tblPARAMDATA.Component6, " +
    std::string(runs::kGamsIsSetColumn) + ", ";

constexpr const char* kWrittenParameters =
    "WHERE ((tblPARAMDATA.GAMSArgs) Is Not Null) AND ((tblPARAMDATA.GroupFlags) <> 0) ";


// The data rows of the scenario that a file writes: FROM and WHERE of a data query, the scenario to
// be bound after the region condition's parameters. CROSS JOIN keeps the parameters the outer loop,
// so that their conditions are tested once per parameter and each one's rows of the scenario and
// region are read through the data table's (ScenarioName, Region, Parameter) index.
// `index` names the data table's index to read through, "" leaving the choice to the planner.
std::string WrittenRowsSource(std::string_view dataTable, const runs::BoundSql& regionCondition,
                              std::string_view index = "") {
  const std::string indexedBy = index.empty() ? "" : " INDEXED BY " + dao::QuoteIdent(std::string(index));
  return "FROM tblPARAMDATA CROSS JOIN " + std::string(dataTable) + " AS tblTorTIDData" + indexedBy + " ON tblPARAMDATA.Parameter = tblTorTIDData.Parameter " + kWrittenParameters + kNoNoneItems1To6 +
         regionCondition.text + "AND ((tblTorTIDData.ScenarioName) = ?) ";
}

// The parameter of a data query, bound after the scenario.
constexpr const char* kOneParameter = "AND (tblPARAMDATA.Parameter = ?) ";

runs::BoundSql WithScenario(std::string sql, const runs::BoundSql& regionCondition, std::string_view scenario) {
  dao::Params params = regionCondition.params;
  params.emplace_back(std::string(scenario));
  return {std::move(sql), std::move(params)};
}

}  // namespace

std::string GetClusterWhereClause(bool interRegional, bool timesFamily, bool biTradeTabAware) {
  if (timesFamily) return interRegional ? "(Cluster6 = 41) " : "(Cluster6 = 0) ";
  const std::string field = biTradeTabAware ? "Cluster6" : "Cluster5";
  return "(" + field + (interRegional ? " <> 0) " : " = 0) ");
}

bool IsClusterFieldNonZero(const runs::ParamDataRow& row, bool biTradeTabAware) {
  return (biTradeTabAware ? row.cluster6 : row.cluster5).ToLong() != 0;
}

bool IsRHSParameter(std::string_view parameter, bool timesFamily) {
  if (timesFamily) return parameter.starts_with("UC__RHS") || parameter.starts_with("S_UC_RHS");
  return parameter == "RAT__RTY" || parameter == "RAT__XRRHS" || parameter == "RAT__RHS";
}

std::string WrittenParametersSQL() {
  return std::string("SELECT tblPARAMDATA.Parameter, tblPARAMDATA.GAMSArgs FROM tblPARAMDATA ") + kWrittenParameters +
         "ORDER BY tblPARAMDATA.GAMSArgs, tblPARAMDATA.Parameter";
}

runs::BoundSql BuildParamDataSQL(std::string_view dataTable, std::string_view extraColumns,
                                 const runs::BoundSql& regionCondition, std::string_view scenario) {
  std::string sql = std::string("SELECT ") + kParameterColumns + std::string(extraColumns) + " tblTorTIDData.* " +
                    WrittenRowsSource(dataTable, regionCondition) +
                    kOneParameter + "ORDER BY tblTorTIDData.Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6";
  return WithScenario(std::move(sql), regionCondition, scenario);
}

runs::BoundSql BuildLabelCheckSQL(std::string_view dataTable, const runs::BoundSql& regionCondition,
                                  std::string_view scenario, const std::vector<std::string>& parameters,
                                  bool oneRegion) {
  // The primary key holds every column this query reads, so that the planner would take it for the
  // rows of one region and read all of them again for each parameter.
  const std::string index = oneRegion ? std::string(dataTable) + "." + kScenarioRegionIndex : "";
  runs::BoundSql query = WithScenario(
      "SELECT tblPARAMDATA.Parameter, tblPARAMDATA.GAMSArgs, tblTorTIDData.Region, Item1, Item2, Item3, Item4, Item5, "
      "Item6 " + WrittenRowsSource(dataTable, regionCondition, index),
      regionCondition, scenario);
  const auto named = [&] {
    return parameters.empty() ? std::string("FALSE")
                              : "tblPARAMDATA.Parameter IN (" + dao::BindInList(parameters, query.params) + ")";
  };
  // The first condition names the parameter alone, so that only the rows of the parameters it keeps
  // are read.
  query.text += "AND (('D' IN (tblPARAMDATA.Component1, tblPARAMDATA.Component2, tblPARAMDATA.Component3, "
                "tblPARAMDATA.Component4, tblPARAMDATA.Component5, tblPARAMDATA.Component6)) OR " + named() + ") ";
  query.text += "AND (" + named() + " OR SUBSTR(Item1, 1, 1) = '<' OR SUBSTR(Item2, 1, 1) = '<' OR "
                "SUBSTR(Item3, 1, 1) = '<' OR SUBSTR(Item4, 1, 1) = '<' OR SUBSTR(Item5, 1, 1) = '<' OR "
                "SUBSTR(Item6, 1, 1) = '<')";
  return query;
}

runs::BoundSql BuildKeyedRowSQL(std::string_view extraColumns, std::string_view scenario, const runs::RowKey& key) {
  runs::BoundSql query{std::string("SELECT ") + kParameterColumns + std::string(extraColumns) + " tblTorTIDData.* " +
                           "FROM tblPARAMDATA INNER JOIN " + (key.timeSeries ? "tblTData" : "tblTIDData") +
                           " AS tblTorTIDData ON tblPARAMDATA.Parameter = tblTorTIDData.Parameter "
                           "WHERE (tblTorTIDData.ScenarioName = ?) AND (tblTorTIDData.Parameter = ?) AND "
                           "(tblTorTIDData.Region = ?) AND (Region2 = ?)",
                       {std::string(scenario), key.parameter, key.region, key.region2}};
  for (size_t i = 0; i < key.items.size(); ++i) {
    query.text += " AND (Item" + std::to_string(i + 1) + " = ?)";
    query.params.emplace_back(key.items[i]);
  }
  return query;
}

runs::BoundSql BuildParamDataSQLExcludingRules(std::string_view dataTable, std::string_view extraColumns,
                                               const runs::BoundSql& regionCondition, std::string_view scenario,
                                               std::int32_t ruleConstraintSetFlag) {
  const std::string t(dataTable);
  const std::string condition = modUtilities::ReplaceAll(regionCondition.text, "Region", t + ".Region");
  // A row stays unless its Item1 is a rule-based constraint of its region: rows whose Item1 is no
  // item with sets (the "-" of a commodity's projection, a time slice's share) are data too.
  std::string sql = std::string("SELECT ") + kParameterColumns + std::string(extraColumns) + " " + t +
                    ".* FROM tblPARAMDATA CROSS JOIN " + t + " ON (tblPARAMDATA.Parameter = " + t + ".Parameter) " +
                    kWrittenParameters + "AND ((tblPARAMDATA.Parameter) NOT LIKE 'UCRULE_*') " +
                    "AND NOT EXISTS (SELECT * FROM tblITEMS INNER JOIN tblSETS ON (tblITEMS.Item = tblSETS.Item) AND "
                    "(tblITEMS.Region = tblSETS.Region) WHERE (tblITEMS.Region = " + t + ".Region) AND (tblITEMS.Item = " +
                    t + ".Item1) AND (tblITEMS.Component = 'C') AND (MOD(IDIV(tblSETS.GroupFlags, " +
                    std::to_string(ruleConstraintSetFlag) + "), 2) = 1)) " + kNoNoneItems1To6 + condition +
                    "AND ((" + t + ".ScenarioName) = ?) " + kOneParameter + "ORDER BY " + t +
                    ".Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6";
  return WithScenario(std::move(sql), regionCondition, scenario);
}

}  // namespace modRunModelUtils

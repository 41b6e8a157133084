#include "runs/dd_row_facts.h"

#include "core/text_helpers.h"
#include "platform/dao/sql_text.h"
#include "runs/dd_context.h"

namespace runs {

namespace {
const std::vector<std::string> kNoDirections;
}  // namespace

FlowTopology FlowTopology::Read(dao::Database& db, const std::vector<std::string>& scenarios) {
  FlowTopology topology;
  dao::Params params;
  const std::string scenarioMarks = dao::BindInList(scenarios, params);
  for (dao::Reader rows = db.OpenReader("SELECT DISTINCT Region, Item1, Item2, Parameter FROM tblTIDDATA "
                                        "WHERE Parameter IN ('TOP-IN', 'TOP-OUT') AND ScenarioName IN (" +
                                            scenarioMarks + ") ORDER BY Parameter",
                                        params);
       rows.Next();)
    topology.Add(rows.GetText(0), rows.GetText(1), rows.GetText(2), rows.GetText(3) == "TOP-IN" ? "IN" : "OUT");
  return topology;
}

void FlowTopology::Add(std::string_view region, std::string_view process, std::string_view commodity,
                       std::string_view direction) {
  std::vector<std::string>& directions = directions_[DdFactKey(region, process, commodity)];
  if (directions.empty() || directions.back() != direction) directions.emplace_back(direction);
}

const std::vector<std::string>& FlowTopology::Directions(std::string_view region, std::string_view process,
                                                         std::string_view commodity) const {
  const auto it = directions_.find(DdFactKey(region, process, commodity));
  return it == directions_.end() ? kNoDirections : it->second;
}

DeclaredNames DeclaredNames::Read(dao::Database& db, const std::vector<std::string>& scenarios,
                                  const std::vector<std::string>& regions, bool constraintsOnly) {
  DeclaredNames names;
  if (scenarios.empty() || regions.empty()) return names;
  dao::Params params;
  const std::string scenarioMarks = dao::BindInList(scenarios, params);
  const std::string regionMarks = dao::BindInList(regions, params);
  std::string sql = "SELECT DISTINCT tblSETS.Region, tblSETS.Item FROM tblSETS INNER JOIN tblITEMS ON "
                    "(tblSETS.Region = tblITEMS.Region) AND (tblSETS.Item = tblITEMS.Item) "
                    "WHERE tblSETS.ScenarioName IN (" + scenarioMarks + ") AND tblSETS.Region IN (" + regionMarks +
                    ") AND (MOD(tblSETS.GroupFlags, 2) = 1)";
  sql += constraintsOnly ? " AND tblITEMS.Component = 'C'" : " AND tblITEMS.Component IN ('T', 'E', 'D', 'C')";
  for (dao::Reader rows = db.OpenReader(sql, params); rows.Next();) names.Add(rows.GetText(0), rows.GetText(1));
  return names;
}

void DeclaredNames::Add(std::string_view region, std::string_view item) {
  inRegions_.insert(DdFactKey(region, item, ""));
  names_.insert(modUtilities::UpperCase(item));
}

void DeclaredNames::Add(const DeclaredNames& other) {
  inRegions_.insert(other.inRegions_.begin(), other.inRegions_.end());
  names_.insert(other.names_.begin(), other.names_.end());
}

bool DeclaredNames::Has(std::string_view region, std::string_view item) const {
  return inRegions_.contains(DdFactKey(region, item, ""));
}

bool DeclaredNames::HasAnywhere(std::string_view item) const {
  return names_.contains(modUtilities::UpperCase(item));
}

}  // namespace runs

/*
 * Loads from the database the flow directions and declared items that decide whether a data row
 * can be written, and keeps them in memory for lookups. Each Read runs one query and passes its
 * rows to Add; after that, lookups need no database. Flows are stored under a key that Add and
 * Directions build alike, and names sit in one set per region. DirectionsOfBoth joins two
 * topologies without changing either.
 */
#include "runs/dd_row_facts.h"

#include <algorithm>

#include "core/text_helpers.h"
#include "platform/dao/sql_text.h"
#include "runs/dd_context.h"

namespace runs {

namespace {
// Directions returns a reference, so a flow it does not find needs an empty list that outlives the
// call.
const std::vector<std::string> kNoDirections;
}  // namespace

FlowTopology FlowTopology::Read(dao::Database& db, const std::vector<std::string>& scenarios) {
  FlowTopology topology;
  dao::Params params;
  const std::string scenarioMarks = dao::BindInList(scenarios, params);
  // The ORDER BY matters: TOP-IN sorts before TOP-OUT, so a flow with both receives IN first, and
  // Add can detect repeats by looking at the last entry alone.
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
  // Expects a flow's directions to arrive grouped: IN, IN, OUT is kept as IN, OUT, but IN, OUT, IN
  // would be kept as three entries.
  if (directions.empty() || directions.back() != direction) directions.emplace_back(direction);
}

const std::vector<std::string>& FlowTopology::Directions(std::string_view region, std::string_view process,
                                                         std::string_view commodity) const {
  const auto it = directions_.find(DdFactKey(region, process, commodity));
  return it == directions_.end() ? kNoDirections : it->second;
}

std::vector<std::string> DirectionsOfBoth(const FlowTopology& first, const FlowTopology& second,
                                          std::string_view region, std::string_view process,
                                          std::string_view commodity) {
  std::vector<std::string> directions;
  // The break keeps a direction that both topologies hold from being added twice: {IN} and {IN,
  // OUT} give {IN, OUT}.
  for (const char* direction : {"IN", "OUT"})
    for (const FlowTopology* topology : {&first, &second}) {
      const std::vector<std::string>& given = topology->Directions(region, process, commodity);
      if (std::find(given.begin(), given.end(), direction) != given.end()) {
        directions.emplace_back(direction);
        break;
      }
    }
  return directions;
}

DeclaredNames DeclaredNames::Read(dao::Database& db, const std::string& scenario,
                                  const std::vector<std::string>& regions, bool constraintsOnly) {
  DeclaredNames names;
  if (regions.empty()) return names;
  // The scenario goes in first because its mark precedes the region marks, which BindInList
  // appends.
  dao::Params params{scenario};
  const std::string regionMarks = dao::BindInList(regions, params);
  // The MOD tests the lowest bit of the set word: 5 passes, 4 does not.
  std::string sql = "SELECT tblSETS.Region, tblSETS.Item FROM tblSETS INNER JOIN tblITEMS ON "
                    "(tblSETS.Region = tblITEMS.Region) AND (tblSETS.Item = tblITEMS.Item) "
                    "WHERE tblSETS.ScenarioName = ? AND tblSETS.Region IN (" + regionMarks +
                    ") AND (MOD(tblSETS.GroupFlags, 2) = 1)";
  sql += constraintsOnly ? " AND tblITEMS.Component = 'C'" : " AND tblITEMS.Component IN ('T', 'E', 'D', 'C')";
  for (dao::Reader rows = db.OpenReader(sql, params); rows.Next();) names.Add(rows.GetText(0), rows.GetText(1));
  return names;
}

void DeclaredNames::Add(std::string_view region, std::string_view item) {
  auto names = byRegion_.find(region);
  if (names == byRegion_.end()) names = byRegion_.emplace(std::string(region), Names()).first;
  names->second.emplace(item);
}

bool DeclaredNames::Has(std::string_view region, std::string_view item) const {
  const auto names = byRegion_.find(region);
  return names != byRegion_.end() && names->second.contains(item);
}

void DeclaredNames::CollectNames(const std::vector<std::string>& regions,
                                 std::unordered_set<std::string>& names) const {
  // The target set compares letter case, so upper case makes "Coal" and "COAL" one entry; whoever
  // looks a name up there must fold it the same way.
  for (const std::string& region : regions)
    if (const auto declared = byRegion_.find(region); declared != byRegion_.end())
      for (const std::string& item : declared->second) names.insert(modUtilities::UpperCase(item));
}

}  // namespace runs

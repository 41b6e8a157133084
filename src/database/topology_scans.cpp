#include "database/topology_scans.h"

#include <algorithm>
#include <array>
#include <exception>
#include <numeric>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/error_text.h"
#include "database/topology_keys.h"
#include "platform/dao/nocase.h"
#include "platform/dao/recordset.h"
#include "platform/dao/sql_text.h"

namespace modDatabase {

namespace {

constexpr const char* kKeyColumns[] = {"ScenarioName", "Parameter", "Region", "Region2", "Item1",
                                       "Item2",        "Item3",     "Item4",  "Item5",   "Item6"};

// The key columns of a data row, in the order of a finding line.
std::string KeyColumns() {
  std::string columns;
  for (const char* column : kKeyColumns) columns += (columns.empty() ? "" : ", ") + std::string(column);
  return columns;
}

bool ReportFailure(ui::Prompt& prompt, std::string_view procedure, const std::exception& error) {
  core::ShowWarning(prompt, core::UnexpectedErrorText("modDatabase::" + std::string(procedure), error,
                                                      core::ContactNote::AfterDescription));
  return false;
}

void DeleteRows(dao::Database& db, const std::string& table, const std::vector<long long>& ids) {
  db.Execute("DELETE FROM " + table + " WHERE rowid IN (SELECT value FROM json_each(?))",
                                    {dao::JsonNumberArray(ids)});
}

// The processes in scope by the key of their scenario, region and name, each with its TOP-IN and
// TOP-OUT commodities, folded.
using Topologies = std::unordered_map<std::string, std::vector<std::string>>;

Topologies ReadTopologies(dao::Database& db) {
  Topologies topologies;
  std::string key;
  for (auto row = db.OpenReader("SELECT ScenarioName, Region, Process FROM tblProcessesTemp"); row.Next();)
    topologies[TopologyKey(key, {row.GetText(0), row.GetText(1), row.GetText(2)})];
  for (auto row = db.OpenReader(
           "SELECT ScenarioName, Region, Process, IOCommOrPCG FROM tblProcessIOCommOrPCGTemp "
           "WHERE TopologyParam IN ('TOP-IN', 'TOP-OUT')");
       row.Next();)
    if (auto process = topologies.find(TopologyKey(key, {row.GetText(0), row.GetText(1), row.GetText(2)}));
        process != topologies.end())
      process->second.push_back(dao::FoldedKey(row.GetText(3)));
  return topologies;
}

bool InTopology(const std::vector<std::string>& topology, std::string_view commodity) {
  return std::any_of(topology.begin(), topology.end(),
                     [&](const std::string& folded) { return dao::EqualsNoCase(folded, commodity); });
}

// A failing data row, read with the rowid in column 0 and the key columns after it.
struct FailingRow {
  long long rowid = 0;
  ParamInstanceKey key;
  std::string process;  // of a membership row: the process whose topology lacks its commodity
  // The names it is listed by, folded, each ended by a character below every other: compared as
  // bytes, these sort as the database sorts the names one after another.
  std::string order;

  explicit FailingRow(const dao::Reader& row) : rowid(row.GetLong(0)) {
    for (size_t c = 0; c < key.size(); ++c) key[c] = row.GetText(static_cast<int>(c) + 1);
  }
  void OrderBy(std::string_view name) {
    for (const char letter : name) order += dao::FoldCase(letter);
    order += '\0';
  }
};

// The failing rows are sorted here rather than by the database's sorter, several times slower
// over ten columns of text; their places are sorted first, so that each row moves once.
void SortFailingRows(std::vector<FailingRow>& rows) {
  std::vector<size_t> places(rows.size());
  std::iota(places.begin(), places.end(), size_t{0});
  std::sort(places.begin(), places.end(), [&rows](size_t a, size_t b) { return rows[a].order < rows[b].order; });
  std::vector<FailingRow> sorted;
  sorted.reserve(rows.size());
  for (const size_t place : places) sorted.push_back(std::move(rows[place]));
  rows.swap(sorted);
}

constexpr int kFirstPosition = 2, kLastPosition = 4;  // the items examined: Item2 .. Item4

// The positions examined in a parameter's rows, as bits (1 << position), by parameter.
using ExaminedPositions = std::unordered_map<std::string, int, dao::HashNoCase, dao::EqualNoCase>;

ExaminedPositions PositionsOfParameters(dao::Database& db, ParamDataTable table) {
  const std::string process = "Component1 = 'T' AND GroupFlags <> 0";
  // The topology rows themselves are not examined.
  const std::string notTopology =
      table == ParamDataTable::TimeIndependent ? " AND Parameter <> 'TOP-IN' AND Parameter <> 'TOP-OUT'" : "";
  // Where the parameter takes a commodity group, a commodity standing in its place is examined.
  ExaminedPositions positions;
  auto reader = db.OpenReader("SELECT Parameter, " + process + " AND Component2 = 'E'" + notTopology + ", " +
                              process + " AND Component3 = 'D', " + process + " AND Component4 = 'D' FROM tblPARAMDATA");
  while (reader.Next()) {
    int bits = 0;
    for (int position = kFirstPosition; position <= kLastPosition; ++position)
      if (reader.GetLong(position - kFirstPosition + 1) != 0) bits |= 1 << position;
    if (bits != 0) positions.emplace(reader.GetText(0), bits);
  }
  return positions;
}

using FailingRowsByPosition = std::array<std::vector<FailingRow>, kLastPosition + 1>;

// The failing rows with their keys, by position, each position's in the order of the key columns
// as the database sorts them: one pass over the table, each row checked against the work tables
// and items held in memory, which takes a fraction of the time of probing their indexes for every
// row.
FailingRowsByPosition FailingRowsOf(dao::Database& db, const std::string& table, const ExaminedPositions& positions) {
  const Topologies topologies = ReadTopologies(db);
  const TopologyKeys commodities = ReadTopologyKeys(db, "SELECT Region, Item FROM tblITEMS WHERE Component = 'E'");
  std::string key;

  FailingRowsByPosition failing;
  RowProcessLookup processes(topologies);
  // Column 0 the rowid, then the key columns: ScenarioName 1, Parameter 2, Region 3, Item<n> 4 + n.
  auto row = db.OpenReader("SELECT rowid, " + KeyColumns() + " FROM " + table);
  while (row.Next()) {
    const auto examined = positions.find(row.GetText(2));
    if (examined == positions.end()) continue;
    const std::string_view scenario = row.GetText(1), region = row.GetText(3), process = row.GetText(5);
    const auto topology = processes.Find(scenario, region, process);
    if (topology == topologies.end()) continue;
    for (int position = kFirstPosition; position <= kLastPosition; ++position) {
      if ((examined->second & (1 << position)) == 0) continue;
      const std::string_view commodity = row.GetText(position + 4);
      if (position != 2 && !commodities.contains(TopologyKey(key, {region, commodity}))) continue;
      if (InTopology(topology->second, commodity)) continue;
      FailingRow& found = failing[static_cast<size_t>(position)].emplace_back(row);
      for (const std::string& name : found.key) found.OrderBy(name);
    }
  }
  for (std::vector<FailingRow>& rows : failing) SortFailingRows(rows);
  return failing;
}

// The membership rows (COM_GMAP) of the true commodity groups whose commodity (Item2) is no TOP-IN
// or TOP-OUT of a process of the group (Item3), once for every such process, by scenario, region,
// process, group, commodity and the other key columns.
std::vector<FailingRow> FailingMemberships(dao::Database& db) {
  const Topologies topologies = ReadTopologies(db);
  std::string key;
  // The processes of each true group, as the work table names them, by scenario, region and group.
  std::unordered_map<std::string, std::vector<std::string>> processesOf;
  for (auto row = db.OpenReader("SELECT ScenarioName, Region, TrueCG, Process FROM tblProcessTrueCGTemp"); row.Next();)
    processesOf[TopologyKey(key, {row.GetText(0), row.GetText(1), row.GetText(2)})].emplace_back(row.GetText(3));

  std::vector<FailingRow> failing;
  // Column 0 the rowid, then the key columns: ScenarioName 1, Parameter 2, Region 3, Region2 4,
  // Item<n> 4 + n.
  auto row = db.OpenReader("SELECT rowid, " + KeyColumns() + " FROM tblTIDDATA WHERE Parameter = 'COM_GMAP'");
  while (row.Next()) {
    const std::string_view scenario = row.GetText(1), region = row.GetText(3), commodity = row.GetText(6);
    const auto group = processesOf.find(TopologyKey(key, {scenario, region, row.GetText(7)}));
    if (group == processesOf.end()) continue;
    for (const std::string& process : group->second) {
      const auto topology = topologies.find(TopologyKey(key, {scenario, region, process}));
      if (topology != topologies.end() && InTopology(topology->second, commodity)) continue;
      FailingRow& found = failing.emplace_back(row);
      found.process = process;
      for (const std::string_view name : {scenario, region, std::string_view(process), row.GetText(7), commodity,
                                          row.GetText(4), row.GetText(5), row.GetText(8), row.GetText(9),
                                          row.GetText(10)})
        found.OrderBy(name);
    }
  }
  SortFailingRows(failing);
  return failing;
}

}  // namespace

bool DisplayParamsNotMatchingProcessTopology(ui::Prompt& prompt, dao::Database& db, ParamDataTable table,
                                             const std::vector<std::string>& scenarios,
                                             const std::vector<std::string>& regions, bool deleting, long long& count,
                                             TopologyLog& log) {
  const bool timeSeries = table == ParamDataTable::TimeSeries;
  const std::string prefix = timeSeries ? "TS " : "TID ";
  const std::string name = timeSeries ? "tblTDATA" : "tblTIDDATA";
  try {
    // The work tables hold the processes of the scenarios and regions given; none given, no row.
    FailingRowsByPosition failing;
    if (!scenarios.empty() && !regions.empty()) failing = FailingRowsOf(db, name, PositionsOfParameters(db, table));
    std::unordered_set<long long> deleted;
    for (int position = kFirstPosition; position <= kLastPosition; ++position) {
      WriteTopologyLogSection(log, prefix + "Process parameter instances where Item" + std::to_string(position) +
                                       " Commodity is not an I/O Commodity for the Process");
      std::vector<long long> ids;
      for (const FailingRow& row : failing[static_cast<size_t>(position)]) {
        if (deleted.contains(row.rowid)) continue;
        ++count;
        WriteParamInstanceLogLine(log, row.key, "");
        ids.push_back(row.rowid);
      }
      if (deleting && !ids.empty()) {
        DeleteRows(db, name, ids);
        // A row deleted here is not found again in the next section.
        deleted.insert(ids.begin(), ids.end());
      }
    }
    return true;
  } catch (const std::exception& error) {
    return ReportFailure(prompt, "DisplayParamsNotMatchingProcessTopology", error);
  }
}

bool DeleteCOM_GMAPParamsNotMatchingProcessTopology(ui::Prompt& prompt, dao::Database& db, bool deleting,
                                                    long long& count, TopologyLog& log) {
  try {
    WriteTopologyLogSection(
        log,
        "COM_GMAP parameter instances where Item2 Commodity for Item3 TrueCG is not an I/O Commodity for the Process");
    std::vector<long long> ids;
    for (const FailingRow& row : FailingMemberships(db)) {
      ++count;
      WriteParamInstanceLogLine(log, row.key, "(Process " + row.process + ")");
      ids.push_back(row.rowid);
    }
    // A row that fails for several processes is listed for each and deleted once.
    if (deleting && !ids.empty()) DeleteRows(db, "tblTIDDATA", ids);
    return true;
  } catch (const std::exception& error) {
    return ReportFailure(prompt, "DeleteCOM_GMAPParamsNotMatchingProcessTopology", error);
  }
}

}  // namespace modDatabase

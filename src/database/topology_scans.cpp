#include "database/topology_scans.h"

#include <algorithm>
#include <array>
#include <exception>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/error_text.h"
#include "core/program_state.h"
#include "database/current_model.h"
#include "database/topology_keys.h"
#include "platform/dao/nocase.h"
#include "platform/dao/recordset.h"
#include "platform/dao/sql_text.h"

namespace modDatabase {

namespace {

constexpr const char* kKeyColumns[] = {"ScenarioName", "Parameter", "Region", "Region2", "Item1",
                                       "Item2",        "Item3",     "Item4",  "Item5",   "Item6"};

// The key columns of a data row, in the order of a finding line, each after `prefix`.
std::string KeyColumns(std::string_view prefix) {
  std::string columns;
  for (const char* column : kKeyColumns) columns += (columns.empty() ? "" : ", ") + std::string(prefix) + column;
  return columns;
}

// True when the process has the commodity as a TOP-IN or TOP-OUT in the scenario and region of
// the data row "d": two probes of the topology table's key.
std::string HasTopology(std::string_view process, std::string_view commodity) {
  return "EXISTS (SELECT 1 FROM tblProcessIOCommOrPCGTemp AS c WHERE c.ScenarioName = d.ScenarioName "
         "AND c.Region = d.Region AND c.Process = " +
         std::string(process) +
         " AND c.TopologyParam IN ('TOP-IN', 'TOP-OUT') AND c.IOCommOrPCG = " + std::string(commodity) + ")";
}

// The failing rows "d" of a data table: `from` is the FROM and WHERE text that selects them, with
// its parameters; each is read with its key and `extraColumns`, in `order`.
struct FailingRows {
  std::string table;
  std::string from;
  dao::Params params;
  std::string order;
  std::string extraColumns;
};

// Hands every failing row to `writeLine`, then, when deleting, deletes them by their key.
template <class WriteLine>
void ListAndDelete(const FailingRows& rows, bool deleting, WriteLine writeLine) {
  dao::Database& db = database::ModelDatabase();
  {
    auto reader = db.OpenReader(
        "SELECT " + KeyColumns("d.") + rows.extraColumns + " " + rows.from + " ORDER BY " + rows.order, rows.params);
    while (reader.Next()) writeLine(reader);
  }
  if (deleting)
    db.Execute("DELETE FROM " + rows.table + " WHERE (" + KeyColumns("") + ") IN (SELECT " + KeyColumns("d.") + " " +
                   rows.from + ")",
               rows.params);
}

// The key of a row read with the key columns first.
ParamInstanceKey KeyOf(const dao::Reader& row) {
  ParamInstanceKey key;
  for (size_t c = 0; c < key.size(); ++c) key[c] = row.GetText(static_cast<int>(c));
  return key;
}

bool ReportFailure(std::string_view procedure, const std::exception& error) {
  core::ShowWarning(
      core::UnexpectedErrorText("modDatabase::" + std::string(procedure), error, core::ContactNote::AfterDescription));
  return false;
}

constexpr int kFirstPosition = 2, kLastPosition = 4;  // the items examined: Item2 .. Item4

// The positions examined in a parameter's rows, as bits (1 << position), by parameter.
using ExaminedPositions = std::unordered_map<std::string, int, dao::HashNoCase, dao::EqualNoCase>;

ExaminedPositions PositionsOfParameters(ParamDataTable table) {
  const std::string process = "Component1 = 'T' AND GroupFlags <> 0";
  // The topology rows themselves are not examined.
  const std::string notTopology =
      table == ParamDataTable::TimeIndependent ? " AND Parameter <> 'TOP-IN' AND Parameter <> 'TOP-OUT'" : "";
  // Where the parameter takes a commodity group, a commodity standing in its place is examined.
  ExaminedPositions positions;
  auto reader = database::ModelDatabase().OpenReader("SELECT Parameter, " + process + " AND Component2 = 'E'" +
                                                 notTopology + ", " + process + " AND Component3 = 'D', " + process +
                                                 " AND Component4 = 'D' FROM tblPARAMDATA");
  while (reader.Next()) {
    int bits = 0;
    for (int position = kFirstPosition; position <= kLastPosition; ++position)
      if (reader.GetLong(position - kFirstPosition + 1) != 0) bits |= 1 << position;
    if (bits != 0) positions.emplace(reader.GetText(0), bits);
  }
  return positions;
}

struct FailingRow {
  long long rowid = 0;
  ParamInstanceKey key;
};
using FailingRowsByPosition = std::array<std::vector<FailingRow>, kLastPosition + 1>;

// The failing rows with their keys, by position, each position's in the order of the key columns
// as the database sorts them: one pass over the table, each row checked against the work tables
// and items held in memory, which takes a fraction of the time of probing their indexes for every
// row, and the few failing rows sorted here rather than by the database's sorter, several times
// slower over ten columns of text.
FailingRowsByPosition FailingRowsOf(const std::string& table, const ExaminedPositions& positions) {
  dao::Database& db = database::ModelDatabase();
  // The processes in scope, each with its TOP-IN and TOP-OUT commodities, folded.
  std::unordered_map<std::string, std::vector<std::string>> topologyOf;
  std::string key;
  for (auto row = db.OpenReader("SELECT ScenarioName, Region, Process FROM tblProcessesTemp"); row.Next();)
    topologyOf[TopologyKey(key, {row.GetText(0), row.GetText(1), row.GetText(2)})];
  for (auto row = db.OpenReader(
           "SELECT ScenarioName, Region, Process, IOCommOrPCG FROM tblProcessIOCommOrPCGTemp "
           "WHERE TopologyParam IN ('TOP-IN', 'TOP-OUT')");
       row.Next();)
    if (auto process = topologyOf.find(TopologyKey(key, {row.GetText(0), row.GetText(1), row.GetText(2)}));
        process != topologyOf.end())
      process->second.push_back(dao::FoldedKey(row.GetText(3)));
  const TopologyKeys commodities = ReadTopologyKeys(db, "SELECT Region, Item FROM tblITEMS WHERE Component = 'E'");
  const auto inTopology = [](const std::vector<std::string>& topology, std::string_view commodity) {
    return std::any_of(topology.begin(), topology.end(),
                       [&](const std::string& folded) { return dao::EqualsNoCase(folded, commodity); });
  };

  FailingRowsByPosition failing;
  RowProcessLookup processes(topologyOf);
  // Column 0 the rowid, then the key columns: ScenarioName 1, Parameter 2, Region 3, Item<n> 4 + n.
  auto row = db.OpenReader("SELECT rowid, " + KeyColumns("") + " FROM " + table);
  while (row.Next()) {
    const auto examined = positions.find(row.GetText(2));
    if (examined == positions.end()) continue;
    const std::string_view scenario = row.GetText(1), region = row.GetText(3), process = row.GetText(5);
    const auto topology = processes.Find(scenario, region, process);
    if (topology == topologyOf.end()) continue;
    for (int position = kFirstPosition; position <= kLastPosition; ++position) {
      if ((examined->second & (1 << position)) == 0) continue;
      const std::string_view commodity = row.GetText(position + 4);
      if (position != 2 && !commodities.contains(TopologyKey(key, {region, commodity}))) continue;
      if (inTopology(topology->second, commodity)) continue;
      FailingRow& found = failing[static_cast<size_t>(position)].emplace_back();
      found.rowid = row.GetLong(0);
      for (size_t c = 0; c < found.key.size(); ++c) found.key[c] = row.GetText(static_cast<int>(c) + 1);
    }
  }
  for (std::vector<FailingRow>& rows : failing)
    std::sort(rows.begin(), rows.end(), [](const FailingRow& a, const FailingRow& b) {
      for (size_t c = 0; c < a.key.size(); ++c)
        if (const int order = dao::CompareNoCase(a.key[c], b.key[c]); order != 0) return order < 0;
      return false;
    });
  return failing;
}

}  // namespace

bool DisplayParamsNotMatchingProcessTopology(ParamDataTable table, const std::vector<std::string>& scenarios,
                                             const std::vector<std::string>& regions, bool deleting, long long& count,
                                             TopologyLog& log) {
  const bool timeSeries = table == ParamDataTable::TimeSeries;
  const std::string prefix = timeSeries ? "TS " : "TID ";
  const std::string name = timeSeries ? "tblTDATA" : "tblTIDDATA";
  try {
    // The work tables hold the processes of the scenarios and regions given; none given, no row.
    FailingRowsByPosition failing;
    if (!scenarios.empty() && !regions.empty()) failing = FailingRowsOf(name, PositionsOfParameters(table));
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
        database::ModelDatabase().Execute("DELETE FROM " + name + " WHERE rowid IN (SELECT value FROM json_each(?))",
                                      {dao::JsonNumberArray(ids)});
        // A row deleted here is not found again in the next section.
        deleted.insert(ids.begin(), ids.end());
      }
    }
    return true;
  } catch (const std::exception& error) {
    return ReportFailure("DisplayParamsNotMatchingProcessTopology", error);
  }
}

bool DeleteCOM_GMAPParamsNotMatchingProcessTopology(bool deleting, long long& count, TopologyLog& log) {
  try {
    WriteTopologyLogSection(
        log,
        "COM_GMAP parameter instances where Item2 Commodity for Item3 TrueCG is not an I/O Commodity for the Process");
    // A membership row is examined once for every process whose true commodity group it belongs to.
    FailingRows rows;
    rows.table = "tblTIDDATA";
    rows.from =
        "FROM tblTIDDATA AS d INNER JOIN tblProcessTrueCGTemp AS g ON d.ScenarioName = g.ScenarioName "
        "AND d.Region = g.Region AND d.Item3 = g.TrueCG WHERE d.Parameter = 'COM_GMAP' AND NOT " +
        HasTopology("g.Process", "d.Item2");
    rows.order =
        "d.ScenarioName, d.Region, g.Process, g.TrueCG, d.Item2, d.Region2, d.Item1, d.Item4, d.Item5, d.Item6";
    rows.extraColumns = ", g.Process";
    ListAndDelete(rows, deleting, [&](const dao::Reader& row) {
      ++count;
      WriteParamInstanceLogLine(log, KeyOf(row), "(Process " + std::string(row.GetText(10)) + ")");
    });
    return true;
  } catch (const std::exception& error) {
    return ReportFailure("DeleteCOM_GMAPParamsNotMatchingProcessTopology", error);
  }
}

}  // namespace modDatabase

#include "database/topology_scans.h"

#include <exception>
#include <string_view>

#include "core/error_text.h"
#include "core/program_state.h"
#include "database/current_model.h"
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

bool ReportFailure(std::string_view procedure, const std::exception& error) {
  core::ShowWarning(
      core::UnexpectedErrorText("modDatabase::" + std::string(procedure), error, core::ContactNote::AfterDescription));
  return false;
}

FailingRows PositionRows(ParamDataTable table, int position, const std::vector<std::string>& scenarios,
                         const std::vector<std::string>& regions) {
  const bool timeSeries = table == ParamDataTable::TimeSeries;
  const std::string name = timeSeries ? "tblTDATA" : "tblTIDDATA";
  const std::string n = std::to_string(position), item = "d.Item" + n;
  // The parameters lead, so that only the rows of the parameters examined are read.
  std::string from = "FROM tblPARAMDATA AS p CROSS JOIN " + name +
                     " AS d ON d.Parameter = p.Parameter "
                     "INNER JOIN tblProcessesTemp AS TEMP ON d.ScenarioName = TEMP.ScenarioName "
                     "AND d.Region = TEMP.Region AND d.Item1 = TEMP.Process ";
  std::string commodity = item;
  std::string where = "WHERE p.Component1 = 'T' AND p.GroupFlags <> 0 ";
  if (position == 2) {
    where += "AND p.Component2 = 'E' ";
    // The topology rows themselves are not examined.
    if (!timeSeries) where += "AND p.Parameter <> 'TOP-IN' AND p.Parameter <> 'TOP-OUT' ";
  } else {
    // Where the parameter takes a commodity group, only a commodity standing in its place is examined.
    from += "INNER JOIN tblITEMS AS i ON i.Region = d.Region AND i.Item = " + item + " ";
    where += "AND p.Component" + n + " = 'D' AND i.Component = 'E' ";
    commodity = "i.Item";  // probes the topology only once the item is known to be a commodity
  }
  FailingRows rows;
  rows.table = name;
  rows.order = KeyColumns("d.");
  where += "AND d.Region IN (" + dao::BindInList(regions, rows.params) + ") ";
  where += "AND d.ScenarioName IN (" + dao::BindInList(scenarios, rows.params) + ") ";
  rows.from = from + where + "AND NOT " + HasTopology("d.Item1", commodity);
  return rows;
}

}  // namespace

bool DisplayParamsNotMatchingProcessTopology(ParamDataTable table, const std::vector<std::string>& scenarios,
                                             const std::vector<std::string>& regions, bool deleting, long long& count,
                                             TopologyLog& log) {
  const std::string prefix = table == ParamDataTable::TimeSeries ? "TS " : "TID ";
  try {
    for (int position = 2; position <= 4; ++position) {
      WriteTopologyLogSection(log, prefix + "Process parameter instances where Item" + std::to_string(position) +
                                       " Commodity is not an I/O Commodity for the Process");
      ListAndDelete(PositionRows(table, position, scenarios, regions), deleting, [&](const dao::Reader& row) {
        ++count;
        WriteParamInstanceLogLine(log, row, "");
      });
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
      WriteParamInstanceLogLine(log, row, "(Process " + std::string(row.GetText(10)) + ")");
    });
    return true;
  } catch (const std::exception& error) {
    return ReportFailure("DeleteCOM_GMAPParamsNotMatchingProcessTopology", error);
  }
}

}  // namespace modDatabase

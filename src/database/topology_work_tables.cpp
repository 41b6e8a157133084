/*
 * Fills the work tables that the scans read: the processes in scope, their topology rows and the
 * true groups they name. The process table comes first, because the other two are drawn from it
 * and would keep to an old scope if it were rebuilt without them. Each builder goes through Build,
 * which turns an exception into a warning and false, so the caller can stop before scanning.
 */
#include "database/topology_work_tables.h"

#include <array>
#include <exception>
#include <functional>
#include <string_view>

#include "core/error_text.h"
#include "database/topology_keys.h"
#include "platform/dao/recordset.h"
#include "platform/dao/sql_text.h"

namespace modDatabase {

namespace {

// Empties the table, then fills it; a fill that fails is undone, leaving the table empty.
bool Build(ui::Prompt& prompt, dao::Database& db, std::string_view procedure, const std::string& table,
           const std::function<void(dao::Database&)>& fill) {
  try {
    // The emptying stands before the guard: inside it, undoing a failed fill would also bring back
    // the rows of an earlier run.
    db.Execute("DELETE FROM " + table);
    dao::TransactionGuard filling(db);
    fill(db);
    filling.Commit();
    return true;
  } catch (const std::exception& error) {
    core::ShowWarning(prompt, core::UnexpectedErrorText("modDatabase::" + std::string(procedure), error,
                                                        core::ContactNote::AfterDescription));
    return false;
  }
}

// Fills the table with one INSERT ... SELECT whose repeated keys are skipped.
bool BuildBySelect(ui::Prompt& prompt, dao::Database& db, std::string_view procedure, const std::string& table,
                   const std::string& insert, const dao::Params& params = {}) {
  // The select handed in must have a WHERE clause, as both here do; after a bare join SQLite would
  // read ON as a join condition.
  return Build(prompt, db, procedure, table,
               [&](dao::Database& db) { db.Execute(insert + " ON CONFLICT DO NOTHING", params); });
}

}  // namespace

bool BuildTblProcessesTemp(ui::Prompt& prompt, dao::Database& db, const std::vector<std::string>& scenarios,
                           const std::vector<std::string>& regions) {
  dao::Params params;
  // Dividing by 262144 (2 to the 18th) and taking the remainder by 2 tests that one bit whatever
  // the others hold: 262149 gives 1 and is left out, 524288 gives 2, remainder 0, and stays.
  std::string sql =
      "INSERT INTO tblProcessesTemp (ScenarioName, Region, Process) "
      "SELECT DISTINCT s.ScenarioName, i.Region, i.Item FROM tblITEMS AS i INNER JOIN tblSETS AS s "
      "ON i.Region = s.Region AND i.Item = s.Item "
      "WHERE i.Component = 'T' AND (s.GroupFlags / 262144) % 2 = 0";  // not in IRE
  // An empty list adds no condition and so narrows nothing. Each list's values join params as its
  // text joins the statement; keep the two in step.
  if (!regions.empty()) sql += " AND i.Region IN (" + dao::BindInList(regions, params) + ")";
  if (!scenarios.empty()) sql += " AND s.ScenarioName IN (" + dao::BindInList(scenarios, params) + ")";
  sql += " AND i.Item <> 'TOTAL_COM' AND i.Item <> 'TOTAL_PRC'";
  return BuildBySelect(prompt, db, "BuildTblProcessesTemp", "tblProcessesTemp", sql, params);
}

bool BuildTblProcessIOCommOrPCGTempFromTblProcessesTemp(ui::Prompt& prompt, dao::Database& db) {
  // PRC_ACTUNT rows give their Item3, the TOP-IN and TOP-OUT rows their Item2. TopologyParam keeps
  // them apart, and the data scans read only the last two as topology.
  return BuildBySelect(
      prompt, db, "BuildTblProcessIOCommOrPCGTempFromTblProcessesTemp", "tblProcessIOCommOrPCGTemp",
      "INSERT INTO tblProcessIOCommOrPCGTemp (ScenarioName, Region, Process, TopologyParam, IOCommOrPCG) "
      "SELECT d.ScenarioName, d.Region, d.Item1, d.Parameter, "
      "CASE WHEN d.Parameter = 'PRC_ACTUNT' THEN d.Item3 ELSE d.Item2 END "
      "FROM tblTIDDATA AS d INNER JOIN tblProcessesTemp AS t ON d.ScenarioName = t.ScenarioName "
      "AND d.Region = t.Region AND d.Item1 = t.Process "
      "WHERE d.Parameter IN ('TOP-IN', 'TOP-OUT', 'PRC_ACTUNT')");
}

// One pass over each data table, whose rows are checked against the processes and groups held in
// memory: probing the indexes for every row costs several times the reading.
bool BuildTblProcessTrueCGTempFromTblProcessesTemp(ui::Prompt& prompt, dao::Database& db) {
  return Build(
      prompt, db, "BuildTblProcessTrueCGTempFromTblProcessesTemp", "tblProcessTrueCGTemp", [](dao::Database& db) {
        const TopologyKeys processes =
            ReadTopologyKeys(db, "SELECT ScenarioName, Region, Process FROM tblProcessesTemp");
        const TopologyKeys groups = ReadTopologyKeys(db, "SELECT Region, Item FROM tblITEMS WHERE Component = 'D'");
        // Shared by both data tables, so a group named in each is stored once, spelt as the row
        // that came first.
        TopologyKeys seen;
        std::vector<std::array<std::string, 4>> found;  // scenario, region, process, group
        std::string key;
        for (const char* table : {"tblTIDDATA", "tblTDATA"}) {
          RowProcessLookup inScope(processes);
          // No row that passes the scope check below has this entry, so the first one is not taken
          // for a repeat.
          auto before = processes.end();
          std::string namesBefore[2];  // Item3 and Item4 of the row before
          auto row = db.OpenReader(std::string("SELECT ScenarioName, Region, Item1, Item3, Item4 FROM ") + table);
          while (row.Next()) {
            const std::string_view scenario = row.GetText(0), region = row.GetText(1), process = row.GetText(2);
            const auto entry = inScope.Find(scenario, region, process);
            if (entry == processes.end()) continue;
            const bool sameProcess = entry == before;
            before = entry;
            for (const int column : {3, 4}) {
              const std::string_view group = row.GetText(column);
              // The process's rows mostly follow one another, many naming the same group.
              std::string& groupBefore = namesBefore[column - 3];
              // This only saves folding: a group that returns after another one, as in G1, G2, G1,
              // gets past here and is refused by seen.
              if (sameProcess && group == groupBefore) continue;
              groupBefore = group;
              // Both keys use one buffer, which works because the first look-up is finished before
              // the second key is built. Names that are not groups, such as single commodities,
              // never enter seen.
              if (groups.contains(TopologyKey(key, {region, group})) &&
                  seen.insert(TopologyKey(key, {scenario, region, process, group})).second)
                found.push_back({std::string(scenario), std::string(region), std::string(process), std::string(group)});
            }
          }
        }
        // No conflict clause is needed, as seen has let each key through once and the table was
        // emptied. A failing insert throws out to Build, which undoes those before it.
        auto insert =
            db.Prepare("INSERT INTO tblProcessTrueCGTemp (ScenarioName, Region, Process, TrueCG) VALUES (?, ?, ?, ?)");
        for (const auto& names : found) {
          // Parameters count from 1, the array from 0, and its order must match the column list.
          for (size_t i = 0; i < names.size(); ++i) insert.BindText(static_cast<int>(i) + 1, names[i]);
          insert.Run();
        }
      });
}

}  // namespace modDatabase

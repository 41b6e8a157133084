#include "database/topology_work_tables.h"

#include <exception>
#include <string_view>

#include "core/error_text.h"
#include "core/program_state.h"
#include "database/current_model.h"
#include "platform/dao/sql_text.h"

namespace modDatabase {

namespace {

// Empties the table, then fills it with one INSERT ... SELECT whose repeated keys are skipped.
bool Build(std::string_view procedure, const std::string& table, const std::string& insert,
           const dao::Params& params = {}) {
  try {
    dao::Database& db = database::ModelDatabase();
    db.Execute("DELETE FROM " + table);
    db.Execute(insert + " ON CONFLICT DO NOTHING", params);
    return true;
  } catch (const std::exception& error) {
    core::ShowWarning(core::UnexpectedErrorText("modDatabase::" + std::string(procedure), error,
                                                core::ContactNote::AfterDescription));
    return false;
  }
}

// Rows of `dataTable` whose Item1 is a process in scope and whose item in `position` is a
// commodity group of the row's region.
std::string TrueCGSelection(std::string_view dataTable, std::string_view position) {
  const std::string d(dataTable), item = "d." + std::string(position);
  return "SELECT d.ScenarioName, d.Region, d.Item1, " + item + " FROM " + d +
         " AS d INNER JOIN tblProcessesTemp AS t ON d.ScenarioName = t.ScenarioName AND d.Region = t.Region "
         "AND d.Item1 = t.Process INNER JOIN tblITEMS AS i ON i.Region = d.Region AND i.Item = " +
         item + " WHERE i.Component = 'D'";
}

}  // namespace

bool BuildTblProcessesTemp(const std::vector<std::string>& scenarios, const std::vector<std::string>& regions) {
  dao::Params params;
  std::string sql =
      "INSERT INTO tblProcessesTemp (ScenarioName, Region, Process) "
      "SELECT DISTINCT s.ScenarioName, i.Region, i.Item FROM tblITEMS AS i INNER JOIN tblSETS AS s "
      "ON i.Region = s.Region AND i.Item = s.Item "
      "WHERE i.Component = 'T' AND (s.GroupFlags / 262144) % 2 = 0";  // not in IRE
  if (!regions.empty()) sql += " AND i.Region IN (" + dao::BindInList(regions, params) + ")";
  if (!scenarios.empty()) sql += " AND s.ScenarioName IN (" + dao::BindInList(scenarios, params) + ")";
  sql += " AND i.Item <> 'TOTAL_COM' AND i.Item <> 'TOTAL_PRC'";
  return Build("BuildTblProcessesTemp", "tblProcessesTemp", sql, params);
}

bool BuildTblProcessIOCommOrPCGTempFromTblProcessesTemp() {
  return Build("BuildTblProcessIOCommOrPCGTempFromTblProcessesTemp", "tblProcessIOCommOrPCGTemp",
               "INSERT INTO tblProcessIOCommOrPCGTemp (ScenarioName, Region, Process, TopologyParam, IOCommOrPCG) "
               "SELECT d.ScenarioName, d.Region, d.Item1, d.Parameter, "
               "CASE WHEN d.Parameter = 'PRC_ACTUNT' THEN d.Item3 ELSE d.Item2 END "
               "FROM tblTIDDATA AS d INNER JOIN tblProcessesTemp AS t ON d.ScenarioName = t.ScenarioName "
               "AND d.Region = t.Region AND d.Item1 = t.Process "
               "WHERE d.Parameter IN ('TOP-IN', 'TOP-OUT', 'PRC_ACTUNT')");
}

bool BuildTblProcessTrueCGTempFromTblProcessesTemp() {
  return Build("BuildTblProcessTrueCGTempFromTblProcessesTemp", "tblProcessTrueCGTemp",
               "INSERT INTO tblProcessTrueCGTemp (ScenarioName, Region, Process, TrueCG) " +
                   TrueCGSelection("tblTIDDATA", "Item3") + " UNION " + TrueCGSelection("tblTIDDATA", "Item4") +
                   " UNION " + TrueCGSelection("tblTDATA", "Item3") + " UNION " + TrueCGSelection("tblTDATA", "Item4"));
}

}  // namespace modDatabase

/*
 * Deletes a scenario's set and data rows with bound SQL, and removes orphaned items after two of
 * the three deletions. Scenario names, regions and technologies are passed as parameters; table
 * names and fixed conditions are joined into the statement. Nothing here commits: an exception
 * leaves the work to be undone by the caller's transaction or savepoint, and ReportCleanUpFailure
 * turns one caught by RunCleanUp into a logged, shown and counted error.
 */
#include "exchange/excel_import/import_cleanups.h"

#include <cstdio>

#include "core/error_text.h"
#include "core/quoted_sql_list.h"
#include "platform/dao/sql_text.h"
#include "scenarios/deleted_items.h"

namespace modNewImportExcel {

namespace {

// The orphaned items; raises when their deletion failed (it has shown why), so that the caller's
// savepoint undoes the rest.
long long DeleteOrphanedItems(ui::Prompt& prompt, dao::Database& db) {
  long long deleted = 0;
  if (!ListUtils::DeleteOrphanedItems(prompt, db, &deleted))
    throw std::runtime_error("the orphaned items could not be deleted");
  return deleted;
}

}  // namespace

std::string SecondsText(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", seconds);
  return text;
}

void DeleteAllTargetScenarioData(ui::Prompt& prompt, dao::Database& db,
                                 const std::function<void(const std::string&)>& showCaption,
                                 const std::function<void(const std::string&)>& writeLog, const std::string& scenario,
                                 const std::vector<std::string>& regions) {
  // This quoted list is for the log lines; the statements bind the regions separately.
  const std::string list = ListUtils::BuildQuotedSqlList(regions, true);
  const std::string where = " for Scenario '" + scenario + "' and Region(s) " + list + ".";
  writeLog("");
  writeLog("** Deleting All Information in Target Scenario " + scenario + " and Region(s) " + list + ".");
  writeLog("");

  const auto deleteFrom = [&](const std::string& table, const std::string& extra, bool baseRule) {
    if (showCaption) showCaption("Deleting Target Scenario Data from " + table + "...");
    // The scenario has to be the first parameter, because its placeholder stands before those of
    // the region list.
    dao::Params params{dao::Value(scenario)};
    std::string sql = "DELETE FROM " + table + " WHERE (ScenarioName = ?) AND (Region IN (" +
                      dao::BindInList(regions, params) + "))" + extra;
    // The added condition holds no placeholder, so the parameters still match the statement.
    if (baseRule && scenario == "BASE")
      sql += " AND Item NOT IN (SELECT DISTINCT Item FROM tblSETS WHERE Region = '-' AND ScenarioName = 'BASE')";
    const long long deleted = db.Execute(sql, params);
    writeLog("Deleted " + std::to_string(deleted) + " records from " + table + where);
  };
  deleteFrom("tblSETS", "", true);
  deleteFrom("tblTDATA", " AND (Item2 <> '_')", false);
  deleteFrom("tblTIDDATA", " AND (Item2 <> '_')", false);

  // Orphans are looked for after the three tables are emptied, since an item still named by a set
  // or data row would not count as unneeded.
  writeLog("Deleted " + std::to_string(DeleteOrphanedItems(prompt, db)) +
           " records from tblITEMS that are no longer needed for Data (or Results).");
}

void DeleteIgnoreTechnologyWhereFPRESID0(exchange::ImportRun& run) {
  const auto& technologies = run.FPRESID0List();
  if (technologies.empty()) {
    run.Log.Write("None of the Technologies in the XLS has first period RESID=0.");
  } else {
    run.Log.Write(std::to_string(technologies.size()) +
                  " Technologies in the XLS have first period RESID=0 and have been ignored (deleted).");
    for (const auto& [region, technology] : technologies) {
      // One parameter list serves the three statements because their placeholders come in the same
      // order; the item column is Item in tblSETS but Item1 in the data tables.
      const dao::Params params{dao::Value(run.TargetScenario), dao::Value(region), dao::Value(technology)};
      run.Db.Execute("DELETE FROM tblSETS WHERE ScenarioName = ? AND Region = ? AND Item = ?", params);
      run.Db.Execute("DELETE FROM tblTDATA WHERE ScenarioName = ? AND Region = ? AND Item1 = ?", params);
      run.Db.Execute("DELETE FROM tblTIDDATA WHERE ScenarioName = ? AND Region = ? AND Item1 = ?", params);
    }
  }
  // This runs even when the list was empty, and its count is not logged.
  DeleteOrphanedItems(run.Prompt, run.Db);
}

void DeleteAFWhereAFZYInDataBase(exchange::ImportRun& run, const std::function<double()>& seconds) {
  run.Log.Write("");
  run.Log.Write("*** Checking tblTData for scenario " + run.TargetScenario + " and region(s) " +
                ListUtils::BuildQuotedSqlList(run.SelectedRegions) +
                " to see if there are any technologies with both AF and AF(Z)(Y) specified.");
  run.Log.Write("");
  const double start = seconds();
  dao::Params params{dao::Value(run.TargetScenario)};
  const std::string regions = dao::BindInList(run.SelectedRegions, params);
  // The subquery ties region, item and scenario to the row being deleted. A technology with AF in
  // regions R1 and R2 but AF(Z)(Y) in R1 alone loses its AF row in R1 and keeps the one in R2.
  const long long deleted = run.Db.Execute(
      "DELETE FROM tblTDATA WHERE (ScenarioName = ?) AND (Region IN (" + regions + ")) AND (Parameter = 'AF') "
      "AND EXISTS (SELECT 1 FROM tblTDATA AS tblTDATA_AFZY WHERE tblTDATA_AFZY.Region = tblTDATA.Region "
      "AND tblTDATA_AFZY.Item1 = tblTDATA.Item1 AND tblTDATA_AFZY.ScenarioName = tblTDATA.ScenarioName "
      "AND tblTDATA_AFZY.Parameter = 'AF(Z)(Y)')",
      params);
  run.Log.Write("    Finished Checking tblTData for technologies with both AF and AF(Z)(Y) specified in " +
                SecondsText(seconds() - start) + " seconds.");
  // The rows are already gone within the caller's transaction; the text speaks of the future
  // because a rollback would bring them back.
  if (deleted > 0)
    run.Log.Write("    " + std::to_string(deleted) + " AF parameter instances will be deleted if you proceed with the Import.");
}

// RunCleanUp calls this after its savepoint has been unwound, so the log entry and the error count
// describe work that is already undone.
void ReportCleanUpFailure(exchange::ImportRun& run, const char* where, const std::exception& error) {
  const std::string text = core::UnexpectedErrorText(where, error) + " Please contact Veltrane!";
  run.Log.Write(text);
  ++run.BadRecordCount;
  core::ShowWarning(run.Prompt, text);
}

}  // namespace modNewImportExcel

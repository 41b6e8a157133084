/*
 * Writes the input and output flows of a run's scenarios and regions as quoted, comma-separated
 * lines below a description line. One query text serves both directions: FlowsSql sets the input
 * flag and binds the names, and WriteFlows turns each row into a line ending in IN or OUT.
 * CreateViraVDTFileTIMES runs these as separate steps on one WholeRunFile, which takes its final
 * name at the last step.
 */
#include "runs/vdt_file.h"

#include <exception>
#include <functional>
#include <memory>

#include "database/overwrite_refusal.h"
#include "platform/dao/recordset.h"
#include "platform/dao/sql_text.h"
#include "runs/run_file_error.h"
#include "runs/whole_run_file.h"

namespace modRunModelUtils {

namespace {

// The flow parameters are the outer loop, so that only their rows are read (through the index on
// Parameter).
runs::BoundSql FlowsSql(bool inputs, const std::vector<std::string>& scenarios,
                        const std::vector<std::string>& regions) {
  dao::Params params;
  // Each call adds its values to params and returns their marks, so the calls must follow the
  // order in which the marks stand in the SQL: scenarios, regions, regions again. The regions are
  // bound twice because the text tests them once against Region and once against Region2.
  const std::string scenarioMarks = dao::BindInList(scenarios, params);
  const std::string regionMarks = dao::BindInList(regions, params);
  const std::string secondRegionMarks = dao::BindInList(regions, params);
  std::string sql =
      "SELECT DISTINCT tblTIDDATA.Region AS Region, tblTIDDATA.Item1 AS Technology, tblTIDDATA.Item2 AS Commodity, "
      "tblTIDDATA.Region2 AS Region2, tblTIDDATA.Item6 AS Commodity2, tblINPUT_OUTPUT_PARAMS.Reg2Item6 AS Reg2Item6 "
      "FROM tblINPUT_OUTPUT_PARAMS CROSS JOIN tblTIDDATA ON tblTIDDATA.Parameter = tblINPUT_OUTPUT_PARAMS.Parameter "
      "WHERE (tblTIDDATA.ScenarioName IN (" +
      scenarioMarks + ")) AND (tblINPUT_OUTPUT_PARAMS.TID = 1) AND (tblINPUT_OUTPUT_PARAMS.InputParameter = " +
      (inputs ? "1" : "0") + ") AND (((tblINPUT_OUTPUT_PARAMS.Reg2Item6 = 0) AND (tblTIDDATA.Region IN (" +
      regionMarks + "))) OR ((tblINPUT_OUTPUT_PARAMS.Reg2Item6 = 1) AND (tblTIDDATA.Region2 IN (" +
      secondRegionMarks +
      ")))) ORDER BY tblTIDDATA.Region, tblTIDDATA.Item1, tblTIDDATA.Item2, tblTIDDATA.Region2, tblTIDDATA.Item6";
  return {std::move(sql), std::move(params)};
}

std::string Quoted(std::string_view field) { return "\"" + std::string(field) + "\""; }

void WriteFlows(dao::Database& db, runs::RunFileWriter& lines, const runs::BoundSql& query, const char* direction) {
  for (dao::Reader rows = db.OpenReader(query.text, query.params); rows.Next();) {
    // The flag picks region and commodity together. With Region R1, Item2 C1, Region2 R2 and Item6
    // C2, a row whose flag is 1 gives R2 and C2, and one whose flag is 0 gives R1 and C1. A Null
    // flag counts as 0.
    const bool secondRegion = rows.Get("Reg2Item6").BoolOr(false);
    const std::string region = rows.Get(secondRegion ? "Region2" : "Region").ToText();
    const std::string commodity = rows.Get(secondRegion ? "Commodity2" : "Commodity").ToText();
    lines.Write(Quoted(region) + "," + Quoted(rows.Get("Technology").ToText()) + "," + Quoted(commodity) + "," +
                Quoted(direction))
        .EndLine();
  }
}

// Runs one step of the writer; a failure is shown and the writer goes on.
bool Step(ui::Prompt& prompt, const std::function<void()>& step) {
  try {
    step();
    return true;
  } catch (const std::exception& error) {
    runs::ShowRunFileError(prompt, "CreateViraVDTFileTIMES", error);
    return false;
  }
}

}  // namespace

runs::BoundSql BuildVDTInputsSql(const std::vector<std::string>& scenarios, const std::vector<std::string>& regions) {
  return FlowsSql(true, scenarios, regions);
}

runs::BoundSql BuildVDTOutputsSql(const std::vector<std::string>& scenarios,
                                  const std::vector<std::string>& regions) {
  return FlowsSql(false, scenarios, regions);
}

void CreateViraVDTFileTIMES(ui::Prompt& prompt, dao::Database& db, const std::string& path,
                            const std::string& description, const std::vector<std::string>& scenarios,
                            const std::vector<std::string>& regions) {
  std::unique_ptr<runs::WholeRunFile> file;
  // A failure here ends the function, because the later steps write through `file`, which stays
  // null when the file cannot be begun.
  if (!Step(prompt, [&] {
        file = std::make_unique<runs::WholeRunFile>(path, database::FilesInUse(db));
        file->Lines().Write("*ScenDesc=" + description).EndLine();
      }))
    return;
  // The results of the flow steps are ignored on purpose: after a failed query for the inputs, the
  // outputs are still tried and the file is still committed with the lines it has.
  Step(prompt, [&] { WriteFlows(db, file->Lines(), BuildVDTInputsSql(scenarios, regions), "IN"); });
  Step(prompt, [&] { WriteFlows(db, file->Lines(), BuildVDTOutputsSql(scenarios, regions), "OUT"); });
  Step(prompt, [&] { file->Commit(); });
}

}  // namespace modRunModelUtils

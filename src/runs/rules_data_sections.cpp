/*
 * Builds one data section at a time in two passes over the database. The gathering pass reads the
 * constraints' rows sorted by constraint and by falling scenario order, keeps those of the first
 * scenario met per constraint and stores them in a work table. The writing pass reads that table
 * back, joined with the parameter descriptions, and hands the rows to a layout object that groups
 * them into statements. A Section constant and a Layout type are the two things that vary, so both
 * sections share one template. Comments on skipped rows go out while gathering and so stand before
 * the section's statements.
 */
#include "runs/rules_data_sections.h"

#include <exception>
#include <optional>
#include <utility>

#include "core/error_text.h"
#include "database/scenario_lookups.h"
#include "platform/dao/nocase.h"
#include "platform/dao/sql_text.h"
#include "runs/dd_queries.h"
#include "runs/dd_rows.h"
#include "runs/dd_tid_layout.h"
#include "runs/dd_ts_layout.h"
#include "runs/rule_rows.h"
#include "runs/run_file_error.h"

namespace modRunModelUtils {

namespace {

using runs::ConstraintDataRow;
using runs::DdFile;
using runs::RulesRun;

// In SQL a comparison with Null is not true, so a row with a Null in one of these five items is
// dropped too, not just one that holds '-none-'.
constexpr const char* kNoNoneItems2To6 =
    "AND (Item2 <> '-none-') AND (Item3 <> '-none-') AND (Item4 <> '-none-') AND (Item5 <> '-none-') "
    "AND (Item6 <> '-none-') ";

// What differs between the two sections.
struct Section {
  // Decides more than the wording: it selects the routing of TimeSeriesRows, the shape of the work
  // table and how the parameter rows are read back, so it has to agree with the table names beside
  // it.
  bool timeSeries;
  const char* dataTable;
  const char* workTable;
  const char* word;  // "TS" or "TID"
};
constexpr Section kTimeSeries{true, "tblTDATA", "tblTDataTemp", "TS"};
constexpr Section kTimeIndependent{false, "tblTIDDATA", "tblTIDDataTemp", "TID"};

// The region's constraint rows of the run's scenarios (of the rule-based constraints when there
// are any), of cluster-0 parameters with a GAMSArgs, each with its scenario's place in the run;
// each constraint's rows of the latest scenario first.
dao::BoundSql GatheringQuery(const Section& section, const RulesRun& run) {
  // The markers are filled by position, so the values must enter query.params in the order in
  // which their places appear in the text: constraints, region, scenarios, case name. Moving a
  // condition means moving its value as well.
  const std::string t = section.dataTable;
  dao::BoundSql query;
  query.text = "SELECT tblPARAMDATA.Component3, tblCasesScenarios.ScenarioOrder, " + t + ".* FROM tblPARAMDATA " +
               "INNER JOIN " + t + " ON (tblPARAMDATA.Parameter = " + t + ".Parameter) INNER JOIN tblCasesScenarios ON (" +
               t + ".ScenarioName = tblCasesScenarios.ScenarioName) WHERE (tblPARAMDATA.GAMSArgs Is Not Null) " +
               "AND ((tblPARAMDATA.Parameter LIKE 'UC_*') OR (tblPARAMDATA.Parameter LIKE 'UCRULE_*')) " +
               "AND (Item1 <> '-none-') ";
  // Without constraints the condition is left out altogether, which avoids an empty IN list and
  // takes the rows of whatever Item1 the other conditions admit.
  if (!run.constraints.empty()) query.text += "AND (Item1 IN (" + dao::BindInList(run.constraints, query.params) + ")) ";
  query.text += std::string(kNoNoneItems2To6) + "AND (" + t + ".Region = ?) AND (Cluster6 = 0) ";
  query.params.push_back(run.region);
  // Gather depends on the first two sort keys. Item1 keeps a constraint's rows together, and the
  // falling ScenarioOrder makes the first of them belong to the scenario that wins.
  query.text += "AND (" + t + ".ScenarioName IN (" + dao::BindInList(run.scenarios, query.params) + ")) " +
                "AND (tblCasesScenarios.CaseName = ?) ORDER BY Item1, ScenarioOrder DESC, tblPARAMDATA.Parameter, " +
                "tblPARAMDATA.GAMSArgs, " + t + ".Region, Region2, Item2, Item3, Item4, Item5, Item6";
  query.params.push_back(run.caseName);
  return query;
}

// The work table's rows that are written, with what the layouts need of their parameters.
dao::BoundSql WritingQuery(const Section& section, const RulesRun& run) {
  // The region is the one value bound here: constraints, scenarios and case were already applied
  // when the work table was filled.
  const std::string w = section.workTable;
  return {"SELECT tblPARAMDATA.Parameter AS Parameter, tblPARAMDATA.GAMSArgs, tblPARAMDATA.Bound, "
          "tblPARAMDATA.Cluster5, tblPARAMDATA.Cluster6, tblPARAMDATA.Component1, tblPARAMDATA.Component2, "
          "tblPARAMDATA.Component3, tblPARAMDATA.Component4, tblPARAMDATA.Component5, tblPARAMDATA.Component6, "
          "tblPARAMDATA.RegionInDD, " + std::string(runs::kGamsIsSetColumn) + ", " + w + ".* FROM tblPARAMDATA INNER JOIN " + w +
              " ON tblPARAMDATA.Parameter = " + w + ".Parameter WHERE (tblPARAMDATA.Parameter LIKE 'UC_*') AND (" + w +
              ".HasComment = 0) AND (" + w + ".Region = ?) AND (Cluster6 = 0) ORDER BY Item1, tblPARAMDATA.Parameter, "
              "tblPARAMDATA.GAMSArgs, " + w + ".Region, Region2, Item2, Item3, Item4, Item5, Item6",
          {run.region}};
}

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

bool IsConstraintWide(const std::string& parameter) {
  return parameter == "UC_COMCON" || parameter == "UC_COMPRD" || parameter == "UC_T_EACH" ||
         parameter == "UC_T_SUCC" || parameter == "UC_T_SUM";
}

// The time-series routing. A parameter without an index in position 3 (Component3 "X") has no
// process to check there: its rows are written unchanged, as those of the right-hand sides.
class TimeSeriesRows {
 public:
  TimeSeriesRows(ui::Prompt& prompt, database::OpenModel& model, dao::Database& db, const std::string& region)
      : prompt_(prompt), model_(model), sets_(db.OpenTable("tblSETS")), processes_(db, region) {}

  // The order of the tests matters. Right-hand sides and constraint-wide parameters go first, so
  // they are stored unchanged whatever their Component3 says. UCRULE parameters come before the
  // "X" test, so a rule row is still resolved over its processes when its Component3 is "X". What
  // remains has its process in items[2], which is Item3 because the items count from zero.
  bool Add(const ConstraintDataRow& row, const std::string& component3, runs::RuleWorkTable& work) {
    const std::string& p = row.parameter;
    if (Contains(p, "UC__RHS") || IsConstraintWide(p)) return AddNewOrReplace(prompt_, row, work);
    if (Contains(p, "UCRULE")) return ResolveRatRuleRecordNew(prompt_, model_, row, sets_, work, processes_);
    if (component3 == "X") return AddNewOrReplace(prompt_, row, work);
    return AddNewOrEditAdding(prompt_, model_, row, sets_, row.items[2], work);
  }

 private:
  ui::Prompt& prompt_;
  database::OpenModel& model_;
  // Opened once and handed to the row routines for each row that needs it, which saves opening
  // tblSETS anew per data row.
  dao::Recordset sets_;
  runs::RuleFilterProcesses processes_;
};

void WriteComment(DdFile& file, const std::string& text) { file.lines.Tab(1).Write(text).EndLine(); }

// The gathering pass; false when a row routine failed.
bool Gather(database::OpenModel& model, DdFile& file, const Section& section, const RulesRun& run,
            runs::RuleWorkTable& work) {
  // Stays empty for the time-independent section, which then opens neither tblSETS nor the filter
  // processes and stores its rows as they are.
  std::optional<TimeSeriesRows> timeSeries;
  if (section.timeSeries) {
    ListUtils::LoadScenarioNames(model);
    timeSeries.emplace(file.prompt, model, file.db, run.region);
  }
  const dao::BoundSql query = GatheringQuery(section, run);
  dao::Reader rows = file.db.OpenReader(query.text, query.params);
  const runs::ConstraintDataRowReader read(rows, work);
  const int component3 = rows.FieldIndex("Component3");
  const int scenarioOrder = rows.FieldIndex("ScenarioOrder");
  // Empty until the first row is read, so that row starts a constraint whatever its Item1 holds.
  std::optional<std::string> constraint;
  long long sourceOrder = 0;
  std::string sourceScenario;
  std::optional<std::pair<std::string, long long>> skipped;
  ConstraintDataRow row;
  while (rows.Next()) {
    read.Read(row);
    const long long order = rows.Get(scenarioOrder).LongOr(0);
    bool used = true;
    // The first row of a constraint fixes its source scenario. With scenario orders 5, 5, 3 the
    // first two rows are used and the third is skipped. Names that differ in case alone count as
    // the same constraint.
    if (!constraint || !dao::EqualsNoCase(*constraint, row.items[0])) {
      constraint = row.items[0];
      sourceOrder = order;
      sourceScenario = row.scenario;
    } else {
      used = order == sourceOrder;
    }
    if (!used) {
      // One pair of comments per constraint and skipped scenario, not per row: orders 5, 3, 3, 1
      // give a pair at the first 3 and another at the 1.
      if (!skipped || !dao::EqualsNoCase(skipped->first, row.items[0]) || skipped->second != order) {
        skipped = {row.items[0], order};
        WriteComment(file, std::string("* Skipped over ") + section.word + " Data for Rule-based Constraint " +
                               row.items[0] + " in scenario " + row.scenario + ".");
        WriteComment(file, "* Data for this Constraint will be taken from scenario " + sourceScenario +
                               " that is lower down in the Run Model order.");
      }
      continue;
    }
    const bool added = timeSeries ? timeSeries->Add(row, rows.Get(component3).ToText(), work)
                                  : AddNewOrReplace(file.prompt, row, work);
    // A failed row ends the section before the writing pass. Comments already sent to the file's
    // lines are not taken back here.
    if (!added) return false;
  }
  return true;
}

// The writing pass: a statement per GAMSArgs, each constraint announced before its first one.
template <class Layout>
void WriteRows(DdFile& file, const Section& section, const RulesRun& run, Layout& layout) {
  const dao::BoundSql query = WritingQuery(section, run);
  dao::Reader rows = file.db.OpenReader(query.text, query.params);
  const runs::ParamDataRowReader read(rows, file.context, section.timeSeries);
  const int scenario = rows.FieldIndex("ScenarioName");
  std::string announced;
  runs::ParamDataRow row;
  while (rows.Next()) {
    read.Read(row);
    // A row that does not continue the block closes the statement under way before a comment is
    // written, since the comment would otherwise land inside that statement. On the first row this
    // calls Finish with no row added yet, so a layout must accept that.
    if (!layout.ContinuesBlock(row)) {
      layout.Finish();
      // Checked where a block starts, so a constraint with three statements is announced once.
      // Naming the scenario of its first row is enough, because gathering took the constraint's
      // rows from a single scenario.
      if (!dao::EqualsNoCase(row.items[0], announced)) {
        file.lines.EndLine();
        WriteComment(file, std::string("* ") + section.word + " Data follows for Rule-based Constraint " +
                               row.items[0] + " taken from scenario " + rows.Get(scenario).ToText());
        announced = row.items[0];
      }
    }
    layout.Add(row);
  }
  // Ends the last statement, which no following row would close.
  layout.Finish();
}

template <class Layout>
bool WriteSection(const char* procedure, database::OpenModel& model, DdFile& file, const Section& section,
                  const RulesRun& run) {
  try {
    runs::RuleWorkTable work =
        runs::OpenEmptyRuleWorkTable(file.db, section.timeSeries, file.context.dataYears, file.context.ieColumn);
    if (!Gather(model, file, section, run, work)) return false;
    // Gathering is finished with the table at this point; WriteRows opens its own reader on the
    // same table next.
    work.rows.Close();
    Layout layout(file.lines, file.context);
    WriteRows(file, section, run, layout);
    // Rows the layout left out are reported but do not fail the section, which still returns true.
    for (const std::string& warning : layout.LeftOut().Warnings(file.lines.Path()))
      core::ShowWarning(file.prompt, warning);
    return true;
  } catch (const std::exception& error) {
    // The failure is told here under the public function's name and does not travel on, so callers
    // have the return value alone to go by.
    runs::ShowRunFileError(file.prompt, procedure, error);
    return false;
  }
}

}  // namespace

bool CreateSingleRulesDDSFileTSNew(database::OpenModel& model, DdFile& file, const RulesRun& run) {
  return WriteSection<runs::TsLayout>("CreateSingleRulesDDSFileTSNew", model, file, kTimeSeries, run);
}

bool CreateSingleRulesDDSFileTIDNew(database::OpenModel& model, DdFile& file, const RulesRun& run) {
  return WriteSection<runs::TidLayout>("CreateSingleRulesDDSFileTIDNew", model, file, kTimeIndependent, run);
}

}  // namespace modRunModelUtils

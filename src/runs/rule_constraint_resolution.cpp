/*
 * Works out which UC_ rows a rule-based constraint comes down to for one region and one case, and
 * supplies the rows, captions, tips and messages that present them. The case is a stored one or a
 * temporary one built from selected scenarios. ResolveRuleBasedConstraint drives the work: it
 * queries the constraint's rows, fills tblRulesTemp with the rules of their filters, lets
 * ResolveConstraintRows write the result to tblTDataTemp, and reads that back with
 * ShowResolvedRows. The steps share those two tables, so they have to run in this order.
 */
#include "runs/rule_constraint_resolution.h"

#include <exception>
#include <set>

#include "core/error_text.h"
#include "core/quoted_sql_list.h"
#include "core/text_helpers.h"
#include "database/item_lookups.h"
#include "database/key_column_captions.h"
#include "database/model_family.h"
#include "database/scenario_lookups.h"
#include "database/sql_lookups.h"
#include "database/universal_settings.h"
#include "filters/rules_work_table.h"
#include "platform/dao/nocase.h"
#include "platform/dao/recordset.h"
#include "platform/dao/value_format.h"
#include "platform/prompt/prompt.h"
#include "runs/dd_queries.h"
#include "runs/rule_rows.h"
#include "scenarios/list_fill.h"

namespace runs {

namespace {

constexpr const char* kForm = "frmResolveRuleBasedConstraint::";
constexpr const char* kTempCaseDescription =
    "Temporary Case comprising selected scenarios, used for Resolve Rule-based Constraint";

void ShowUnexpected(ui::Prompt& prompt, const char* procedure, const std::exception& error) {
  core::ShowWarning(prompt, core::UnexpectedErrorText(std::string("Unexpected error in ") + kForm + procedure, error,
                                                      core::ContactNote::OwnLine));
}

std::string Trimmed(const std::string& text) { return std::string(modUtilities::BlanksTrimmed(text)); }

// `i` counts from 0, so 0 gives "Item1" and 5 gives "Item6".
std::string ItemColumn(int i) { return "Item" + std::to_string(i + 1); }

}  // namespace

// Writes the case, its region and its scenarios in one transaction. An exception leaves before
// Commit, so the deletion is undone as well and the previous temporary case remains; the user gets
// a warning and the caller false.
bool CreateTempCaseComprisingSelectedScenarios(ui::Prompt& prompt, dao::Database& db, const std::string& region,
                                               const std::vector<std::string>& selectedScenarios) {
  try {
    dao::TransactionGuard transaction(db);
    // The case has a fixed name, so the one from an earlier call must go before the insert.
    db.Execute("DELETE FROM tblCases WHERE CaseName = ?", {kResolveTempCase});
    db.Execute("INSERT INTO tblCases (CaseName, Description, ModelName, ModelDesc, ObjSetting, DiscountSetting, "
               "Status, Selected, StateOfWorld, Comment, FIXBOH, FIXBOHRestartFile, TimeStep, Overlap) "
               "VALUES (?, ?, 'TIMES', 'Standard TIMES', 'AUTO', '0', 3, 0, NULL, '', '', '', '', '')",
               {kResolveTempCase, kTempCaseDescription});
    db.Execute("INSERT INTO tblCasesRegions (CaseName, Region) VALUES (?, ?)", {kResolveTempCase, region});
    // BASE comes first and so gets order 1, whether or not it was selected.
    std::vector<std::string> scenarios = {"BASE"};
    for (const std::string& name : selectedScenarios) {
      // Quotes and outer blanks go first; a quoted 'BASE' would otherwise not be recognised as the
      // BASE already in the list.
      const std::string scenario = Trimmed(modUtilities::ReplaceAll(name, "'", ""));
      if (scenario.empty() || dao::EqualsNoCase(scenario, "_DELETED")) continue;
      bool known = false;
      // Duplicates are found without regard to letter case and the first spelling stays: selecting
      // Demo, base and DEMO leaves BASE and Demo.
      for (const std::string& s : scenarios) known = known || dao::EqualsNoCase(s, scenario);
      if (!known) scenarios.push_back(scenario);
    }
    // Orders count from 1 in list order, and a higher order is stronger: ResolveConstraintRows
    // takes a constraint from the scenario with the highest order that contains it.
    for (size_t i = 0; i < scenarios.size(); ++i)
      db.Execute("INSERT INTO tblCasesScenarios (CaseName, ScenarioName, ScenarioOrder) VALUES (?, ?, ?)",
                 {kResolveTempCase, scenarios[i], static_cast<int>(i + 1)});
    transaction.Commit();
    return true;
  } catch (const std::exception& error) {
    ShowUnexpected(prompt, "CreateTempCaseComprisingSelectedScenarios", error);
    return false;
  }
}

// Gives the case's description when the case exists and covers the region; a Null description
// comes back as an empty string, which still means yes. nullopt stands both for no match and for a
// failed query, the latter after a warning, so the caller cannot tell the two apart.
std::optional<std::string> CaseIsAppropriate(ui::Prompt& prompt, dao::Database& db, const std::string& caseName,
                                             const std::string& region) {
  try {
    dao::Reader rows = db.OpenReader(
        "SELECT DISTINCT tblCases.CaseName, tblCases.Description FROM tblCases INNER JOIN tblCasesRegions "
        "ON tblCases.CaseName = tblCasesRegions.CaseName WHERE (tblCases.CaseName = ?) AND (tblCasesRegions.Region = ?)",
        {caseName, region});
    if (!rows.Next()) return std::nullopt;
    return rows.Get(1).TextOr("");
  } catch (const std::exception& error) {
    ShowUnexpected(prompt, "CaseIsAppropriate", error);
    return std::nullopt;
  }
}

// Does not check the region, and a case without a row in tblCases gives an empty description, not
// an error.
ResolveCase ResolveCaseOf(dao::Database& db, const std::string& caseName) {
  const dao::Value description = db.Scalar("SELECT Description FROM tblCases WHERE CaseName = ?", {caseName});
  return {caseName, description.TextOr(""), ListUtils::GetCaseScenarioNames(db, caseName)};
}

// Starts with the stored case if it covers the region, else with the temporary case. That fallback
// leaves the stored name alone, so the stored case is offered again for a region it does cover.
ResolveCase InitialResolveCase(ui::Prompt& prompt, database::OpenModel& model, const std::string& region) {
  dao::Database& db = database::DatabaseOf(model);
  std::string stored = basGlob::GetTblUniversalValue(model, kResolveCaseKey).TextOr("");
  if (stored.empty()) {
    stored = kResolveTempCase;
    basGlob::SetTblUniversalValue(prompt, model, kResolveCaseKey, stored);
  }
  if (const std::optional<std::string> description = CaseIsAppropriate(prompt, db, stored, region))
    return {stored, *description, ListUtils::GetCaseScenarioNames(db, stored)};
  return ResolveCaseOf(db, kResolveTempCase);
}

// A blank name keeps the choice stored before, which InitialResolveCase reads next time; the
// temporary case is deleted either way.
void CloseResolveCase(ui::Prompt& prompt, database::OpenModel& model, const std::string& caseName) {
  const std::string trimmed = Trimmed(caseName);
  if (!trimmed.empty()) basGlob::SetTblUniversalValue(prompt, model, kResolveCaseKey, trimmed);
  database::DatabaseOf(model).Execute("DELETE FROM tblCases WHERE CaseName = ?", {kResolveTempCase});
}

std::vector<cases::CaseScenPickerRow> CasesInvolvingRegion(dao::Database& db, const std::string& region) {
  std::vector<cases::CaseScenPickerRow> rows;
  dao::Reader cases = db.OpenReader(
      "SELECT tblCases.CaseName AS CaseName, tblCases.Description, tblCases.CreateDate FROM tblCases INNER JOIN "
      "tblCasesRegions ON tblCases.CaseName = tblCasesRegions.CaseName WHERE tblCasesRegions.Region = ? "
      "ORDER BY tblCases.CaseName",
      {region});
  while (cases.Next()) {
    rows.push_back({cases.Get(0).ToText(), cases.Get(1).TextOr(""), dao::FormatValue(cases.Get(2), "yyyy/mm/dd hh:nn")});
  }
  return rows;
}

// The inner join with tblCasesScenarios supplies ScenarioOrder, and the condition on its CaseName
// keeps a data row from coming back once for each case that uses its scenario.
// ResolveConstraintRows depends on the sort by Item1 and then by descending ScenarioOrder.
dao::BoundSql BuildConstraintDataSql(const std::string& constraint, const std::string& region,
                                     const std::string& caseName, const std::vector<std::string>& scenarios) {
  dao::BoundSql sql;
  // The tests against '-none-' also drop rows where one of these items is Null, since a comparison
  // with Null is not true in SQL.
  sql.text =
      "SELECT tblCasesScenarios.ScenarioOrder, tblTDATA.* FROM tblPARAMDATA INNER JOIN "
      "tblTDATA ON (tblPARAMDATA.Parameter = tblTDATA.Parameter) INNER JOIN tblCasesScenarios ON "
      "(tblTDATA.ScenarioName = tblCasesScenarios.ScenarioName) WHERE (tblPARAMDATA.GAMSArgs Is Not Null) "
      "AND ((tblPARAMDATA.Parameter LIKE 'UC_*') OR (tblPARAMDATA.Parameter LIKE 'UCRULE_*')) "
      "AND (Item1 <> '-none-') AND (Item1 = ?) AND (Item2 <> '-none-') AND (Item3 <> '-none-') "
      "AND (Item4 <> '-none-') AND (Item5 <> '-none-') AND (Item6 <> '-none-') AND (tblTDATA.Region = ?) ";
  // Parameters must follow the order of the marks in the text. For constraint U, region R,
  // scenarios BASE and S and case C they are U, R, BASE, S, C, which is why the case name is added
  // only after the list.
  sql.params = {constraint, region};
  sql.text += "AND (tblTDATA.ScenarioName IN (" + dao::BindInList(scenarios, sql.params) + ")) " +
              "AND (tblCasesScenarios.CaseName = ?) ORDER BY Item1, ScenarioOrder DESC, tblPARAMDATA.Parameter, "
              "tblPARAMDATA.GAMSArgs, tblTDATA.Region, Region2, Item2, Item3, Item4, Item5, Item6";
  sql.params.push_back(caseName);
  return sql;
}

// Item3 of a UCRULE_ row names its filter. Neither the case nor the scenarios are looked at here,
// so the list may also name filters that the chosen case does not use.
std::vector<std::string> BuildRuleFilterList(dao::Database& db, const std::string& constraint,
                                             const std::string& region) {
  std::vector<std::string> filters;
  dao::Reader rows = db.OpenReader(
      "SELECT DISTINCT Item3 FROM tblTDATA WHERE (Parameter LIKE 'UCRULE_*') AND (Region = ?) AND (Item1 = ?) "
      "AND (Item1 <> '-none-') AND (Item2 <> '-none-') AND (Item3 <> '-none-') AND (Item4 <> '-none-') "
      "AND (Item5 <> '-none-') AND (Item6 <> '-none-') ORDER BY Item3",
      {region, constraint});
  while (rows.Next()) filters.push_back(rows.Get(0).ToText());
  return filters;
}

bool ResolveConstraintRows(ui::Prompt& prompt, database::OpenModel& model, bool timesFamily,
                           const dao::BoundSql& constraintRows, const std::string& region) {
  dao::Database& db = database::DatabaseOf(model);
  // The work table starts out empty, so the rows ShowResolvedRows reads afterwards come from this
  // call alone.
  RuleWorkTable work = OpenEmptyRuleWorkTable(db, true, model.Periods.PeriodYears, model.Flags.IEColumn);
  dao::Recordset sets = db.OpenTable("tblSETS");
  ListUtils::LoadScenarioNames(model);
  // Built once for the region and shared by all the UCRULE_ rows in the loop below.
  const RuleFilterProcesses processes(db, region);
  dao::Reader rows = db.OpenReader(constraintRows.text, constraintRows.params);
  const ConstraintDataRowReader read(rows, work);
  const int scenarioOrder = rows.FieldIndex("ScenarioOrder");
  std::optional<std::string> constraint;
  long long sourceOrder = 0;
  bool complete = true;
  ConstraintDataRow row;
  while (rows.Next()) {
    read.Read(row);
    const long long order = rows.Get(scenarioOrder).LongOr(0);
    // Rows come with the highest scenario order first, so the first row of a constraint fixes the
    // order to use and rows of another order are skipped: with orders 3, 3 and 1 only the first
    // two count. A scenario thus replaces a constraint as a whole, not row by row.
    if (!constraint || !dao::EqualsNoCase(*constraint, row.items[0])) {
      constraint = row.items[0];
      sourceOrder = order;
    } else if (order != sourceOrder) {
      continue;
    }
    // Right-hand sides are stored as they are, parameters containing "ucrule_" in any letter case
    // go through the rules, and the rest are added with their own Item3. `&=` calls the function
    // even after an earlier row gave false, so each selected row is tried.
    const std::string& p = row.parameter;
    if (modRunModelUtils::IsRHSParameter(p, timesFamily))
      complete &= modRunModelUtils::AddNewOrReplace(prompt, row, work);
    else if (modUtilities::ReplaceAll(dao::FoldedKey(p), "ucrule_", "") != dao::FoldedKey(p))
      complete &= modRunModelUtils::ResolveRatRuleRecordNew(prompt, model, row, sets, work, processes);
    else
      complete &= modRunModelUtils::AddNewOrEditAdding(prompt, model, row, sets, row.items[2], work);
  }
  // The summing routine tests the sets of the item in position 3 as a process; a parameter with
  // no process there (the constraint-wide ones among them) is written by the rules file whatever
  // that item is, so its rows are never left out.
  db.Execute("UPDATE tblTDataTemp SET HasComment = 0 WHERE Parameter IN "
             "(SELECT Parameter FROM tblPARAMDATA WHERE Component3 = 'X')");
  return complete;
}

// Reads back what ResolveConstraintRows left in tblTDataTemp, so it must run after it. The inner
// join drops a row whose parameter is not defined in tblPARAMDATA.
std::vector<ResolvedRow> ShowResolvedRows(const database::OpenModel& model, const std::string& region) {
  std::vector<ResolvedRow> resolved;
  dao::Reader rows = database::DatabaseOf(model).OpenReader(
      "SELECT tblPARAMDATA.Parameter AS Parameter, tblPARAMDATA.GAMSArgs, tblPARAMDATA.Bound, tblTDataTemp.* "
      "FROM tblPARAMDATA INNER JOIN tblTDataTemp ON tblPARAMDATA.Parameter = tblTDataTemp.Parameter "
      "WHERE ((tblPARAMDATA.Parameter) LIKE 'UC_*') AND (tblTDataTemp.Region = ?) ORDER BY Item1, "
      "tblPARAMDATA.Parameter, tblTDataTemp.Region, Region2, Item2, Item3, Item4, Item5, Item6",
      {region});
  const std::vector<std::string>& years = model.Periods.PeriodColumnNames;
  while (rows.Next()) {
    ResolvedRow row;
    row.scenario = rows.Get("ScenarioName").ToText();
    row.parameter = rows.Get("Parameter").ToText();
    row.region = rows.Get("Region").ToText();
    for (int i = 0; i < 6; ++i) row.items[static_cast<size_t>(i)] = rows.Get(ItemColumn(i)).ToText();
    // Values are added in the order of PeriodColumnNames, so years[i] belongs to the i-th period
    // column. They stay database values, which keeps a Null apart from a 0.
    for (const std::string& year : years) row.years.push_back(rows.Get(year));
    // In the work table HasComment marks a row that will not be put out when the model runs; Null
    // counts as not marked.
    row.leftOut = rows.Get("HasComment").BoolOr(false);
    resolved.push_back(std::move(row));
  }
  return resolved;
}

// Collects for each of the six item columns the components it has in the parameters concerned,
// then has one caption made from each collection. Parameters that use a column differently
// therefore share its caption.
std::array<std::string, 6> ResolvedItemCaptions(const database::OpenModel& model,
                                                const std::vector<ResolvedRow>& rows) {
  dao::Database& db = database::DatabaseOf(model);
  std::array<basGlob::KeyColumnComponents, 6> columns;
  // Component1 to Component6 of a definition go to the item column of the same number; a Null is
  // passed on as an empty string.
  const auto add = [&columns](dao::Reader& definition) {
    while (definition.Next())
      for (size_t i = 0; i < columns.size(); ++i)
        columns[i].Add(definition.Get("Component" + std::to_string(i + 1)).TextOr(""));
  };
  // With no rows to go by, the captions cover all the UC_ parameters that have GAMS arguments and
  // are not time-independent.
  if (rows.empty()) {
    dao::Reader all = db.OpenReader(
        "SELECT * FROM tblPARAMDATA WHERE (Parameter LIKE 'UC_*') AND (GAMSArgs Is Not Null) AND (TID = False) "
        "ORDER BY Parameter");
    add(all);
  } else {
    // A set that ignores letter case, so a parameter's definition is read once however many rows
    // it has.
    std::set<std::string, dao::LessNoCase> parameters;
    for (const ResolvedRow& row : rows) parameters.insert(row.parameter);
    for (const std::string& parameter : parameters) {
      dao::Reader definition = db.OpenReader("SELECT * FROM tblPARAMDATA WHERE Parameter = ?", {parameter});
      add(definition);
    }
  }
  std::array<std::string, 6> captions;
  for (size_t i = 0; i < columns.size(); ++i) captions[i] = columns[i].Caption(model);
  return captions;
}

// An early return leaves `rows` empty and `outcome` tells why. The model's tables carry the
// intermediate results, so a second resolution overwrites what the first one left there.
Resolution ResolveRuleBasedConstraint(ui::Prompt& prompt, database::OpenModel& model, bool timesFamily,
                                      const std::string& constraint, const std::string& region,
                                      const std::string& caseName, const std::vector<std::string>& scenarios) {
  dao::Database& db = database::DatabaseOf(model);
  Resolution resolution;
  const dao::BoundSql constraintRows = BuildConstraintDataSql(constraint, region, caseName, scenarios);
  // Asks only whether there is a first row; ResolveConstraintRows runs the same query again.
  // Returning here leaves tblRulesTemp and tblTDataTemp as they were.
  if (!db.OpenReader(constraintRows.text, constraintRows.params).Next()) {
    resolution.outcome = Resolution::Outcome::NoConstraintRows;
    return resolution;
  }
  // An empty list means that the constraint has no UCRULE_ row in this region, so there are no
  // rules to prepare and filling tblRulesTemp is skipped.
  const std::vector<std::string> filters = BuildRuleFilterList(db, constraint, region);
  // The rules of an earlier resolution, left when this one fails, must not be read as this one's.
  if (!filters.empty() && !modRatRule::PopulateTblRulesTemp(prompt, db, model.Flags.NewGroup, "tblRulesTemp",
                                                            {region}, scenarios, filters, nullptr)) {
    resolution.outcome = Resolution::Outcome::Failed;
    return resolution;
  }
  ResolveConstraintRows(prompt, model, timesFamily, constraintRows, region);
  resolution.rows = ShowResolvedRows(model, region);
  // Here the constraint did have rows, but none of them led to a UC_ row for the region, which is
  // a different outcome from NoConstraintRows above.
  if (resolution.rows.empty()) resolution.outcome = Resolution::Outcome::NoParameters;
  // Rows that are left out stay in `rows` so that they can be shown; the count is the number that
  // LeftOutRowsText reports.
  for (const ResolvedRow& row : resolution.rows) resolution.leftOutCount += row.leftOut ? 1 : 0;
  return resolution;
}

std::string DialogCaption(const std::string& constraint, const std::string& region) {
  return "Resolve Rule-based Constraint " + constraint + " in region " + region;
}

std::string MessageText(const std::string& caseName) {
  return "The spread displays how the TS part of the Rule-based Constraint will be resolved at Run Model time for "
         "Case: " +
         caseName + "\r\nThe TID part of the Rule-based Constraint will match what is displayed in the TID spread.";
}

std::string NoConstraintRowsText(const std::string& constraint, const std::string& region,
                                 const std::vector<std::string>& scenarios, const std::string& caseName) {
  return "The Constraint " + constraint + " in region " + region + " does not occur in any of the Scenario(s) " +
         ListUtils::BuildQuotedSqlList(scenarios) + " associated with the selected Case " + caseName + ".";
}

std::string NoParametersText(const std::string& constraint, const std::string& region,
                             const std::vector<std::string>& scenarios) {
  return "There are no UC_* or UCRULE_* parameters for Constraint " + constraint + " in region " + region +
         " for the Scenario(s) " + ListUtils::BuildQuotedSqlList(scenarios) + " associated with the selected Case.";
}

// The text has no wording for a count of 0, so it fits only when at least one row is left out.
std::string LeftOutRowsText(int count) {
  return "Some of the Process Items Filters used in this Rule-based Constraint generate Processes whose Set "
         "Memberships are incompatible with those required for the UC_* parameter with which they are "
         "associated.\r\n\r\nIn the spread, there are " +
         std::to_string(count) +
         " rows (colored pink) that correspond to such Processes, and that will NOT be put out at Run Model "
         "time.\r\n\r\nYou may wish to check the definition of the Process Items Filters used.";
}

// Columns 1 to 3 are the scenario, the parameter and the region, and 4 to 9 are Item1 to Item6. A
// missing description gives an empty string in the first three, while nullopt means that the cell
// has no tip.
std::optional<std::string> ResolvedCellTip(database::OpenModel& model, const ResolvedRow& row, int col) {
  dao::Database& db = database::DatabaseOf(model);
  switch (col) {
    case 1: return basGlob::LookupValue(db, "tblScenarios", "ScenarioName", row.scenario, "Description").TextOr("");
    case 2: return basGlob::LookupValue(db, "tblParamData", "Parameter", row.parameter, "Description").TextOr("");
    case 3: return basGlob::LookupValue(db, "tblRegions", "Region", row.region, "Description").TextOr("");
    default: break;
  }
  // Columns outside the items, the period values among them, have no tip; the check also keeps the
  // index into `items` within 0 to 5.
  if (col < 4 || col > 9) return std::nullopt;
  const std::string& item = row.items[static_cast<size_t>(col - 4)];
  // These two stand for an unused item, so there is nothing to look up.
  if (item == "_" || item == "-") return std::nullopt;
  // The region an item belongs to depends on its index position in the parameter, so it is worked
  // out before the description is read. Positions count from 1: column 6 reads items[2] and asks
  // for position 3.
  const std::string itemRegion = modMARKAL_TIMES::GetRegionForIndexPosition(
      model, "tblPARAMDATA", row.parameter, row.region, row.region, static_cast<std::int16_t>(col - 3));
  return ListUtils::GetItemDescription(db, item, itemRegion);
}

}  // namespace runs

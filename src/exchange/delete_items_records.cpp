/*
 * Turns one delete-items record into a logged deletion from tblITEMS. ParseDeleteItemsRecord
 * splits the record into component and criterion; ProcessScenarioThisDeleteItem then takes both
 * with the same `error` flag, builds the selection, lists the items in the log and deletes them.
 * Parsing resets the flag and the deletion only raises it, so a refused record passes through the
 * second step without effect. A refusal in either step adds one to the run's bad records.
 */
#include "exchange/delete_items_records.h"

#include <exception>

#include "core/error_text.h"
#include "core/text_helpers.h"
#include "database/component_lookups.h"
#include "database/filter_criterion.h"
#include "platform/dao/nocase.h"
#include "platform/dao/sql_text.h"

namespace ListUtils {

namespace {

constexpr std::string_view kAllowedComponents = "ACDELMST";
const std::vector<std::string> kProtectedItems = {"TOTAL_DM", "TOTAL_ENT", "TOTAL_MVO", "TOTAL_MWT", "TOTAL_TECH",
                                                  "FEQ"};

std::string RecordNumberText(const exchange::ImportRun& run) { return std::to_string(run.RecordNumber); }

}  // namespace

void ParseDeleteItemsRecord(exchange::ImportRun& run, const exchange::ImportRecord& record, bool& error,
                            std::string& component, std::string& criterion) {
  error = false;
  // With a wrong field count the return comes before component and criterion are set, so both keep
  // the caller's values.
  if (record.Count != 3) {
    ++run.BadRecordCount;
    run.Log.Write("Record " + RecordNumberText(run) + " has wrong number of arguments\r\n" + record.Text + "\r\n");
    error = true;
    return;
  }
  component = modUtilities::TrimBlanks(record.Field(2));
  if (dao::FoldedKey(kAllowedComponents).find(dao::FoldedKey(component)) == std::string::npos) {
    ++run.BadRecordCount;
    run.Log.Write("Record " + RecordNumberText(run) + " contains component " + component +
                  " which is not allowable for Import Model Data from Excel.\r\nAllowable components are: A, C, D, E, L, M, S, T\r\n" + record.Text + "\r\n");
    error = true;
  }
  criterion = modUtilities::TrimBlanks(record.Field(3));
}

void ProcessScenarioThisDeleteItem(exchange::ImportRun& run, bool& error, std::string_view component,
                                   std::string_view region, std::string_view criterion, long& deletedItems) {
  if (error) return;
  // The criterion is translated twice: `condition` is the form written to the log, `bound` the
  // form with parameters that the statements run. If either fails, the record is refused before
  // anything is deleted.
  const std::string condition = modUtilities::FilterExpressionToSql(criterion, modUtilities::AnyText);
  const modUtilities::CriterionSql bound = modUtilities::CriterionToSqlCondition(criterion);
  if (modUtilities::IsExpressionError(condition) || !bound.error.empty()) {
    ++run.BadRecordCount;
    const std::string reason = modUtilities::IsExpressionError(condition) ? condition : bound.error;
    run.Log.Write("Error in Delete Items record " + RecordNumberText(run) + ": Criteria: " + std::string(criterion) +
                  "\r\n   " + reason);
    error = true;
    return;
  }
  try {
    const std::string description = basGlob::GetComponentDescription(run.Model, component) + "(s)";
    run.Log.Write("Delete " + description + " " + condition);
    // Parameters must be added in the order of the question marks in the selection: component,
    // criterion values, protected names, region.
    dao::Params params = {dao::Value(component)};
    params.insert(params.end(), bound.params.begin(), bound.params.end());
    // Starts at FROM so that the SELECT and the DELETE share one condition and one parameter list.
    std::string selection = " FROM tblITEMS WHERE Component = ? AND Item " + bound.sql + " AND Item NOT IN (" +
                            dao::BindInList(kProtectedItems, params) + ") AND Region = ?";
    params.push_back(dao::Value(region));
    long count = 0;
    std::string list;
    // `count` rises after the body and is 0 for the first name: items A1 and B2 give ": A1, B2",
    // no items an empty list.
    for (auto row = run.Db.OpenReader("SELECT Item" + selection + " ORDER BY Item", params); row.Next(); ++count)
      list += (count == 0 ? ": " : ", ") + row.Get(0).TextOr();
    run.Log.Write("   " + std::to_string(count) + " " + description + " will be deleted" + list);
    if (count > 0) run.Db.Execute("DELETE" + selection, params, dao::ExecOption::FailOnError);
    // Not reached when the DELETE raises, so a failed deletion adds nothing to the total.
    deletedItems += count;
  } catch (const std::exception& failure) {
    ++run.BadRecordCount;
    run.Log.Write("Unexpected error in Listutils - ProcessScenarioThisDeleteItem near record " + RecordNumberText(run) +
                  ": \r\n" + core::ErrorOf(failure).description);
    error = true;
  }
}

}  // namespace ListUtils

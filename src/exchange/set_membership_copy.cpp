/*
 * Brings the GroupFlags in tblSETS into line across scenarios, either by copying them from one
 * scenario for whole regions or by setting a given value for one item. Each function runs a single
 * UPDATE with bound values and turns an exception into a False result. They report differently:
 * the copy hands a database failure back as text for the caller to show, while the single-item
 * update shows the warning itself.
 */
#include "exchange/set_membership_copy.h"

#include <exception>

#include "core/error_text.h"
#include "platform/dao/sql_text.h"

namespace modNewImportExcel {

namespace {

constexpr const char* kCopyProcedure = "modNewImportExcel::UpdateGroupFlagsToMatchThoseInImportScenario";

std::string LogicError(int number) {
  return "Logic error " + std::to_string(number) + " in " + kCopyProcedure + ". Please contact Veltrane!";
}

std::string FailureText(std::string_view procedure, const std::exception& error) {
  const core::ErrorInfo info = core::ErrorOf(error);
  return "Unexpected error in " + std::string(procedure) + ": " + std::to_string(info.number) + " " +
         info.description + " Please contact Veltrane!";
}

}  // namespace

bool UpdateGroupFlagsToMatchThoseInImportScenario(ui::Prompt& prompt, dao::Database& db, std::string_view scenario,
                                                  std::string_view region, const std::vector<std::string>* regions,
                                                  std::string& failure) {
  failure.clear();
  // Exactly one of region and regions must be given: both is logic error 1, neither is logic error
  // 2. The check comes before any database work.
  if (!region.empty() && regions) failure = LogicError(1);
  if (region.empty() && !regions) failure = LogicError(2);
  if (!failure.empty()) {
    core::ShowWarning(prompt, failure);
    return false;
  }
  // Values are bound in the order of the question marks: the source scenario, the regions of the
  // IN list, then the scenario again. The last push therefore has to follow BindInList.
  dao::Params params = {dao::Value(scenario)};
  const std::string inList = dao::BindInList(regions ? *regions : std::vector<std::string>{std::string(region)}, params);
  params.push_back(dao::Value(scenario));
  try {
    // The table is joined to itself: r is the source row, w the row that changes. The final
    // condition keeps the source scenario's own rows out of the update.
    db.Execute("UPDATE tblSETS AS w SET GroupFlags = r.GroupFlags FROM tblSETS AS r "
               "WHERE w.Region = r.Region AND w.Item = r.Item AND r.ScenarioName = ? AND r.Region IN (" +
                   inList + ") AND w.ScenarioName <> ?",
               params, dao::ExecOption::FailOnError);
  } catch (const std::exception& error) {
    failure = FailureText(kCopyProcedure, error);
    return false;
  }
  return true;
}

bool UpdateItemGroupFlagsInAllScenarios(ui::Prompt& prompt, dao::Database& db, std::string_view item,
                                        std::string_view region, std::int32_t groupFlags) {
  try {
    // No condition on ScenarioName, which is what makes the change reach every scenario.
    db.Execute("UPDATE tblSETS SET GroupFlags = ? WHERE Region = ? AND Item = ?",
               {dao::Value(groupFlags), dao::Value(region), dao::Value(item)}, dao::ExecOption::FailOnError);
  } catch (const std::exception& error) {
    core::ShowWarning(prompt, FailureText("modNewImportExcel::UpdateItemGroupFlagsInAllScenarios", error));
    return false;
  }
  return true;
}

}  // namespace modNewImportExcel

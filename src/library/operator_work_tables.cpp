/*
 * Refills the library and operator work tables from the open database. Each function empties its
 * table and then fills it with one INSERT ... SELECT, so the joining is left to the engine and no
 * rows pass through the program. An exception becomes a warning and a false result. No transaction
 * is opened here, so a caller that gets false must roll back to recover the deleted rows.
 */
#include "library/operator_work_tables.h"

#include <exception>

#include "core/error_text.h"
#include "platform/dao/sql_text.h"

namespace modOperatorParameter {

bool BuildTableLibraryItemsTemp(ui::Prompt& prompt, dao::Database& db) {
  try {
    db.Execute("DELETE FROM tblLibraryItemsTemp");
    // A library item without a description is still a parent: the work table requires one.
    db.Execute(
        "INSERT INTO tblLibraryItemsTemp (Component, Item, GroupFlags, Description) "
        "SELECT DISTINCT tblItems.Component, tblItems.Item, tblSets.GroupFlags, COALESCE(tblItems.Description, '') "
        "FROM tblItems INNER JOIN tblSETS ON tblItems.Region = tblSets.Region AND tblItems.Item = tblSets.Item "
        "WHERE (tblSets.Region = ?) AND (tblSets.ScenarioName = ?)",
        {dao::Value("_LIBRARY"), dao::Value("BASE")});
    return true;
  } catch (const std::exception& e) {
    core::ShowWarning(prompt, core::UnexpectedErrorDashText("modOperatorParameter::BuildTableLibraryItemsTemp", e));
    return false;
  }
}

bool BuildTableMarkalToOperatorParameterDataTemp(ui::Prompt& prompt, dao::Database& db,
                                                 const std::vector<std::string>& periodColumns, bool timeIndependent) {
  try {
    const std::string target =
        timeIndependent ? "tblTIMESToOperatorParameterTIDDataTemp" : "tblTIMESToOperatorParameterTDataTemp";
    // Every entry brings its own leading comma, so the lists can follow the fixed columns
    // directly. Both grow in one loop because INSERT pairs columns with values by position.
    std::string insertList, selectList;
    for (const std::string& column : timeIndependent ? std::vector<std::string>{"Value"} : periodColumns) {
      insertList += ", " + dao::QuoteIdent(column);
      selectList += ", TSorTID." + dao::QuoteIdent(column);
    }
    db.Execute("DELETE FROM " + target);
    // The first join keeps only rows of operator parameters, and the second yields one row per map
    // entry: a data row whose parameter has two map entries is written twice, one with none is
    // dropped. Parameter takes the mapped name, OperatorParameter the row's own.
    db.Execute("INSERT INTO " + target +
                   " (Region, ScenarioName, Parameter, OperatorParameter, LibraryOperator, TechFilter" + insertList +
                   ") SELECT TSorTID.Region, TSorTID.ScenarioName, tblMapOperatorParamsToTIMESParams.Parameter, "
                   "TSorTID.Parameter, tblMapOperatorParamsToTIMESParams.OperatorType, "
                   "tblMapOperatorParamsToTIMESParams.TechFilter" +
                   selectList + " FROM (" + (timeIndependent ? "tblTIDData" : "tblTData") +
                   " AS TSorTID INNER JOIN tblParamOperatorParams "
                   "ON TSorTID.Parameter = tblParamOperatorParams.Parameter) "
                   "INNER JOIN tblMapOperatorParamsToTIMESParams "
                   "ON tblParamOperatorParams.Parameter = tblMapOperatorParamsToTIMESParams.OperatorParameter",
               {}, dao::ExecOption::FailOnError);
    return true;
  } catch (const std::exception& e) {
    core::ShowWarning(
        prompt, core::UnexpectedErrorDashText("modOperatorParameter::BuildTableMarkalToOperatorParameterDataTemp", e));
    return false;
  }
}

}  // namespace modOperatorParameter

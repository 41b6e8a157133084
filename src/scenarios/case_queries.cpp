#include "scenarios/case_queries.h"

#include "platform/dao/recordset.h"
#include "platform/dao/sql_text.h"

namespace ListUtils {

std::string GetScenariosOfSelectedCasesSqlList(dao::Database& db, const std::vector<std::string>& caseNames) {
  dao::Params params;
  const std::string sql =
      "SELECT DISTINCT tblCasesScenarios.ScenarioName FROM tblCasesScenarios INNER JOIN tblCases "
      "ON tblCasesScenarios.CaseName = tblCases.CaseName WHERE tblCases.CaseName IN (" +
      dao::BindInList(caseNames, params) +
      ") AND tblCasesScenarios.ScenarioName <> 'BASE' ORDER BY tblCasesScenarios.ScenarioName";
  std::string list;
  for (dao::Reader reader = db.OpenReader(sql, params); reader.Next();) {
    if (!list.empty()) list += ", ";
    list += dao::Enclose(reader.Get(0).TextOr(), '\'');
  }
  return list;
}

}  // namespace ListUtils

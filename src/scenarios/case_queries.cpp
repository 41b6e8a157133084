#include "scenarios/case_queries.h"

#include <cstdio>
#include <exception>

#include "core/text_helpers.h"
#include "platform/dao/recordset.h"
#include "platform/dao/sql_text.h"
#include "regions/region_collections.h"
#include "scenarios/case_status.h"

namespace ListUtils {

namespace {

// The whole number that the leading digits of the text give; 0 when it begins with none.
int LeadingNumber(const std::string& text) {
  int number = 0;
  for (size_t at = 0; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
    number = number * 10 + (text[at] - '0');
  return number;
}

}  // namespace

std::vector<std::string> GetScenariosOfSelectedCasesSqlList(dao::Database& db, const std::vector<std::string>& caseNames) {
  dao::Params params;
  const std::string sql =
      "SELECT DISTINCT tblCasesScenarios.ScenarioName FROM tblCasesScenarios INNER JOIN tblCases "
      "ON tblCasesScenarios.CaseName = tblCases.CaseName WHERE tblCases.CaseName IN (" +
      dao::BindInList(caseNames, params) +
      ") AND tblCasesScenarios.ScenarioName <> 'BASE' ORDER BY tblCasesScenarios.ScenarioName";
  std::vector<std::string> names;
  for (dao::Reader reader = db.OpenReader(sql, params); reader.Next();) names.push_back(reader.Get(0).TextOr());
  return names;
}

std::optional<std::vector<std::string>> GetStatesOfWorld(dao::Database& db,
                                                         const std::vector<std::string>& scenarioNames) {
  try {
    dao::Params params;
    const std::string scenarioList = dao::BindInList(scenarioNames, params);
    params.emplace_back(modMultiRegion::kGlobalRegion);
    // The pattern's "\?" only keeps the compiler from reading "??'" as a trigraph.
    const dao::Value highest = db.Scalar(
        "SELECT DISTINCT tblITEMS.Item FROM tblITEMS INNER JOIN tblSETS "
        "ON tblITEMS.Item = tblSETS.Item AND tblITEMS.Region = tblSETS.Region "
        "WHERE tblSETS.ScenarioName IN (" + scenarioList + ") AND tblSETS.Region = ? "
        "AND tblITEMS.Item LIKE 'W\?\?\?' AND tblITEMS.Component = 'S' ORDER BY tblITEMS.Item DESC",
        params);
    std::vector<std::string> states;
    if (highest.IsNullOrEmpty()) return states;
    const int count = LeadingNumber(modUtilities::TrimBlanks(highest.ToText().substr(1)));
    for (int state = 1; state <= count; ++state) {
      char number[16];
      std::snprintf(number, sizeof number, "%03d", state);
      states.emplace_back(number);
    }
    return states;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

bool AnyCaseHasRunStatus(dao::Database& db, const std::vector<std::string>& caseNames) {
  dao::Params params;
  const std::string names = dao::BindInList(caseNames, params);
  params.emplace_back(static_cast<int>(scenarios::CaseStatus::RememberedCaseDefn));
  // A Null status shows as a failed run, so it counts as run.
  return !db.Scalar("SELECT CaseName FROM tblCases WHERE CaseName IN (" + names +
                        ") AND (Status IS NULL OR Status <> ?)",
                    params)
              .IsNullOrEmpty();
}

}  // namespace ListUtils

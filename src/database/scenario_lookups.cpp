#include "database/scenario_lookups.h"

#include "database/current_model.h"

namespace basGlob {

bool StampScenarioModified(std::string_view scenario) {
  try {
    database::ModelDatabase().Execute("UPDATE tblScenarios SET ModifyDate = ? WHERE ScenarioName = ?",
                                  {dao::Value(dao::DateTime::Now()), dao::Value(scenario)});
    return true;
  } catch (const dao::DbError&) {
    return false;
  }
}

}  // namespace basGlob

namespace ListUtils {

void LoadScenarioNames() {
  std::vector<std::string>& names = database::Model().ScenarioNameList;
  names.clear();
  auto reader = database::ModelDatabase().OpenReader(
      "SELECT ScenarioName FROM tblScenarios WHERE (ScenarioName <> '_DELETED') ORDER BY ScenarioName");
  while (reader.Next()) names.emplace_back(reader.Get(0).ToText());
}

}  // namespace ListUtils

/*
 * Stamps a scenario's modification time and reloads the program-wide list of scenario names, both
 * through the model database. A database error in the stamp becomes false, while one in the reload
 * reaches the caller.
 */
#include "core/scenario_lookups.h"

#include "core/program_state.h"

namespace basGlob {

bool StampScenarioModified(std::string_view scenario) {
  try {
    core::ModelDatabase().Execute("UPDATE tblScenarios SET ModifyDate = ? WHERE ScenarioName = ?",
                                  {dao::Value(dao::DateTime::Now()), dao::Value(scenario)});
    return true;
  } catch (const dao::DbError&) {
    return false;
  }
}

}  // namespace basGlob

namespace ListUtils {

void LoadScenarioNames() {
  std::vector<std::string>& names = core::State().ScenarioNameList;
  // Cleared before the query runs, so an error there leaves the list without its former names.
  names.clear();
  auto reader = core::ModelDatabase().OpenReader(
      "SELECT ScenarioName FROM tblScenarios WHERE (ScenarioName <> '_DELETED') ORDER BY ScenarioName");
  while (reader.Next()) names.emplace_back(reader.Get(0).ToText());
}

}  // namespace ListUtils

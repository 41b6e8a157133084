/*
 * Writes a scenario's modification time and refills the model's list of scenario names. The first
 * turns a database error into false, the second lets it through.
 */
#include "database/scenario_lookups.h"

namespace basGlob {

bool StampScenarioModified(dao::Database& db, std::string_view scenario) {
  try {
    db.Execute("UPDATE tblScenarios SET ModifyDate = ? WHERE ScenarioName = ?",
               {dao::Value(dao::DateTime::Now()), dao::Value(scenario)});
    return true;
  } catch (const dao::DbError&) {
    return false;
  }
}

}  // namespace basGlob

namespace ListUtils {

void LoadScenarioNames(database::OpenModel& model) {
  std::vector<std::string>& names = model.ScenarioNameList;
  // Cleared before the query runs, so an error while reading leaves an empty or partial list, not
  // the old names.
  names.clear();
  auto reader = database::DatabaseOf(model).OpenReader(
      "SELECT ScenarioName FROM tblScenarios WHERE (ScenarioName <> '_DELETED') ORDER BY ScenarioName");
  while (reader.Next()) names.emplace_back(reader.Get(0).ToText());
}

}  // namespace ListUtils

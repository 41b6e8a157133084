/*
 * Looks up a scenario's modification date with one parameterized query and leaves the conversion,
 * with its error for a missing date, to ToDate.
 */
#include "database/scenario_dates.h"

namespace basGlob {

dao::DateTime GetScenarioModifyDate(dao::Database& db, std::string_view scenarioName) {
  const dao::Value date =
      db.Scalar("SELECT ModifyDate FROM tblScenarios WHERE ScenarioName = ?", {dao::Value(scenarioName)});
  return (date.IsNull() ? dao::Value() : date).ToDate();
}

}  // namespace basGlob

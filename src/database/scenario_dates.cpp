#include "database/scenario_dates.h"

#include "database/current_model.h"

namespace basGlob {

dao::DateTime GetScenarioModifyDate(std::string_view scenarioName) {
  const dao::Value date = database::Model().ModelDatabase->Scalar(
      "SELECT ModifyDate FROM tblScenarios WHERE ScenarioName = ?", {dao::Value(scenarioName)});
  return (date.IsNull() ? dao::Value() : date).ToDate();
}

}  // namespace basGlob

/*
 * Makes sure the model database has the "_TMPSCEN" row; the test and the insert are one statement,
 * so repeated calls add nothing.
 */
#include "core/library_work_scenario.h"

#include "core/program_state.h"

namespace basGlob {

void AddTmpScenIfMissing() {
  core::ModelDatabase().Execute(
      "INSERT INTO tblScenarios (ScenarioName, Description, Selected) "
      "SELECT '_TMPSCEN', 'Temporary Work Scenario for Library Database', False "
      "WHERE NOT EXISTS (SELECT 1 FROM tblScenarios WHERE ScenarioName = '_TMPSCEN')");
}

}  // namespace basGlob

#include <gtest/gtest.h>

#include "core/program_state.h"
#include "database/current_model.h"
#include "database/scenario_dates.h"
#include "platform/dao/database.h"
#include "support/temp_dir.h"

namespace {

TEST(GetScenarioModifyDate, ReadsTheDateAndRefusesAMissingOne) {
  testsupport::TempDir dir;
  database::OpenModel& state = database::Model();
  state.ModelDatabase = dao::Database::Create(dir.File("model.mdb"));
  state.ModelDatabase->Execute(
      "CREATE TABLE tblScenarios (ScenarioName VARCHAR(16) COLLATE NOCASE PRIMARY KEY, ModifyDate TEXT);"
      "INSERT INTO tblScenarios VALUES ('BASE', '2024-03-05 14:30:00'), ('S1', NULL);");

  EXPECT_EQ(basGlob::GetScenarioModifyDate("base"), (dao::DateTime{2024, 3, 5, 14, 30, 0}));
  for (const char* scenario : {"S1", "S2"}) {
    try {
      basGlob::GetScenarioModifyDate(scenario);
      ADD_FAILURE() << scenario << " has no date";
    } catch (const dao::DbError& e) {
      EXPECT_EQ(e.Number(), 13) << scenario;
    }
  }
  state.ModelDatabase.reset();
}

}  // namespace

/*
 * Checks that a scenario's modify date is read as a full date and time whatever the case of the
 * name, and that having no date is an error.
 */
#include <gtest/gtest.h>

#include "database/scenario_dates.h"
#include "platform/dao/database.h"
#include "support/handed_model.h"
#include "support/temp_dir.h"

namespace {

TEST(GetScenarioModifyDate, ReadsTheDateAndRefusesAMissingOne) {
  testsupport::TempDir dir;
  testsupport::HandedModel model(dao::Database::Create(dir.File("model.mdb")));
  model.Db().Execute(
      "CREATE TABLE tblScenarios (ScenarioName VARCHAR(16) COLLATE NOCASE PRIMARY KEY, ModifyDate TEXT);"
      "INSERT INTO tblScenarios VALUES ('BASE', '2024-03-05 14:30:00'), ('S1', NULL);");

  EXPECT_EQ(basGlob::GetScenarioModifyDate(model.Db(), "base"), (dao::DateTime{2024, 3, 5, 14, 30, 0}));
  // S1 has a row whose ModifyDate is NULL and S2 has no row at all; both must raise the same
  // error.
  for (const char* scenario : {"S1", "S2"}) {
    try {
      basGlob::GetScenarioModifyDate(model.Db(), scenario);
      ADD_FAILURE() << scenario << " has no date";
    } catch (const dao::DbError& e) {
      EXPECT_EQ(e.Number(), 13) << scenario;
    }
  }
}

}  // namespace

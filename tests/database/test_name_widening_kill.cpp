// "Increase Scenario and Case Name Length" killed at any moment leaves the database whole, open to
// the program, and with every table, field and row as before the widening or as after it.

#include <gtest/gtest.h>

#include "support/child_main.h"
#include "support/kill_moments.h"
#include "support/model_fixture.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

TEST(NameWideningKill, AKilledWideningLeavesEveryTableBeforeOrAfter) {
  testsupport::ModelFixture model({.years = {2005, 2010}});
  model.Scenario("S12CHARACTER").Case("C12CHARACTER", 0, {"BASE", "S12CHARACTER"});
  // The recursion counts from 0 to 39999, and the join with two scenarios makes 80,000 rows. This
  // volume gives the widening enough work for a kill to land in the middle of it.
  model.Db().Execute(
      "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < 40000) "
      "INSERT INTO tblTDATA (Region, Item1, ScenarioName, Parameter, T2005, T2010) "
      "SELECT 'REGION1', 'I' || i, s.ScenarioName, 'COM_PROJ', i, 0.5 FROM n, "
      "(SELECT 'BASE' AS ScenarioName UNION ALL SELECT 'S12CHARACTER') s");
  // Another 40,000 rows hang on the case name, so the case columns have real work as well.
  model.Db().Execute(
      "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < 40000) "
      "INSERT INTO tblTIDRESULTS (CaseName, Parameter, Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, "
      "Value) SELECT 'C12CHARACTER', 'VAR_CAP', 'REGION1', '-', 'I' || i, '-', '-', '-', '-', '-', i FROM n");
  // Makes sure that the scenario name was stored at its full 12 characters.
  ASSERT_EQ(model.Db().Scalar("SELECT MAX(LENGTH(ScenarioName)) FROM tblScenarios").ToLong(), 12);
  // The fixture's connection must be gone before child processes work on the file.
  model.Close();
  testsupport::TempDir folder;
  const int kills = testsupport::KillCount(3);
  // Digests take in the schema as well as the rows, so a half-widened database matches neither the
  // state before nor the one after.
  const testsupport::KillSummary summary = testsupport::RunKills(
      {.database = model.Path(),
       .folder = folder.Path().string(),
       .start = [](const std::string& database,
                   const fs::path&) { return testsupport::KilledChild(NAME_LENGTH_CHILD, {database}); },
       .digests = testsupport::DigestTablesAndSchema,
       .open = testsupport::ProgramOpen,
       .kills = kills});
  testsupport::ExpectEveryKillBeforeOrAfter(summary, kills, 200);
}

// The child returns 2 for a wrong argument count, so 1 tells the two failures apart.
TEST(NameLengthChild, ADatabaseItCannotOpenGetsAMessageAndExitCode1) {
  EXPECT_EQ(testsupport::BadDatabaseRefusals(NAME_LENGTH_CHILD, ""), "");
}

}  // namespace

// A copy or move across scenarios killed at any moment leaves the database whole, open to the
// program, and as it was before the work or as the whole work leaves it, never a mixture.

#include <gtest/gtest.h>

#include "bulk_copy_model.h"
#include "support/import_kill.h"
#include "support/child_main.h"
#include "support/kill_moments.h"
#include "support/model_fixture.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

TEST(AcrossScenariosKill, AKilledCopyOrMoveLeavesTheScenariosBeforeOrAfter) {
  testsupport::ModelFixture model({.years = {2005, 2010}});
  model.Scenario("S1");
  copytest::AddBulkCopyProcesses(model.Db(), 2000, {"T2005", "T2010"});
  model.Close();
  testsupport::TempDir folder;
  for (const std::string mode : {"copy", "move"}) {
    SCOPED_TRACE(mode);
    const fs::path own = folder.Path() / mode;
    fs::create_directories(own);
    const int kills = testsupport::KillCount(3);
    const testsupport::KillSummary summary = testsupport::RunKills(
        {.database = model.Path(),
         .folder = own.string(),
         .start = [mode](const std::string& database,
                         const fs::path&) { return testsupport::KilledChild(ACROSS_SCENARIOS_CHILD, {database, mode}); },
         .digests = testsupport::DigestsWithoutStamps,
         .open = testsupport::ProgramOpen,
         .kills = kills});
    testsupport::ExpectEveryKillBeforeOrAfter(summary, kills, 80000);
  }
}

TEST(AcrossScenariosChild, ADatabaseItCannotOpenGetsAMessageAndExitCode1) {
  EXPECT_EQ(testsupport::BadDatabaseRefusals(ACROSS_SCENARIOS_CHILD, "copy"), "");
}

}  // namespace

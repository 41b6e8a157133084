// A bulk copy killed at any moment leaves the database as it was before the copy or as the whole
// copy leaves it, never a mixture, and the file whole.

#include <gtest/gtest.h>

#include "bulk_copy_model.h"
#include "support/child_main.h"
#include "support/import_kill.h"
#include "support/kill_moments.h"
#include "support/model_fixture.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

TEST(BulkCopyKill, AKillAtARandomMomentLeavesTheRegionsBeforeOrAfter) {
  testsupport::ModelFixture model({.years = {2005, 2010}});
  model.Region("REGION2").Region("REGION3").Region("REGION4");
  copytest::AddBulkCopyProcesses(model.Db(), 500, {"T2005", "T2010"});
  ASSERT_EQ(model.Db().Scalar("SELECT count(*) FROM tblTDATA WHERE Item1 LIKE 'PRC*'").ToLong() +
                model.Db().Scalar("SELECT count(*) FROM tblTIDDATA WHERE Item1 LIKE 'PRC*'").ToLong(),
            20'000);
  model.Close();
  testsupport::TempDir folder;
  const int kills = testsupport::KillCount(3);
  const testsupport::KillSummary summary = testsupport::RunKills(
      {.database = model.Path(),
       .folder = folder.Path().string(),
       .start = [](const std::string& database,
                   const fs::path&) { return testsupport::KilledChild(BULK_COPY_CHILD, {database}); },
       .digests = testsupport::DigestsWithoutStamps,
       .kills = kills});
  testsupport::ExpectEveryKillBeforeOrAfter(summary, kills, 63000);
}

TEST(BulkCopyChild, ADatabaseItCannotOpenGetsAMessageAndExitCode1) {
  EXPECT_EQ(testsupport::BadDatabaseRefusals(BULK_COPY_CHILD, ""), "");
}

}  // namespace

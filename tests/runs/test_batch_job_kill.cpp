// A batch job killed at any moment leaves the case tables and the results as they were before the
// job or as the whole job leaves them, never a mixture, and the database whole.

#include <gtest/gtest.h>

#include "batch_test_model.h"
#include "core/text_helpers.h"
#include "support/child_main.h"
#include "support/command_output.h"
#include "support/kill_moments.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// The case tables (their creation times aside) and the results.
testsupport::TableDigests CaseDigests(const std::string& database) {
  auto db = dao::Database::Open(database);
  db->Execute("UPDATE tblCases SET CreateDate = NULL");
  testsupport::TableDigests digests;
  for (const auto& [table, digest] : testsupport::DigestTables(*db)) {
    const std::string upper = modUtilities::UpperCase(table);
    if (upper.starts_with("TBLCASES") || upper == "TBLTRESULTS" || upper == "TBLTIDRESULTS")
      digests.emplace(table, digest);
  }
  return digests;
}

testsupport::KilledChild StartJob(const std::string& database, const fs::path& own, const std::string& phase = "") {
  fs::create_directories(own);
  std::vector<std::string> arguments = {database, own.string()};
  if (!phase.empty()) arguments.push_back(phase);
  return testsupport::KilledChild(BATCH_JOB_CHILD, arguments);
}

class BatchJobKill : public ::testing::Test {
 protected:
  void SetUp() override {
    runstest::BuildBatchModel(model);
    // Commodities of REGION1 with a projection each in BASE: data dictionaries that take a second or
    // more to write, so that the random kills land inside the job.
    model.NumberedCommodities("REGION1", kCommodities);
    model.Db().Execute(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) "
        "INSERT INTO tblTDATA (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, Parameter, "
        "T2010, T2020) SELECT 'REGION1', '-', '-', 'C' || i, '-', '-', '-', '-', 'BASE', 'COM_PROJ', i, i + 1 FROM n",
        {dao::Value(static_cast<std::int64_t>(kCommodities))});
    model.Close();
    before = CaseDigests(model.Path());
  }
  // A copy of the model as the test left it.
  std::string Copy(const std::string& name) {
    const std::string path = (folder.Path() / name).string();
    fs::copy_file(model.Path(), path, fs::copy_options::overwrite_existing);
    return path;
  }

  static constexpr long kCommodities = 8000;
  testsupport::ModelFixture model{{.years = {2010, 2020}, .resultsYears = {2010, 2020}}};
  testsupport::TempDir folder;
  testsupport::TableDigests before;
};

TEST_F(BatchJobKill, AKillAtEachPhaseLeavesTheCasesBeforeOrAfter) {
  const std::string full = Copy("full.mdb");
  {
    testsupport::KilledChild child = StartJob(full, folder.Path() / "own-full");
    ASSERT_EQ(child.Wait(), 0);
  }
  const testsupport::TableDigests after = CaseDigests(full);
  ASSERT_NE(after, before);
  for (const std::string phase : {"recreate", "files", "committed"}) {
    SCOPED_TRACE(phase);
    const std::string killed = Copy("killed-" + phase + ".mdb");
    {
      testsupport::KilledChild child = StartJob(killed, folder.Path() / ("own-" + phase), phase);
      ASSERT_TRUE(child.WaitForPhase(phase));
      child.Kill();
    }
    EXPECT_EQ(testsupport::IntegrityCheck(killed), "ok");
    const testsupport::TableDigests left = CaseDigests(killed);
    EXPECT_EQ(left, phase == "committed" ? after : before) << testsupport::ChangedTables(before, left);
  }
}

TEST_F(BatchJobKill, AKillAtARandomMomentLeavesTheCasesBeforeOrAfter) {
  const int kills = testsupport::KillCount(3);
  const testsupport::KillSummary summary = testsupport::RunKills(
      {.database = model.Path(),
       .folder = folder.Path().string(),
       .start = [](const std::string& database, const fs::path& own) { return StartJob(database, own); },
       .digests = CaseDigests,
       .kills = kills});
  testsupport::ExpectEveryKillBeforeOrAfter(summary, kills, 48000);
}

TEST_F(BatchJobKill, TheChildNeedsNoSourceFolderAndRefusesADatabaseItCannotOpen) {
  EXPECT_EQ(testsupport::BadDatabaseRefusals(BATCH_JOB_CHILD, "'" + folder.Path().string() + "'"), "");
  const testsupport::CommandOutput run = testsupport::RunCommand("env -u ZORVEL_SOURCE_DIR " +
                                                                 std::string(BATCH_JOB_CHILD) + " '" + Copy("plain.mdb") +
                                                                 "' '" + folder.Path().string() + "' 2>&1");
  EXPECT_EQ(run.code, 0) << run.out;
}

}  // namespace

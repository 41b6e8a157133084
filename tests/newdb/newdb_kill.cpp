// zor_ddimport newdb of a whole model folder killed at random moments: each kill leaves either no
// file at the final name or a database equal to an unkilled run's, and the next run into the same
// folder removes what a killed one left. DemoS_007-all (13 files), with two more scenarios that
// repeat its new technologies so that a run lasts more than a second, makes a run short enough for
// many kills; its files take every path of a larger model (BASE, system settings, scenario files).

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>

#include "demo_models.h"
#include "platform/dao/database.h"
#include "support/kill_moments.h"
#include "support/killed_child.h"
#include "support/table_digests.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string BuildDir() { return std::getenv("ZORVEL_BUILD_DIR"); }

testsupport::KilledChild StartNewdb(const fs::path& target, const fs::path& folder, const fs::path& home) {
  return testsupport::KilledChild("/bin/sh", {"-c", "ZORVEL_HOME='" + home.string() + "' exec " + BuildDir() +
                                                       "/bin/zor_ddimport newdb '" + target.string() + "' '" +
                                                       folder.string() + "' >/dev/null 2>&1"});
}

// The digests of a database but the times its scenarios and filters were written.
testsupport::TableDigests Digests(const fs::path& database, const fs::path& scratch) {
  fs::copy_file(database, scratch, fs::copy_options::overwrite_existing);
  auto db = dao::Database::Open(scratch.string());
  db->Execute("UPDATE tblScenarios SET CreateDate = NULL, ModifyDate = NULL");
  db->Execute("UPDATE tblItemsFilters SET ModifyDate = NULL");
  return testsupport::DigestTables(*db);
}

std::vector<std::string> WorkFolders(const fs::path& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().starts_with(".zor_ddimport")) names.push_back(entry.path().string());
  return names;
}

TEST(NewdbKill, AKilledRunLeavesNothingOrTheWholeDatabase) {
  const fs::path demo = newdbtest::ModelsFolder() / "DemoS_007-all";
  if (!fs::exists(demo)) GTEST_SKIP() << "The demonstration model is not at " << demo;
  testsupport::TempDir work;
  const fs::path model = work.Path() / "DemoS_007-more";
  fs::create_directories(model);
  for (const fs::directory_entry& entry : fs::directory_iterator(demo))
    fs::copy_file(entry.path(), model / entry.path().filename());
  for (const char* scenario : {"newtechs_b.dd", "newtechs_c.dd"}) fs::copy_file(demo / "newtechs.dd", model / scenario);
  const fs::path home = work.Path() / "root";
  const fs::path unkilled = work.Path() / "unkilled";
  const fs::path killed = work.Path() / "killed";
  fs::create_directories(unkilled);
  fs::create_directories(killed);

  Clock::duration length;
  {
    const Clock::time_point start = Clock::now();
    testsupport::KilledChild child = StartNewdb(unkilled / "model.mdb", model, home);
    ASSERT_EQ(child.Wait(), 0);
    length = Clock::now() - start;
  }
  RecordProperty("unkilled_seconds", std::to_string(std::chrono::duration<double>(length).count()));
  const testsupport::TableDigests whole = Digests(unkilled / "model.mdb", work.Path() / "scratch.mdb");
  testsupport::ExpectWorkOfAtLeast({}, whole, 4700);

  const fs::path target = killed / "model.mdb";
  std::mt19937 random(7);
  int complete = 0;
  const int kills = testsupport::KillCount(3);
  for (int kill = 0; kill < kills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    fs::remove(target);
    const auto wait = std::chrono::duration_cast<std::chrono::microseconds>(length) *
                      std::uniform_real_distribution<double>(0, 1)(random);
    {
      testsupport::KilledChild child = StartNewdb(target, model, home);
      child.ReadFor(std::chrono::duration_cast<std::chrono::microseconds>(wait));
      child.Kill();
    }
    EXPECT_LE(WorkFolders(killed).size(), 1u);  // the earlier kills' are gone
    if (!fs::exists(target)) continue;
    ++complete;
    EXPECT_EQ(testsupport::IntegrityCheck(target.string()), "ok");
    EXPECT_EQ(testsupport::ChangedTables(whole, Digests(target, work.Path() / "scratch.mdb")), "");
  }
  RecordProperty("complete", complete);

  const bool left = fs::exists(target);
  testsupport::KilledChild after = StartNewdb(target, model, home);
  EXPECT_EQ(after.Wait(), left ? 1 : 0);  // a complete database is not replaced unasked
  EXPECT_EQ(WorkFolders(killed), std::vector<std::string>{});
}

}  // namespace

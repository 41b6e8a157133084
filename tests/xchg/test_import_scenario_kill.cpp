// A killed scenario import leaves the database as it was or as the whole import leaves it, never a
// mixture, and no log under its name that is not complete.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "support/files.h"
#include "support/killed_child.h"
#include "support/table_digests.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string BuildDir() { return std::getenv("ZORVEL_BUILD_DIR"); }
std::string Demo() { return BuildDir() + "/bin/DemoModel.mdb"; }

// A new-layout file of 50 new regions, named by its first line, each with an ITEMS section of
// comment lines; the SCENARIO section is that of a generated file for the database.
std::string FiftyRegionsFile(const testsupport::TempDir& folder) {
  const std::string generated = folder.File("generated.imp");
  const std::string command =
      BuildDir() + "/tools/scengen/scengen " + Demo() + " " + generated + " --seed 5 >/dev/null 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0);
  std::string text = testsupport::ReadFile(generated);
  std::vector<std::string> header;
  for (size_t at = 0, end; header.size() < 6 && (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
    header.push_back(text.substr(at, end - at));
  std::string regions, declarations, sections;
  for (int n = 1; n <= 50; ++n) {
    const std::string region = (n < 10 ? "R0" : "R") + std::to_string(n);
    regions += (n > 1 ? "," : "") + region;
    declarations += region + "\tRegion " + region + "\tALL_REG,REG\t\r\n";
    sections += "ITEMS\t" + region + "\r\n* x\r\n* y\r\n\r\n";
  }
  std::string file = "SCENARIO\t" + regions + "\r\n";
  for (size_t k = 1; k < header.size(); ++k) file += header[k] + "\r\n";
  // A section the run reads over, and logs, last: a complete log ends with it.
  file += "\r\nREGIONS\t" + regions + "\r\n" + declarations + "\r\n" + sections + "TS&TID DATA\tR50\r\n\r\n";
  const std::string path = folder.File("fifty.imp");
  testsupport::WriteFile(path, file);
  return path;
}

// The database's digests but the stamp of the target scenario, which carries the time of the import.
testsupport::TableDigests Digests(const std::string& database) {
  auto db = dao::Database::Open(database);
  db->Execute("UPDATE tblScenarios SET ModifyDate = NULL");
  testsupport::TableDigests digests = testsupport::DigestTables(*db);
  return digests;
}

class ImportChild {
 public:
  ImportChild(const std::string& database, const std::string& file, const std::string& temporary)
      : child_("/bin/sh", {"-c", "TMPDIR=" + temporary + " exec " + BuildDir() + "/tools/xchg/xchg " + database +
                                     " import-scenario " + file +
                                     " --scenario BASE --regions-from-first-line --no-description-question "
                                     "--answers no,yes --in-place --progress-fd $ZORVEL_PHASE_FD >/dev/null 2>&1"}) {}
  testsupport::KilledChild* operator->() { return &child_; }

 private:
  testsupport::KilledChild child_;
};

TEST(ImportScenarioKill, AKilledImportLeavesTheDatabaseBeforeOrAfterNeverAMixture) {
  testsupport::TempDir folder;
  const std::string file = FiftyRegionsFile(folder);
  // The database as the driver's open leaves it (the open brings a built file up to date).
  const std::string base = folder.File("base.mdb");
  fs::copy_file(Demo(), base);
  testsupport::WriteFile(folder.File("empty.imp"), "");
  const std::string open = BuildDir() + "/tools/xchg/xchg " + base + " sections " + folder.File("empty.imp") +
                           " --in-place >/dev/null 2>&1";
  ASSERT_EQ(WEXITSTATUS(std::system(open.c_str())), 1);
  const testsupport::TableDigests before = Digests(base);

  // An unkilled run: its length from its begin event, and what it leaves.
  const std::string full = folder.File("full.mdb");
  fs::copy_file(base, full);
  fs::create_directories(folder.Path() / "tmp-full");
  Clock::duration length;
  {
    ImportChild child(full, file, (folder.Path() / "tmp-full").string());
    ASSERT_TRUE(child->WaitForPhase("begin"));
    const Clock::time_point begin = Clock::now();
    ASSERT_EQ(child->Wait(), 0);
    length = Clock::now() - begin;
  }
  const testsupport::TableDigests after = Digests(full);
  ASSERT_NE(testsupport::ChangedTables(before, after), "");

  std::mt19937 random(58);
  int unchanged = 0;
  for (int kill = 0; kill < 20; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    const std::string database = folder.File("killed.mdb");
    fs::remove(database);
    fs::copy_file(base, database);
    const fs::path temporary = folder.Path() / ("tmp-" + std::to_string(kill));
    fs::create_directories(temporary);
    {
      ImportChild child(database, file, temporary.string());
      ASSERT_TRUE(child->WaitForPhase("begin"));
      const auto wait = std::chrono::duration_cast<std::chrono::microseconds>(length) *
                        std::uniform_real_distribution<double>(0, 1)(random);
      std::this_thread::sleep_for(wait);
      child->Kill();
    }
    EXPECT_EQ(testsupport::IntegrityCheck(database), "ok");
    const testsupport::TableDigests left = Digests(database);
    unchanged += left == before;
    EXPECT_TRUE(left == before || left == after) << "changed: " << testsupport::ChangedTables(before, left)
                                                  << "; not yet as after: " << testsupport::ChangedTables(after, left);
    for (const auto& entry : fs::recursive_directory_iterator(temporary)) {
      if (entry.path().filename() == "ImportScenario.log") {
        EXPECT_NE(testsupport::ReadFile(entry.path()).find("section for region R50."), std::string::npos);
      }
    }
  }
  EXPECT_GT(unchanged, 0) << "no kill came before the commit";
}

}  // namespace

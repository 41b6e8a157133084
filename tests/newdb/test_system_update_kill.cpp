// "Update System Tables" killed at any moment leaves the database whole, open to the program, and
// with its tables as before the update or as the whole update leaves them.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/child_main.h"
#include "support/kill_moments.h"
#include "support/temp_dir.h"
#include "support/workbook_builder.h"
#include "zor_update_test.h"

namespace {

namespace fs = std::filesystem;

// 4,000 rows added to tblKeys, and its row "beta" edited.
std::vector<testsupport::BookRow> UpdateCommands() {
  std::vector<testsupport::BookRow> rows;
  for (int k = 0; k < 4000; ++k) {
    rows.push_back({"AddNew", "tblKeys"});
    rows.push_back({{}, {}, "key" + std::to_string(k), k + 10, k % 2 == 0, "note " + std::to_string(k), k * 0.5});
  }
  rows.push_back({"Edit", "tblKeys", "Name", "beta", "Code", 2});
  rows.push_back({{}, {}, "beta", 2, true, "edited", 9.5});
  return rows;
}

TEST(SystemUpdateKill, AKilledUpdateLeavesTheTablesBeforeOrAfter) {
  testsupport::ModelFixture model({.years = {2005, 2010}});
  newdbtest::AddKeysTable(model.Db());
  model.Close();
  testsupport::TempDir folder;
  const std::string book = folder.File("Update.xlsx");
  testsupport::WorkbookBuilder().Sheet("Update", UpdateCommands()).Save(book);
  const fs::path runs = folder.Path() / "runs";
  fs::create_directories(runs);
  const int kills = testsupport::KillCount(3);
  const testsupport::KillSummary summary = testsupport::RunKills(
      {.database = model.Path(),
       .folder = runs.string(),
       .start =
           [&book](const std::string& database, const fs::path& own) {
             fs::create_directories(own);
             return testsupport::KilledChild(SYSTEM_UPDATE_CHILD, {database, book, own.string()});
           },
       .digests = [](const std::string& database) { return testsupport::DigestTablesAndSchema(database); },
       .open = testsupport::ProgramOpen,
       .kills = kills});
  testsupport::ExpectEveryKillBeforeOrAfter(summary, kills, 4000);
}

TEST(SystemUpdateChild, ADatabaseItCannotOpenGetsAMessageAndExitCode1) {
  const testsupport::TempDir folder;
  EXPECT_EQ(testsupport::BadDatabaseRefusals(SYSTEM_UPDATE_CHILD, "/dev/null '" + folder.Path().string() + "'"), "");
}

}  // namespace

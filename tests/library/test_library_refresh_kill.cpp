// A refresh killed at any moment leaves the database whole and as it stood before the refresh or
// after it, never with some items refreshed and others not.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "library_model.h"
#include "many_library_items.h"
#include "support/child_main.h"
#include "support/kill_moments.h"
#include "support/table_digests.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using librarytest::WithoutWorkTables;

class LibraryRefreshKill : public librarytest::LibraryModelTest {};

TEST_F(LibraryRefreshKill, AKillAtARandomMomentLeavesTheLocalRegionsAsBeforeOrAsAfter) {
  Model({.templateFile = "TemplateTIMESMultiV6-Library.mdb", .years = {2005, 2010}}).Region("REGION2");
  librarytest::AddManyLibraryItems(model().Db());
  // The kills need a refresh with many rows to be caught halfway, so the test stops here if the
  // helper's data has another size.
  ASSERT_EQ(model().Db().Scalar("SELECT count(*) FROM tblTDATA WHERE Region IN ('REGION1', 'REGION2')").ToLong(),
            20'801);
  // From here on the database is passed on by its path, for other processes to open, so this one
  // lets go of it first.
  model().Close();
  testsupport::TempDir folder;
  const int kills = testsupport::KillCount(10);
  const testsupport::KillSummary summary = testsupport::RunKills(
      {.database = model().Path(),
       .folder = folder.Path().string(),
       .start =
           [](const std::string& database, const fs::path& own) {
             // The child gets this folder as its second argument, so it is made before the child
             // starts.
             fs::create_directories(own);
             return testsupport::KilledChild(LIBRARY_REFRESH_CHILD, {database, own.string()});
           },
       .digests = [](const std::string& database) { return WithoutWorkTables(testsupport::DigestTables(database)); },
       .kills = kills});
  // The same count goes to the run and to the check, so the two cannot disagree about how many
  // kills were asked for.
  testsupport::ExpectEveryKillBeforeOrAfter(summary, kills, 40000);
}

TEST(LibraryRefreshChild, ADatabaseItCannotOpenGetsAMessageAndExitCode1) {
  const testsupport::TempDir folder;
  // The text holds only the argument after the database, quoted so that a space in the path does
  // not split it. An empty result means no complaint.
  EXPECT_EQ(testsupport::BadDatabaseRefusals(LIBRARY_REFRESH_CHILD, "'" + folder.Path().string() + "'"), "");
}

}  // namespace

// A relink to a changed library killed at any moment leaves the database whole, open to the
// program, and with its children and its stamp of the library as before the relink or as after
// it: never the children updated under the stamp of the library they came from before.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "library/attached_tables.h"
#include "library_model.h"
#include "many_library_items.h"
#include "support/child_main.h"
#include "support/kill_moments.h"
#include "support/library_fixture.h"
#include "support/table_digests.h"

namespace {

namespace fs = std::filesystem;
using librarytest::WithoutWorkTables;

// The many library items with every child row of a local region mapped to its parent by "×" 3
// (20,800 rows for the relink's update), linked before to the library under an older stamp.
class LibraryLinkKill : public librarytest::LibraryModelTest {
 protected:
  void SetUp() override {
    LibraryModelTest::SetUp();
    library_.Close();
    Model({.templateFile = "TemplateTIMESMultiV6-Library.mdb", .years = {2005, 2010}}).Region("REGION2");
    dao::Database& db = model().Db();
    librarytest::AddManyLibraryItems(db);
    db.Execute(
        "INSERT INTO tblMapLibraryItemsParametersToDatabase (Parameter, LibraryRegion, Item1Library, Item2Library, "
        "Item3Library, Item4Library, ScenarioName, Region, Item1, Item2, Item3, Item4, Operation, T2005, T2010) "
        "SELECT Parameter, '_LIBRARY', Item1, Item2, Item3, Item4, ScenarioName, Region, Item1, Item2, Item3, Item4, "
        "'×', 3, 3 FROM tblTDATA WHERE Region IN ('REGION1', 'REGION2') AND LibraryOperator = 'L'");
    db.Execute("INSERT INTO tblUniversal ([Key], [Value]) VALUES ('TechnologyLibraryFilename', ?), "
               "('TechnologyLibraryLastUpdated', '1999-01-01 00:00:00')",
               {library_.Path()});
    library::RepointAttachedTables(db, library_.Path());
    model().Close();
  }

  testsupport::KilledChild Start(const std::string& database, const fs::path& own, bool waitAfterUpdate = false) {
    fs::create_directories(own);
    std::vector<std::string> arguments{database, library_.Path(), own.string()};
    if (waitAfterUpdate) arguments.emplace_back("wait-after-update");
    return testsupport::KilledChild(LIBRARY_LINK_CHILD, arguments);
  }

  static testsupport::TableDigests Digests(const std::string& database) {
    return WithoutWorkTables(testsupport::DigestTables(database));
  }

  testsupport::LibraryFixture library_;
  testsupport::TempDir folder_;
};

TEST_F(LibraryLinkKill, AKillAtARandomMomentLeavesTheChildrenAndTheStampAsBeforeOrAsAfter) {
  const int kills = testsupport::KillCount(3);
  const testsupport::KillSummary summary = testsupport::RunKills(
      {.database = model().Path(),
       .folder = folder_.Path().string(),
       .start = [this](const std::string& database, const fs::path& own) { return Start(database, own); },
       .digests = Digests,
       .open = testsupport::ProgramOpen,
       .kills = kills});
  testsupport::ExpectEveryKillBeforeOrAfter(summary, kills, 40000);
}

// The moment between the update of the children and the check after it, which random kills
// seldom meet.
TEST_F(LibraryLinkKill, AKillWhileTheCheckAfterTheUpdateShowsLeavesTheStampOfTheUpdatedChildren) {
  const testsupport::TableDigests before = Digests(model().Path());
  const std::string full = folder_.File("full.mdb"), killed = folder_.File("killed.mdb");
  fs::copy_file(model().Path(), full);
  fs::copy_file(model().Path(), killed);
  ASSERT_EQ(Start(full, folder_.Path() / "own-full").Wait(), 0);
  const testsupport::TableDigests after = Digests(full);
  ASSERT_NE(testsupport::ChangedTables(before, after), "");
  {
    testsupport::KilledChild child = Start(killed, folder_.Path() / "own-killed", true);
    ASSERT_TRUE(child.WaitForPhase("after update"));
    child.Kill();
  }
  const testsupport::TableDigests left = Digests(killed);
  EXPECT_TRUE(left == before || left == after)
      << "changed: " << testsupport::ChangedTables(before, left)
      << "; not yet as after: " << testsupport::ChangedTables(after, left);
}

TEST(LibraryLinkChild, ADatabaseItCannotOpenGetsAMessageAndExitCode1) {
  const testsupport::TempDir folder;
  EXPECT_EQ(testsupport::BadDatabaseRefusals(LIBRARY_LINK_CHILD, "/dev/null '" + folder.Path().string() + "'"), "");
}

}  // namespace

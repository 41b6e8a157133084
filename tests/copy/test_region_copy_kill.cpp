// The region copy dialog's move across scenarios and copy out of the library region, killed at any
// moment, leave the database whole, open to the program, and as it was before the work or as the
// whole work leaves it.

#include <gtest/gtest.h>

#include "bulk_copy_model.h"
#include "support/child_main.h"
#include "support/import_kill.h"
#include "support/kill_moments.h"
#include "support/model_fixture.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// A library-region model with REGION2 and S1: 1,000 processes with 40 rows each in REGION1 (for the
// move) and the same in _LIBRARY (for the copy).
void BuildModel(testsupport::ModelFixture& model) {
  model.Region("REGION2").Scenario("S1");
  dao::Database& db = model.Db();
  copytest::AddBulkCopyProcesses(db, 1000, {"T2005", "T2010"});
  for (const char* table : {"tblITEMS", "tblSETS", "tblTDATA", "tblTIDDATA"}) {
    const std::string t = table;
    const std::string item = t == "tblITEMS" || t == "tblSETS" ? "Item" : "Item1";
    db.Execute("CREATE TEMP TABLE Library AS SELECT * FROM " + t + " WHERE Region = 'REGION1' AND " + item +
               " LIKE 'PRC*'");
    db.Execute("UPDATE Library SET Region = '_LIBRARY'");
    if (t == "tblTIDDATA") db.Execute("UPDATE Library SET Region2 = '_LIBRARY' WHERE Region2 = 'REGION1'");
    db.Execute("INSERT INTO " + t + " SELECT * FROM Library");
    db.Execute("DROP TABLE temp.Library");
  }
}

TEST(RegionCopyKill, AKilledMoveOrLibraryCopyLeavesTheRegionsBeforeOrAfter) {
  testsupport::ModelFixture model({.templateFile = "TemplateTIMESMultiV6-Library.mdb", .years = {2005, 2010}});
  BuildModel(model);
  model.Close();
  testsupport::TempDir folder;
  for (const std::string work : {"move", "library"}) {
    SCOPED_TRACE(work);
    const fs::path own = folder.Path() / work;
    fs::create_directories(own);
    const int kills = testsupport::KillCount(3);
    const testsupport::KillSummary summary = testsupport::RunKills(
        {.database = model.Path(),
         .folder = own.string(),
         .start = [work](const std::string& database,
                         const fs::path&) { return testsupport::KilledChild(REGION_COPY_CHILD, {database, work}); },
         .digests = testsupport::DigestsWithoutStamps,
         .open = testsupport::ProgramOpen,
         .kills = kills});
    testsupport::ExpectEveryKillBeforeOrAfter(summary, kills, 80000);
  }
}

TEST(RegionCopyChild, ADatabaseItCannotOpenGetsAMessageAndExitCode1) {
  EXPECT_EQ(testsupport::BadDatabaseRefusals(REGION_COPY_CHILD, "move"), "");
}

}  // namespace

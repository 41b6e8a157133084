// A deletion of a time slice in every region killed at any moment leaves the database whole, open
// to the program, and as it was before the deletion or as the whole deletion leaves it.

#include <gtest/gtest.h>

#include "support/child_main.h"
#include "support/kill_moments.h"
#include "support/model_fixture.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Regions R1 to R4 with the time slices ANNUAL, S and W (and S and W in _GLOBAL with their order
// rows); per region 40,000 commodities with a COM_FR row for S and one for W, in BASE, and a
// results row for each.
void AddTimeSliceData(testsupport::ModelFixture& model) {
  dao::Database& db = model.Db();
  db.Execute("DELETE FROM tblSETS WHERE EXISTS (SELECT 1 FROM tblITEMS AS i WHERE i.Region = tblSETS.Region AND "
             "i.Item = tblSETS.Item AND i.Component = 'W')");
  db.Execute("DELETE FROM tblITEMS WHERE Component = 'W'");
  dao::TransactionGuard transaction(db);
  db.Execute("CREATE TEMP TABLE Numbers AS WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n "
             "WHERE i + 1 < 40000) SELECT i FROM n");
  for (const char* region : {"R1", "R2", "R3", "R4", "_GLOBAL"}) {
    for (const auto& [slice, flags] : {std::pair{"ANNUAL", 3}, {"S", 5}, {"W", 5}}) {
      if (std::string(region) == "_GLOBAL" && std::string(slice) == "ANNUAL") continue;
      db.Execute("INSERT INTO tblITEMS (Component, Region, Item, Description) VALUES ('W', ?, ?, ?)",
                 {region, slice, slice});
      db.Execute("INSERT INTO tblSETS (ScenarioName, Region, Item, GroupFlags) VALUES ('BASE', ?, ?, ?)",
                 {region, slice, flags});
    }
    if (std::string(region) == "_GLOBAL") continue;
    db.Execute("INSERT INTO tblTDATA (Region, Item1, Item2, Item3, Item4, ScenarioName, Parameter, T2005, T2010) "
               "SELECT ?, '-', 'C' || i, '-', s.Item, 'BASE', 'COM_FR', i, 0.5 FROM Numbers, "
               "(SELECT 'S' AS Item UNION ALL SELECT 'W') s",
               {region});
  }
  for (const auto& [slice, order] : {std::pair{"S", 1}, {"W", 2}})
    db.Execute("INSERT INTO tblTIDDATA (Region, Item5, ScenarioName, Parameter, Value) "
               "VALUES ('_GLOBAL', ?, 'BASE', 'TS_ORD_SEASON', ?)",
               {slice, order});
  db.Execute("DROP TABLE temp.Numbers");
  transaction.Commit();
}

TEST(TimeSliceDeletionKill, AKilledDeletionInEveryRegionLeavesEveryTableBeforeOrAfter) {
  testsupport::ModelFixture model({.years = {2005, 2010}});
  model.Region("R1").Region("R2").Region("R3").Region("R4");
  AddTimeSliceData(model);
  model.Close();
  testsupport::TempDir folder;
  const int kills = testsupport::KillCount(3);
  const testsupport::KillSummary summary = testsupport::RunKills(
      {.database = model.Path(),
       .folder = folder.Path().string(),
       .start = [](const std::string& database,
                   const fs::path&) { return testsupport::KilledChild(TIME_SLICE_DELETION_CHILD, {database}); },
       .digests = [](const std::string& database) { return testsupport::DigestTables(database); },
       .open = testsupport::ProgramOpen,
       .kills = kills});
  testsupport::ExpectEveryKillBeforeOrAfter(summary, kills, 160000);
}

TEST(TimeSliceDeletionChild, ADatabaseItCannotOpenGetsAMessageAndExitCode1) {
  EXPECT_EQ(testsupport::BadDatabaseRefusals(TIME_SLICE_DELETION_CHILD, ""), "");
}

}  // namespace

// A killed region transfer leaves the open database as it was or with the whole region merged,
// never a mixture: the transfer, with the region it creates, is one transaction of the database it
// writes.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/dao/database.h"
#include "support/import_kill.h"
#include "support/temp_dir.h"
#include "xchg_testing.h"

namespace {

using xchgtest::BuildDir;
using xchgtest::Demo;

// The demonstration model with 10,000 more commodities in REGION1, each with a time-series and a
// time-independent row, and new descriptions of its processes: a transfer of a second or more.
std::string LargeRegionFile(const testsupport::TempDir& folder) {
  const std::string path = folder.File("large.mdb");
  std::filesystem::copy_file(Demo(), path);
  auto db = dao::Database::Open(path);
  const std::string numbers = "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < 10000) ";
  dao::TransactionGuard transaction(*db);
  db->Execute(numbers + "INSERT INTO tblITEMS (Component, Region, Item, Description) "
                        "SELECT 'E', 'REGION1', 'KC' || i, 'Commodity ' || i FROM n");
  db->Execute(numbers + "INSERT INTO tblSETS (ScenarioName, Region, Item, GroupFlags) "
                        "SELECT 'BASE', 'REGION1', 'KC' || i, 5 FROM n");
  for (const char* table : {"tblTDATA", "tblTIDDATA"})
    db->Execute(numbers + "INSERT INTO " + table +
                " (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, Parameter) "
                "SELECT 'REGION1', '-', '-', 'KC' || i, '-', '-', '-', '-', 'BASE', 'COM_PROJ' FROM n");
  db->Execute("UPDATE tblTIDDATA SET [Value] = 1.5 WHERE Item2 LIKE 'KC*'");
  db->Execute("UPDATE tblITEMS SET Description = 'Changed ' || Item WHERE Region = 'REGION1' AND Component = 'T'");
  transaction.Commit();
  return path;
}

testsupport::ImportKillSummary KillTransfers(const std::string& importOptions, int kills) {
  testsupport::TempDir folder;
  return testsupport::RunImportKills({.buildDir = BuildDir(),
                                      .database = Demo(),
                                      .file = LargeRegionFile(folder),
                                      .importOptions = importOptions,
                                      .kills = kills,
                                      .seed = 61,
                                      .folder = folder.Path().string(),
                                      .command = "transfer-region",
                                      .logName = "(the transfer writes no log)"});
}

TEST(RegionTransferKill, AKilledImportLeavesTheDatabaseBeforeOrAfterNeverAMixture) {
  const int kills = testsupport::KillCount(3);
  const testsupport::ImportKillSummary summary = KillTransfers("--from REGION1 --into REGION1", kills);
  testsupport::ExpectEveryKillBeforeOrAfter(summary, kills, 40000);
  EXPECT_GT(summary.before, 0) << "no kill came before the commit";
}

// The region the import creates is part of the same transaction: no kill leaves it without its data.
TEST(RegionTransferKill, AKilledImportIntoANewRegionLeavesNeitherTheRegionNorItsData) {
  const int kills = testsupport::KillCount(3);
  const testsupport::ImportKillSummary summary = KillTransfers("--from REGION1 --into REG3", kills);
  testsupport::ExpectEveryKillBeforeOrAfter(summary, kills, 40000);
  EXPECT_GT(summary.before, 0) << "no kill came before the commit";
}

}  // namespace

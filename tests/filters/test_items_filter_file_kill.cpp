// An items filter file import killed at any moment leaves the database whole, open to the
// program, and as it was before the import or as the whole import leaves it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/files.h"
#include "support/import_kill.h"
#include "support/child_main.h"
#include "support/kill_moments.h"
#include "support/model_fixture.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// 4,000 filters with three criteria cells each.
std::string FiltersFile() {
  // The two sections grow side by side and are joined at the end, because the file format wants
  // the filters before the cells. The result has 4,000 filter lines and 12,000 cell lines.
  std::string filters = "ITEMS FILTERS\n", cells = "ITEMS FILTERS CELLS\n";
  for (int f = 0; f < 4000; ++f) {
    const std::string name = "F" + std::to_string(f);
    filters += "-\t" + name + "\t1\tFilter " + name +
               "\t1\t2024/05/06 07:08:09\tnull\t((tblITEMS.Item = \"P1\"))\tnull\tnull\tnull\tnull\tnull\tnull\tnull\n";
    for (int row = 1; row <= 3; ++row)
      cells += "-\t" + name + "\t" + std::to_string(row) + "\t1\tTrue\t= \"P" + std::to_string(row) + "\"\n";
  }
  return filters + cells;
}

TEST(ItemsFilterFileKill, AKilledImportLeavesTheFiltersBeforeOrAfter) {
  testsupport::ModelFixture model({.years = {2005, 2010}});
  for (const char* region : {"R1", "R2", "R3", "R4"}) model.Region(region).Item(region, "T", "P1", 1, "Process one");
  // The model is closed before its path is handed on, so the fixture holds no connection to the
  // file while children import into databases and are killed.
  model.Close();
  testsupport::TempDir folder;
  const std::string file = folder.File("filters.fil");
  testsupport::WriteFile(file, FiltersFile());
  const fs::path runs = folder.Path() / "runs";
  fs::create_directories(runs);
  const int kills = testsupport::KillCount(3);
  // Each run starts the import program as a process of its own, with a database, the shared
  // filters file and a folder for that run. Digests taken without the stamps decide whether a
  // database is in the state before or after the import.
  const testsupport::KillSummary summary = testsupport::RunKills(
      {.database = model.Path(),
       .folder = runs.string(),
       .start =
           [&file](const std::string& database, const fs::path& own) {
             // The child is given this folder as an argument, so it is created before the child
             // starts.
             fs::create_directories(own);
             return testsupport::KilledChild(FILTER_IMPORT_CHILD, {database, file, own.string()});
           },
       .digests = testsupport::DigestsWithoutStamps,
       .open = testsupport::ProgramOpen,
       .kills = kills});
  testsupport::ExpectEveryKillBeforeOrAfter(summary, kills, 72000);
}

TEST(FilterImportChild, ADatabaseItCannotOpenGetsAMessageAndExitCode1) {
  const testsupport::TempDir folder;
  // The import file is an empty one here, as only the database matters. The quotes keep the folder
  // one argument even if its path has a blank.
  EXPECT_EQ(testsupport::BadDatabaseRefusals(FILTER_IMPORT_CHILD, "/dev/null '" + folder.Path().string() + "'"), "");
}

}  // namespace

// An operator-parameter import killed at any moment leaves the database whole, open to the
// program, and with its definitions and map rows as before the import or as after it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/files.h"
#include "support/import_kill.h"
#include "support/items_filter_rows.h"
#include "support/child_main.h"
#include "support/kill_moments.h"
#include "support/model_fixture.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// 5,500 operator parameters, each a time-series "+" on ACT_BND of the FOSSIL processes: an import
// of a second or more.
std::string OperatorParametersFile() {
  std::string definitions = "PARAM-OPERATOR-PARAMS\n", map = "MAP-OPERATOR-PARAMS-TO-MARKAL-PARAMS\n";
  for (int p = 0; p < 5500; ++p) {
    const std::string name = "OP" + std::to_string(p);
    definitions += "X\tX\tX\tX\tX\tX\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t1\t1\t1\t1\t1\t1\t0\t0\t0\t0\t0\t0\t" + name +
                   "\tOperator " + name +
                   "\tFalse\t2\tnull\tFalse\t0\t0\t0\t0\t0\t0\t1073741824\t0\t-\t-\t0\t0\tnull\tFalse\tFalse\tFalse\tnull\t5"
                   "\tnull\tFalse\n";
    map += name + "\tACT_BND\t+\tFalse\tT\tFOSSIL\n";
  }
  return definitions + map;
}

TEST(OperatorParameterKill, AKilledImportLeavesTheDefinitionsBeforeOrAfter) {
  testsupport::ModelFixture model({.templateFile = "TemplateTIMESMultiV6-Library.mdb", .years = {2005, 2010}});
  testsupport::AddItemsFilter(model.Db(), "FOSSIL", "Fossil plants", "E*");
  model.Close();
  testsupport::TempDir folder;
  const std::string file = folder.File("OperatorParams.opp");
  testsupport::WriteFile(file, OperatorParametersFile());
  const fs::path runs = folder.Path() / "runs";
  fs::create_directories(runs);
  const int kills = testsupport::KillCount(3);
  const testsupport::KillSummary summary = testsupport::RunKills(
      {.database = model.Path(),
       .folder = runs.string(),
       .start =
           [&file](const std::string& database, const fs::path& own) {
             fs::create_directories(own);
             return testsupport::KilledChild(OPERATOR_IMPORT_CHILD, {database, file, own.string()});
           },
       .digests = testsupport::DigestsWithoutStamps,
       .open = testsupport::ProgramOpen,
       .kills = kills});
  testsupport::ExpectEveryKillBeforeOrAfter(summary, kills, 16000);
}

TEST(OperatorImportChild, ADatabaseItCannotOpenGetsAMessageAndExitCode1) {
  const testsupport::TempDir folder;
  EXPECT_EQ(testsupport::BadDatabaseRefusals(OPERATOR_IMPORT_CHILD, "/dev/null '" + folder.Path().string() + "'"), "");
}

}  // namespace

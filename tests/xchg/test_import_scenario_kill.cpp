// A killed scenario import leaves the database as it was or as the whole import leaves it, never a
// mixture, and no log under its name that is not complete.

#include <gtest/gtest.h>

#include <filesystem>

#include "support/files.h"
#include "support/import_kill.h"
#include "support/temp_dir.h"
#include "xchg_testing.h"

namespace {

using xchgtest::BuildDir;
using xchgtest::Demo;

std::string Generate(const testsupport::TempDir& folder, const std::string& name, const std::string& options) {
  const std::string path = folder.File(name);
  const std::string command = BuildDir() + "/tools/scengen/scengen " + Demo() + " " + path + " " + options +
                              " >/dev/null 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0);
  return path;
}

// A new-layout file of 50 new regions, named by its first line, each with an ITEMS section of
// comment lines; the SCENARIO section is that of a generated file for the database.
std::string FiftyRegionsFile(const testsupport::TempDir& folder) {
  std::string text = testsupport::ReadFile(Generate(folder, "generated.imp", "--seed 5"));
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

void ExpectNoFault(const testsupport::ImportKillSummary& summary, int kills) {
  ASSERT_EQ(summary.failure, "");
  EXPECT_EQ(summary.kills, kills);
  EXPECT_EQ(summary.mixtures + summary.damaged + summary.leftoverFaults, 0) << summary.firstFault;
  EXPECT_GT(summary.before, 0) << "no kill came before the commit";
}

// The import commits about two thirds into its run: a few kills may all come after the commit,
// so this test makes more of them to see one come before it.
TEST(ImportScenarioKill, AKilledImportOfRegionsLeavesTheDatabaseBeforeOrAfterNeverAMixture) {
  testsupport::TempDir folder;
  const int kills = testsupport::KillCount(20);
  ExpectNoFault(testsupport::RunImportKills(
      {.buildDir = BuildDir(),
       .database = Demo(),
       .file = FiftyRegionsFile(folder),
       .importOptions = "--regions-from-first-line --no-description-question --answers no,yes",
       .logMarker = "section for region R50.",
       .kills = kills,
       .seed = 58,
       .folder = folder.Path().string()}),
                kills);
}

// 10,000 data records of two regions, whose items the file declares; the same test by hand on
// 200,000 records is bench_scenario_import_kill.
TEST(ImportScenarioKill, AKilledImportOfDataLeavesTheDatabaseBeforeOrAfterNeverAMixture) {
  testsupport::TempDir folder;
  const std::string file = Generate(folder, "data.imp", "--regions REGION1,REGION2 --items 40 --ts 2500 --tid 2500 "
                                                        "--comments 0 --seed 3");
  // The description question is answered, so that every complete log holds its entry.
  const int kills = testsupport::KillCount(3);
  ExpectNoFault(testsupport::RunImportKills({.buildDir = BuildDir(),
                                              .database = Demo(),
                                              .file = file,
                                              .importOptions = "--regions-from-first-line --answers yes",
                                              .logMarker = "differs from description in the import file:",
                                              .kills = kills,
                                              .seed = 59,
                                              .folder = folder.Path().string()}),
                kills);
}

}  // namespace

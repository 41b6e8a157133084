// A killed import leaves the case's results as they were or as the file gives them, never a
// mixture, and the database whole.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>

#include "runs/results_import.h"
#include "support/child_main.h"
#include "support/files.h"
#include "support/killed_child.h"
#include "support/model_fixture.h"
#include "support/temp_dir.h"
#include "zotgen/zotgen.h"

namespace {

namespace fs = std::filesystem;

// Pits two generated result files for case C1 against each other: the older is imported in this
// process, then a child process starts importing the newer one over it and is killed in a given
// phase. What the database then holds is reduced to a row count and three column sums, and these
// are compared with the figures in each generator's manifest. A key missing from the manifest
// reads as -1 while an empty table reads as 0, so the two are not mistaken for each other.
double ManifestNumber(const std::string& manifest, const std::string& key) {
  std::smatch match;
  if (!std::regex_search(manifest, match, std::regex("\"" + key + "\": ([-+.0-9e]+)"))) return -1;
  return std::stod(match[1]);
}

// What the import of a file leaves: its accepted lines as rows and its sums per column.
struct ResultSet {
  double rows = 0, t2010 = 0, t2030 = 0, value = 0;
};

// The same rows, the sums equal but for the order of additions.
bool Same(const ResultSet& a, const ResultSet& b) {
  // The tolerance grows with x but never drops below 1e-9: for x = 5000 the sums may differ by
  // 5e-6, for x = 0.2 by 1e-9.
  const auto near = [](double x, double y) { return std::abs(x - y) <= 1e-9 * std::max(1.0, std::abs(x)); };
  return a.rows == b.rows && near(a.t2010, b.t2010) && near(a.t2030, b.t2030) && near(a.value, b.value);
}

ResultSet FromManifest(const fs::path& manifestFile) {
  const std::string manifest = testsupport::ReadFile(manifestFile);
  return {ManifestNumber(manifest, "accepted"), ManifestNumber(manifest, "T2010"), ManifestNumber(manifest, "T2030"),
          ManifestNumber(manifest, "Value")};
}

// Rows of both tables are added because the manifest gives one accepted count. SQL's sum over no
// rows is NULL, which becomes 0 here.
ResultSet FromDatabase(const std::string& path) {
  auto db = dao::Database::Open(path);
  const auto number = [&](const char* sql) { return db->Scalar(sql).DoubleOr(0); };
  return {number("SELECT (SELECT count(*) FROM tblTRESULTS WHERE CaseName = 'C1') + "
                 "(SELECT count(*) FROM tblTIDRESULTS WHERE CaseName = 'C1')"),
          number("SELECT sum(T2010) FROM tblTRESULTS WHERE CaseName = 'C1'"),
          number("SELECT sum(T2030) FROM tblTRESULTS WHERE CaseName = 'C1'"),
          number("SELECT sum(Value) FROM tblTIDRESULTS WHERE CaseName = 'C1'")};
}

// Only the line count and the folder vary; the fixed seed and item options let both files share
// one mapping.
zotgen::Output Generate(const std::string& lines, const fs::path& folder) {
  return zotgen::Generate(zotgen::ParseOptions({"--case", "C1", "--lines", lines, "--items", "60", "--regions", "4",
                                                "--numargs", "2:4", "--global-frac", "0.1", "--seed", "3", "--out",
                                                folder.string()}));
}

TEST(ResultsImportKill, AKilledImportLeavesTheOldResultsOrTheNewOnes) {
  testsupport::TempDir dir;
  const zotgen::Output older = Generate("24000", dir.Path() / "older");
  const zotgen::Output newer = Generate("30000", dir.Path() / "newer");
  // Only the older mapping is loaded into the model, so the newer file can be imported against it
  // only if the two are identical.
  ASSERT_EQ(testsupport::ReadFile(older.mappingSql), testsupport::ReadFile(newer.mappingSql));
  const ResultSet olderSet = FromManifest(older.manifest), newerSet = FromManifest(newer.manifest);
  // With equal sets, the final check could not tell old results from new ones.
  ASSERT_FALSE(Same(olderSet, newerSet));

  for (const std::string phase : {"delete", "insert"}) {
    SCOPED_TRACE(phase);
    testsupport::ModelFixture model({.years = {2010, 2020, 2030}, .resultsYears = {2010, 2020, 2030}});
    model.Db().Execute(testsupport::ReadFile(older.mappingSql));
    model.Db().Execute(testsupport::ReadFile(older.caseSql));
    runs::ImportResults(model.Db(), older.resultsFile.string(), runs::ImportTarget{"C1", {}},
                        {"201020052015", "202020162025", "203020262035", "990100000000"}, nullptr);
    // From here on the database is reached by its path, by FromDatabase and by the child.
    model.Close();
    ASSERT_TRUE(Same(FromDatabase(model.Path()), olderSet));

    testsupport::KilledChild child(RESULTS_IMPORT_CHILD, {model.Path(), newer.resultsFile.string(), phase});
    ASSERT_TRUE(child.WaitForPhase(phase));
    child.Kill();

    EXPECT_EQ(testsupport::IntegrityCheck(model.Path()), "ok");
    const ResultSet after = FromDatabase(model.Path());
    // Either set passes, as the test does not fix whether the new results were already in place at
    // the kill; a partly deleted or partly inserted case matches neither.
    EXPECT_TRUE(Same(after, olderSet) || Same(after, newerSet)) << after.rows << " rows";
  }
}

TEST(ResultsImportChild, ADatabaseItCannotOpenGetsAMessageAndExitCode1) {
  EXPECT_EQ(testsupport::BadDatabaseRefusals(RESULTS_IMPORT_CHILD, "/nonexistent.ZOT delete"), "");
}

}  // namespace

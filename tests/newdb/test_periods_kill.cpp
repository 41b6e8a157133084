// A period change killed at any moment leaves every period table with its fields and rows as they
// were before the change or as the whole change leaves them, never a mixture, and the database whole.

#include <gtest/gtest.h>

#include <functional>

#include "core/text_helpers.h"
#include "support/child_main.h"
#include "support/kill_moments.h"
#include "support/model_fixture.h"
#include "support/query_rows.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Every table's digest, and one entry per table for its field list.
testsupport::TableDigests DigestsWithFields(const std::string& database) {
  auto db = dao::Database::Open(database, dao::OpenMode::ReadOnly);
  testsupport::TableDigests digests = testsupport::DigestTables(*db);
  for (const std::string& table : db->TableNames()) {
    std::string fields;
    for (const auto& field : db->GetTableDef(table).fields) fields += field.name + ",";
    digests["fields of " + table] = {static_cast<long long>(fields.size()), std::hash<std::string>{}(fields)};
  }
  return digests;
}

class PeriodsKill : public ::testing::Test {
 protected:
  void SetUp() override {
    model.Db().Execute(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000) "
        "INSERT INTO tblTDATA (Region, Item1, ScenarioName, Parameter, T2005, T2010, T2020, T2030) "
        "SELECT 'REGION1', 'I' || i, 'BASE', 'COM_PROJ', i, i * 0.5, NULL, -i FROM n");
    model.Close();
  }
  testsupport::KillSummary Kill(const std::string& change, int kills) {
    const fs::path own = folder.Path() / change;
    fs::create_directories(own);
    return testsupport::RunKills(
        {.database = model.Path(),
         .folder = own.string(),
         .start =
             [change](const std::string& database, const fs::path& own) {
               fs::create_directories(own);
               return testsupport::KilledChild(PERIODS_CHILD, {database, change});
             },
         .digests = DigestsWithFields,
         .kills = kills});
  }

  testsupport::ModelFixture model{{.years = {2005, 2010, 2015, 2020, 2025, 2030}, .resultsYears = {2005, 2010}}};
  testsupport::TempDir folder;
};

TEST_F(PeriodsKill, AKilledAdditionOrDeletionLeavesEveryTableBeforeOrAfter) {
  const int kills = testsupport::KillCount(3);
  for (const std::string change : {"add", "delete"}) {
    SCOPED_TRACE(change);
    const testsupport::KillSummary summary = Kill(change, kills);
    testsupport::ExpectEveryKillBeforeOrAfter(summary, kills, 200000);
  }
}

TEST(PeriodsChild, ADatabaseItCannotOpenGetsAMessageAndExitCode1) {
  EXPECT_EQ(testsupport::BadDatabaseRefusals(PERIODS_CHILD, "add"), "");
}

}  // namespace

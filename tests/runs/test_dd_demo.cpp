// The data-dictionary files of the demonstration model's case, byte for byte.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/program_state.h"
#include "database/current_model.h"
#include "dd_run_state.h"
#include "runs/dd_driver.h"
#include "support/environment.h"
#include "support/files.h"
#include "support/model_fixture.h"
#include "support/query_rows.h"
#include "support/run_root.h"
#include "support/strict_prompt.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

class DemoModelRun : public ::testing::Test {
 protected:
  void SetUp() override {
    ddtest::OpenDemoCopyForRuns(dir.File("DemoModel.mdb"));
  }
  void TearDown() override { ddtest::CloseForRuns(); }

  // The case as the run dialog hands it over: its scenarios in order, its regions.
  static runs::DdRun Case(const std::string& name) {
    dao::Database& db = database::ModelDatabase();
    std::string scenarios;
    for (const std::string& scenario : testsupport::QueryColumn(
             db, "SELECT ScenarioName FROM tblCasesScenarios WHERE CaseName = ? ORDER BY ScenarioOrder", {name}))
      scenarios += (scenarios.empty() ? "" : "+") + scenario;
    const std::vector<std::string> regions =
        testsupport::QueryColumn(db, "SELECT Region FROM tblCasesRegions WHERE CaseName = ? ORDER BY Region", {name});
    const std::string description =
        db.Scalar("SELECT Description FROM tblCases WHERE CaseName = ?", {name}).ToText();
    return {name, false, description, scenarios, regions};
  }

  testsupport::TempDir dir;
  testsupport::RunRoot root;
  testsupport::StrictPrompt prompt;
};

// The rule-based constraint UCFOSSIL of REGION1 goes to the region's rules file alone, its POLICY
// rule row expanded over the supply processes.
TEST_F(DemoModelRun, TheBaseFileOfRegion1TheTradeFilesAndTheRulesFiles) {
  ASSERT_TRUE(modRunModelUtils::CreateDDSFilesNew(database::Model(), core::State().NullMaps, false, {Case("POLICY_RUN")}, {}, nullptr));
  const fs::path golden = fs::path(testsupport::SourceFolder()) / "tests" / "runs" / "dd_golden";
  for (const char* name : {"BASE+REGION1.DD", "BASE+TRADE.DD", "POLICY+TRADE.DDS", "POLICY_RUN_RULES+REGION1.DDS",
                           "POLICY_RUN_RULES+REGION2.DDS"})
    EXPECT_EQ(testsupport::ReadFile(root.GamsWork() / name), testsupport::ReadFile(golden / ("demo_" + std::string(name))))
        << name;
}

}  // namespace

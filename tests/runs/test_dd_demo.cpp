// The data-dictionary files of the demonstration model's case, byte for byte.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/settings.h"
#include "database/model_family.h"
#include "fake_gams/gams_reading.h"
#include "dd_run_state.h"
#include "runs/dd_driver.h"
#include "runs/run_control_file.h"
#include "support/environment.h"
#include "support/files.h"
#include "support/handed_model.h"
#include "support/query_rows.h"
#include "support/run_root.h"
#include "support/strict_prompt.h"

namespace {

namespace fs = std::filesystem;

class DemoModelRun : public ::testing::Test {
 protected:
  void SetUp() override {
    modMARKAL_TIMES::SetModelFamily(settings.Family, false);
    ddtest::SetUpDemoForRuns(prompt, demo.Model());
  }

  // The case as the run dialog hands it over: its scenarios in order, its regions.
  runs::DdRun Case(const std::string& name) {
    dao::Database& db = demo.Db();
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

  testsupport::HandedModel demo{testsupport::DemoCopy{}};
  testsupport::RunRoot root;
  core::Settings settings = ddtest::RunSettings(root);
  testsupport::StrictPrompt prompt;
};

// The rule-based constraint UCFOSSIL of REGION1 goes to the region's rules file alone, its POLICY
// rule row expanded over the supply processes.
TEST_F(DemoModelRun, TheBaseFileOfRegion1TheTradeFilesAndTheRulesFiles) {
  ASSERT_TRUE(modRunModelUtils::CreateDDSFilesNew(prompt, demo.Model(), settings, false, {Case("POLICY_RUN")}, {}, nullptr));
  const fs::path golden = fs::path(testsupport::SourceFolder()) / "tests" / "runs" / "dd_golden";
  for (const char* name : {"BASE+REGION1.DD", "BASE+TRADE.DD", "POLICY+TRADE.DDS", "POLICY_RUN_RULES+REGION1.DDS",
                           "POLICY_RUN_RULES+REGION2.DDS"})
    EXPECT_EQ(testsupport::ReadFile(root.GamsWork() / name), testsupport::ReadFile(golden / ("demo_" + std::string(name))))
        << name;
}

// The case as GAMS reads it after the TIMES declarations: the files the shipped run control file
// includes, in its order, with nothing to refuse. The rule-based constraint UCFOSSIL is declared in
// REGION1's file, before the rules file names it; UCTRADE too, before the trade file names it in
// its UC_IRE rows.
TEST_F(DemoModelRun, TheFilesOfTheCaseAreReadWithoutARefusal) {
  const runs::DdRun run = Case("POLICY_RUN");
  ASSERT_TRUE(modRunModelUtils::CreateDDSFilesNew(prompt, demo.Model(), settings, false, {run}, {}, nullptr));
  modRunModelUtils::RunInputs inputs{.runName = run.name,
                                     .runDescription = run.description,
                                     .scenarios = {"BASE", "POLICY"},
                                     .importResults = "NO",
                                     .suppressPureZeroResults = "NO",
                                     .milestoneYears = {"200520032007", "201020082012", "990100000000"},
                                     .regions = run.regions};
  const fs::path gen = root.GamsWork() / (run.name + ".GEN");
  ASSERT_TRUE(modRunModelUtils::CreateFileFromTemplate(prompt, 
      demo.Model(), core::IsTimesFamily(settings.Family),
      (fs::path(testsupport::SourceFolder()) / "src" / "runs" / "gams" / "Template.GEN").string(), gen.string(),
      inputs));
  const gamscheck::TimesDeclarations declarations = gamscheck::TimesDeclarations::OfSourceTree();
  gamscheck::GamsReading reading(declarations);
  const std::vector<std::string> included = gamscheck::IncludedFiles(gen.string());
  for (const std::string& file : included) reading.ReadFile((root.GamsWork() / file).string(), file);
  std::string violations;
  for (const gamscheck::Violation& violation : reading.Violations()) violations += violation.Text() + "\n";
  EXPECT_EQ(violations, "");
  EXPECT_EQ(included.size(), 9u);
}

// The files a run includes are byte for byte those it writes in an empty folder, whatever ran before
// in the folder with the regenerate options unticked: the same case with other scenarios, or before
// a change of BASE. A kept file that does not serve the run is written again, and the run tells what
// became of each kept file.
TEST_F(DemoModelRun, EachRunIncludesTheFilesItWritesAloneWhateverRanBefore) {
  demo.Db().Execute("UPDATE tblScenarios SET ModifyDate = '2000-01-01 00:00:00'");
  const runs::DdRun withPolicy = Case("POLICY_RUN");
  runs::DdRun baseOnly = withPolicy;
  baseOnly.scenarioList = "BASE";
  const std::string rules1 = (root.GamsWork() / "POLICY_RUN_RULES+REGION1.DDS").string();
  const std::optional<runs::DdRun> baseChanges;  // a step that changes BASE
  const struct {
    const char* what;
    std::vector<std::optional<runs::DdRun>> steps;
    std::string rules;  // what the last run tells of the rules file of REGION1
    std::string base;   // and of BASE+REGION1.DD
    std::string policy = "";  // and of POLICY+REGION1.DDS
  } cases[] = {
      {"with POLICY, then BASE alone", {withPolicy, baseOnly},
       "rewritten, it says \"This DDS contains Rule-based constraints that occur in scenario(s) 'BASE','POLICY' for "
       "region REGION1\"",
       "left unchanged"},
      {"BASE alone, then with POLICY", {baseOnly, withPolicy},
       "rewritten, it says \"This DDS contains Rule-based constraints that occur in scenario(s) 'BASE' for region "
       "REGION1\"",
       "left unchanged"},
      {"with POLICY before and after a change of BASE", {withPolicy, baseChanges, withPolicy},
       "rewritten, scenario 'BASE' changed since it was written",
       "rewritten, scenario 'BASE' changed since it was written",
       "rewritten, scenario 'BASE' changed since it was written"},
      {"with POLICY, BASE alone, then with POLICY again", {withPolicy, baseOnly, withPolicy},
       "rewritten, it says \"This DDS contains Rule-based constraints that occur in scenario(s) 'BASE' for region "
       "REGION1\"",
       "left unchanged", "left unchanged"},
  };
  const auto files = [&] {
    std::map<std::string, std::string> bytes;
    for (const std::string& name : testsupport::FilesIn(root.GamsWork()))
      if (name != core::kGamsSaveSubfolder) bytes[name] = testsupport::ReadFile(root.GamsWork() / name);
    return bytes;
  };
  const auto clear = [&] {
    for (const auto& [name, text] : files()) fs::remove(root.GamsWork() / name);
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    clear();
    for (size_t n = 0; n < c.steps.size(); ++n) {
      if (!c.steps[n]) {
        demo.Db().Execute("UPDATE tblScenarios SET ModifyDate = datetime('now', 'localtime', '+1 minute') "
                          "WHERE ScenarioName = 'BASE'");
        continue;
      }
      const bool last = n + 1 == c.steps.size();
      if (!files().empty()) prompt.Press(ui::Answer::OK);  // the message of the kept files
      ASSERT_TRUE(modRunModelUtils::CreateDDSFilesNew(prompt, demo.Model(), settings, false, {*c.steps[n]}, {}, nullptr));
      if (last) {
        EXPECT_EQ(prompt.Texts().size(), 1u);
        EXPECT_EQ(ddtest::KeptFileFate(prompt.Texts(), rules1), c.rules);
        EXPECT_EQ(ddtest::KeptFileFate(prompt.Texts(), (root.GamsWork() / "BASE+REGION1.DD").string()), c.base);
        EXPECT_EQ(ddtest::KeptFileFate(prompt.Texts(), (root.GamsWork() / "POLICY+REGION1.DDS").string()), c.policy);
      }
      prompt.Clear();
    }
    const std::map<std::string, std::string> afterHistory = files();
    clear();
    ASSERT_TRUE(modRunModelUtils::CreateDDSFilesNew(prompt, demo.Model(), settings, false, {c.steps.back().value()}, {},
                                                    nullptr));
    for (const auto& [name, alone] : files()) {
      const auto kept = afterHistory.find(name);
      EXPECT_TRUE(kept != afterHistory.end() && kept->second == alone) << name;
    }
    demo.Db().Execute("UPDATE tblScenarios SET ModifyDate = '2000-01-01 00:00:00'");
  }
}

}  // namespace

// The rules files as the data-dictionary driver writes them: the items filters resolved once for
// the due regions, a file per region, kept or rewritten by the regenerate option and in a batch,
// and a failure that stops the run's writing.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "dd_run_state.h"
#include "rules_test_model.h"
#include "runs/dd_driver.h"
#include "support/files.h"
#include "support/run_root.h"

namespace {

using testsupport::ReadFile;

// The rules model with the items filter F (processes named P...) in place of the resolved rows.
class RulesDriver : public rulestest::RulesModel {
 protected:
  void SetUp() override {
    settings = ddtest::RunSettings(root);
    RulesModel::SetUp();
    TheModel().Flags.RATRULEAware = true;
    Db().Execute("DELETE FROM tblRulesTemp");
    Db().Execute("INSERT INTO tblItemsFilters (Region, Item, Component, Description, FilterFlags) "
                 "VALUES ('-', 'F', '1', 'Processes P', 1)");
    Db().Execute("INSERT INTO tblItemsFiltersCells (Region, Item, Row, Col, Included, Text) "
                 "VALUES ('-', 'F', 1, 1, 1, 'Like \"P*\"')");
  }

  static runs::DdRun RunOf(const std::string& regions = "R1") {
    return {"RUN", false, "Rules run", "BASE+S1", {regions}};
  }
  std::filesystem::path Rules() const { return root.GamsWork() / "RUN_RULES+R1.DDS"; }

  testsupport::RunRoot root;
};

// Shows every caption to a callback, which may plant a failure.
class HookedProgress : public core::Progress {
 public:
  explicit HookedProgress(std::function<void(const std::string&)> hook) : hook_(std::move(hook)) {}
  void Show(const std::string& text, double) override { hook_(text); }
  bool CancelRequested() override { return false; }

 private:
  std::function<void(const std::string&)> hook_;
};

TEST_F(RulesDriver, ARunWritesTheExpandedRowsOfItsFilters) {
  ASSERT_TRUE(modRunModelUtils::CreateDDSFilesNew(prompt, TheModel(), settings, false, {RunOf()}, {}, nullptr));
  const std::string rules = ReadFile(Rules());
  EXPECT_NE(rules.find("* TS Data follows for Rule-based Constraint C taken from scenario S1"), std::string::npos);
  EXPECT_NE(rules.find(".'P2'"), std::string::npos) << rules;
  EXPECT_EQ(rules.find(".'P3'"), std::string::npos) << rules;  // left out: not a process of UC_ACT's sets
  // The regular file of the region leaves the rule-based constraints' rows out.
  EXPECT_EQ(ReadFile(root.GamsWork() / "S1+R1.DDS").find("TABLE UC_"), std::string::npos);
}

// The first line of the rules file of R1 written for the run's scenarios.
const std::string kHeaderOfRun =
    "* This DDS contains Rule-based constraints that occur in scenario(s) 'BASE','S1' for region R1\r\n";

// A kept file used is told with the run's other kept files.
TEST_F(RulesDriver, AnExistingFileIsKeptUnlessRegeneratedOrInABatch) {
  const std::string earlier = kHeaderOfRun + "earlier\r\n";
  Db().Execute("UPDATE tblScenarios SET ModifyDate = '2000-01-01 00:00:00'");
  testsupport::WriteFile(Rules(), earlier);
  prompt.Press(ui::Answer::OK);
  ASSERT_TRUE(modRunModelUtils::CreateDDSFilesNew(prompt, TheModel(), settings, false, {RunOf()}, {}, nullptr));
  EXPECT_EQ(ReadFile(Rules()), earlier);
  EXPECT_EQ(ddtest::KeptFileFate(prompt.Texts(), Rules().string()), "left unchanged");
  prompt.Clear();
  prompt.Press(ui::Answer::OK);  // the data-dictionary files kept
  ASSERT_TRUE(modRunModelUtils::CreateDDSFilesNew(prompt, TheModel(), settings, false, {RunOf()}, {.ruleBasedDDs = true}, nullptr));
  EXPECT_NE(ReadFile(Rules()), earlier);
  EXPECT_EQ(ddtest::KeptFileFate(prompt.Texts(), Rules().string()), "");
  testsupport::WriteFile(Rules(), earlier);
  ASSERT_TRUE(modRunModelUtils::CreateDDSFilesNew(prompt, TheModel(), settings, true, {RunOf()}, {}, nullptr));
  EXPECT_NE(ReadFile(Rules()), earlier);
}

// A kept file serves only the scenarios and region its first line names, and only until one of them
// changes: otherwise it is written again, as the run writes it in an empty folder, and the message
// of the kept files says why.
TEST_F(RulesDriver, AKeptFileServesOnlyTheRunItWasWrittenForUntilAScenarioChanges) {
  ASSERT_TRUE(modRunModelUtils::CreateDDSFilesNew(prompt, TheModel(), settings, false, {RunOf()}, {}, nullptr));
  const std::string fresh = ReadFile(Rules());
  ASSERT_TRUE(fresh.starts_with(kHeaderOfRun)) << fresh;
  Db().Execute("UPDATE tblScenarios SET ModifyDate = '2000-01-01 00:00:00'");
  const struct {
    const char* what;
    std::string kept;
    bool changeS1;
    std::string why;  // "": kept
  } cases[] = {
      {"written for the run", kHeaderOfRun + "earlier\r\n", false, ""},
      {"written for other scenarios",
       "* This DDS contains Rule-based constraints that occur in scenario(s) 'BASE' for region R1\r\nearlier\r\n", false,
       "it says \"This DDS contains Rule-based constraints that occur in scenario(s) 'BASE' for region R1\""},
      {"written for another region",
       "* This DDS contains Rule-based constraints that occur in scenario(s) 'BASE','S1' for region R2\r\n", false,
       "it says \"This DDS contains Rule-based constraints that occur in scenario(s) 'BASE','S1' for region R2\""},
      {"saying nothing of what it was written for", "earlier", false, "it does not say what it was written for"},
      {"written before a change of a scenario of the run", kHeaderOfRun + "earlier\r\n", true,
       "scenario 'S1' changed since it was written"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::WriteFile(Rules(), c.kept);
    if (c.changeS1)
      Db().Execute("UPDATE tblScenarios SET ModifyDate = datetime('now', 'localtime', '+1 minute') "
                   "WHERE ScenarioName = 'S1'");
    prompt.Press(ui::Answer::OK);
    ASSERT_TRUE(modRunModelUtils::CreateDDSFilesNew(prompt, TheModel(), settings, false, {RunOf()}, {}, nullptr));
    EXPECT_EQ(ReadFile(Rules()), c.why.empty() ? c.kept : fresh);
    EXPECT_EQ(prompt.Texts().size(), 1u);
    EXPECT_EQ(ddtest::KeptFileFate(prompt.Texts(), Rules().string()),
              c.why.empty() ? "left unchanged" : "rewritten, " + c.why);
    prompt.Clear();
    Db().Execute("UPDATE tblScenarios SET ModifyDate = '2000-01-01 00:00:00'");
  }
}

TEST_F(RulesDriver, AFailureInTheSetsQueryStopsTheRunAndKeepsTheEarlierFile) {
  testsupport::WriteFile(Rules(), "earlier");
  HookedProgress progress([this](const std::string& caption) {
    if (caption.starts_with("Generation of Rule-based") && caption.ends_with("Creating SETS")) Db().Execute("ALTER TABLE tblGROUPS RENAME TO tblGONE");
  });
  prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(modRunModelUtils::CreateDDSFilesNew(prompt, TheModel(), settings, false, {RunOf()}, {.ruleBasedDDs = true}, &progress));
  ASSERT_EQ(prompt.Texts().size(), 1u);
  EXPECT_EQ(prompt.Texts()[0].rfind("Unexpected error in modRunModelUtils::CreateSingleRulesDDSFileSets ", 0), 0u);
  EXPECT_EQ(ReadFile(Rules()), "earlier");
  EXPECT_FALSE(std::filesystem::exists(root.GamsWork() / "RUN.VDT"));
  Db().Execute("ALTER TABLE tblGONE RENAME TO tblGROUPS");
}

}  // namespace

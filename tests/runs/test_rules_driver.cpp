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

TEST_F(RulesDriver, AnExistingFileIsKeptUnlessRegeneratedOrInABatch) {
  testsupport::WriteFile(Rules(), "earlier");
  ASSERT_TRUE(modRunModelUtils::CreateDDSFilesNew(prompt, TheModel(), settings, false, {RunOf()}, {}, nullptr));
  EXPECT_EQ(ReadFile(Rules()), "earlier");
  ASSERT_TRUE(modRunModelUtils::CreateDDSFilesNew(prompt, TheModel(), settings, false, {RunOf()}, {.ruleBasedDDs = true}, nullptr));
  EXPECT_NE(ReadFile(Rules()), "earlier");
  testsupport::WriteFile(Rules(), "earlier");
  ASSERT_TRUE(modRunModelUtils::CreateDDSFilesNew(prompt, TheModel(), settings, true, {RunOf()}, {}, nullptr));
  EXPECT_NE(ReadFile(Rules()), "earlier");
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

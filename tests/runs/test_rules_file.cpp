#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "database/scenario_lookups.h"
#include "rules_test_model.h"
#include "runs/rule_rows.h"
#include "support/environment.h"
#include "support/files.h"
#include "support/query_rows.h"
#include "support/temp_dir.h"

namespace {

using rulestest::RulesModel;
using testsupport::ReadFile;

std::string RulesGolden(const std::string& name) {
  return ReadFile(std::filesystem::path(testsupport::SourceFolder()) / "tests" / "runs" / "dd_golden" / name);
}

class RulesFile : public RulesModel {
 protected:
  std::string Path(const std::string& name) const { return (std::filesystem::path(dir.Path()) / name).string(); }
  std::string Written(const runs::DdContext& context, const runs::RulesRun& run = Run()) {
    const std::string path = Path("RUN_RULES+R1.DDS");
    EXPECT_TRUE(Write(path, context, run));
    return ReadFile(path);
  }
  testsupport::TempDir dir;
};

TEST_F(RulesFile, ARegionWithoutRuleBasedConstraintsGetsOneLine) {
  EXPECT_EQ(Written(Context(16, true), Run({})), "* There are no Rule-based constraints for region R1\r\n");
}

// The whole file at item-name width 8 (UC_TIME: W = 21, UC_ACT: W = 54): C's time series from S1,
// its BASE rule row skipped with one comment pair, F's processes P1 and P2 summed with their
// technology rows and P3 left out, G adding nothing in R1; UC_TIME of C and C2 in one TABLE, C2
// announced before its UC_UCN only; C's time-independent right-hand side from BASE, its empty
// value written " 0".
TEST_F(RulesFile, TheWholeFileAtItemNameWidthEight) {
  EXPECT_EQ(Written(Context(8, false)), RulesGolden("rules_w8.dds"));
  EXPECT_EQ(Written(Context(8, true)), RulesGolden("rules_w8_ie.dds"));
}

TEST_F(RulesFile, TheSetsSectionAtItemNameWidthSixteen) {
  Db().Execute("UPDATE tblITEMS SET Description = NULL WHERE Item = 'C' AND Region = 'R1'");
  const std::string file = Written(Context(16, true));
  // C is in UC_N with two set words (BASE and S1), written once; in UC_R_EACH in S1; C2 only
  // outside the run.
  EXPECT_EQ(file.substr(0, file.find("* Skipped")),
            "* This DDS contains Rule-based constraints that occur in scenario(s) 'BASE','S1' for region R1\r\n"
            "SET UC_N /\r\n"
            "  'C'                'Null                                              '\r\n"
            "/;\r\n"
            "SET UC_R_EACH /\r\n"
            "  'R1'        .'C'\r\n"
            "/;\r\n");
  EXPECT_NE(file.find("* TS Data follows for Rule-based Constraint C2 taken from scenario BASE"), std::string::npos);
}

// After the time-series section the work table holds the gathered rows of C (S1) and C2 (BASE):
// the rule rows made UC_ACT rows of F's processes, added to the technology rows of P1 and P2.
TEST_F(RulesFile, TheTimeSeriesWorkTableHoldsTheExpandedRows) {
  Written(Context(16, true));
  const auto rows = testsupport::QueryRows(
      Db(), "SELECT Item1, Parameter, Item3, ScenarioName, HasComment, T2005, T2010, LibraryOperator "
            "FROM tblTDataTemp ORDER BY Item1, Parameter, Item3");
  const std::vector<testsupport::TextRow> expected = {
      {"C", "UC__RHST", "-", "S1", "0", "-2.5", "1.0e+15", "N"},
      {"C", "UC_ACT", "P1", "S1", "0", "15.0", "<null>", "N"},
      {"C", "UC_ACT", "P2", "S1", "0", "10.0", "3.0", "N"},
      {"C", "UC_ACT", "P3", "S1", "1", "10.0", "<null>", "N"},
      {"C", "UC_TIME", "-", "S1", "0", "0.0", "1.0", "N"},
      {"C2", "UC_TIME", "-", "BASE", "0", "1.0", "1.0", "N"},
      {"C2", "UC_UCN", "C", "BASE", "0", "4.0", "4.0", "N"},
  };
  EXPECT_EQ(rows, expected);
}

TEST_F(RulesFile, AFailedSectionLeavesTheEarlierFileAndSaysSo) {
  const std::string path = Path("RUN_RULES+R1.DDS");
  testsupport::WriteFile(path, "earlier");
  Db().Execute("ALTER TABLE tblGROUPS RENAME TO tblGROUPS_GONE");
  prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(Write(path, Context(16, true)));
  ASSERT_EQ(prompt.Texts().size(), 1u);
  EXPECT_EQ(prompt.Texts()[0].rfind("Unexpected error in modRunModelUtils::CreateSingleRulesDDSFileSets ", 0), 0u);
  EXPECT_EQ(ReadFile(path), "earlier");
  Db().Execute("ALTER TABLE tblGROUPS_GONE RENAME TO tblGROUPS");
}

TEST_F(RulesFile, TheRuleConstraintListTakesAMembershipOfAnyScenario) {
  EXPECT_EQ(modRunModelUtils::BuildRuleConstraintList(prompt, Db(), Context(16, true), "R1"), (std::vector<std::string>{"C", "C2"}));
  EXPECT_TRUE(modRunModelUtils::BuildRuleConstraintList(prompt, Db(), Context(16, true), "R2").empty());
}

TEST_F(RulesFile, SetMembershipsOfAnItemAndTheParameterCheck) {
  Db().Execute("INSERT INTO tblITEMS (Component, Region, Item) VALUES ('T', 'R1', 'P9')");
  Db().Execute("INSERT INTO tblSETS (ScenarioName, Region, Item, GroupFlags) VALUES ('S2', 'R1', 'P9', 1)");
  Db().Execute("INSERT INTO tblSETS (ScenarioName, Region, Item, GroupFlags) VALUES ('S1', 'R1', 'P9', 16)");
  ListUtils::LoadScenarioNames(TheModel());
  dao::Recordset sets = Db().OpenTable("tblSETS");
  using modRunModelUtils::FindGroupFlagsAnyScenario;
  using modRunModelUtils::ItemSetMembershipsOKForParam;
  database::OpenModel& model = TheModel();
  EXPECT_EQ(FindGroupFlagsAnyScenario(prompt, model.ScenarioNameList, sets, "R1", "C"), 8193);  // BASE first
  EXPECT_EQ(FindGroupFlagsAnyScenario(prompt, model.ScenarioNameList, sets, "R1", "P9"), 16);   // then by scenario name
  EXPECT_EQ(FindGroupFlagsAnyScenario(prompt, model.ScenarioNameList, sets, "R1", "NONE"), 0);
  const struct {
    const char* item;
    const char* parameter;
    bool ok;
  } cases[] = {
      {"P1", "UC_ACT", true},     {"P3", "UC_ACT", false},  {"P9", "UC_ACT", false},  // P9: 16 from S1
      {"NONE", "UC_ACT", false},  {"P1", "UC_TIME", false},  // GroupFlags3 0
      {"P1", "NO_SUCH", false},   {"C", "UC_UCN", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ItemSetMembershipsOKForParam(prompt, model, sets, "R1", c.item, c.parameter), c.ok) << c.item << " " << c.parameter;
  EXPECT_EQ(modRunModelUtils::RuleParamToConstraintParam("UCRULE_ACT"), "UC_ACT");
  EXPECT_EQ(modRunModelUtils::RuleParamToConstraintParam("UC_ACT"), "UC_ACT");
}

}  // namespace

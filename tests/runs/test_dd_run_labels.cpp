// A run's files hold every row its scenarios give, or the run names what it left out: the
// direction of a flow comes from the topology of the run's own scenarios, and a row whose labels
// TIMES would not read refuses the run before any file is written.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/settings.h"
#include "dd_run_state.h"
#include "runs/dd_driver.h"
#include "support/files.h"
#include "support/handed_model.h"
#include "support/model_fixture.h"
#include "support/run_root.h"
#include "support/strict_prompt.h"

namespace {

using testsupport::ModelFixture;

// REGION1 with the process P and the commodity ELC; scenarios BASE, S1 and S2; the money unit
// MEUR and P's activity unit PJ.
void BuildModel(ModelFixture& model) {
  model.Scenario("S1").Scenario("S2");
  model.Item("REGION1", "T", "P", 1, "Process").Item("REGION1", "E", "ELC", 1, "Electricity");
  model.Unit("REGION1", "P", "TACT", "PJ");
  model.Db().Execute("INSERT INTO tblUNITS (UnitID, UnitDesc) VALUES ('MEUR', 'MEUR') ON CONFLICT DO NOTHING");
  model.Db().Execute("INSERT INTO tblUNITGROUPS (UnitComponent, UnitID) VALUES ('MONY', 'MEUR') ON CONFLICT DO NOTHING");
}

class DdRunLabels : public ::testing::Test {
 protected:
  // Opens the model for runs after `change` has added to it.
  void Open(ModelFixture& model, const std::function<void(ModelFixture&)>& change) {
    modMARKAL_TIMES::SetModelFamily(settings.Family, false);
    BuildModel(model);
    change(model);
    opened.emplace(model);
    ddtest::SetUpForRuns(opened->Model());
  }

  bool WriteRun(const std::string& scenarios) {
    const runs::DdRun run{"RUN1", false, "Run", scenarios, {"REGION1"}};
    return modRunModelUtils::CreateDDSFilesNew(opened->Model(), settings, false, {run},
                                               {true, true, true}, nullptr);
  }

  std::set<std::string> WorkFiles() const {
    std::set<std::string> names = testsupport::FilesIn(root.GamsWork());
    names.erase(core::kGamsSaveSubfolder);
    return names;
  }

  ModelFixture model;
  std::optional<testsupport::HandedModel> opened;
  testsupport::RunRoot root;
  core::Settings settings = ddtest::RunSettings(root);
  testsupport::StrictPrompt prompt;
};

// The flow P-ELC is an input only in S2: a run without S2 leaves the NCAP_COM row out and names it.
TEST_F(DdRunLabels, AFlowTakesItsDirectionFromTheRunsScenariosElseItsRowIsNamed) {
  Open(model, [](ModelFixture& m) {
    m.TimeSeries({.parameter = "NCAP_COM", .items = {"P", "ELC"}}, {2.0})
        .TimeIndependent({.parameter = "TOP-IN", .items = {"P", "ELC"}, .scenario = "S2"}, 1.0);
  });
  prompt.Press(ui::Answer::OK);
  ASSERT_TRUE(WriteRun("BASE+S1"));
  const std::string file = (root.GamsWork() / "BASE+REGION1.DD").string();
  EXPECT_EQ(prompt.Texts(), std::vector<std::string>{
                                "The topology of the run's scenarios gives no direction (IN or OUT) to the flow of "
                                "these rows, so they were left out of " + file +
                                ":\nNCAP_COM in region REGION1, process P, commodity ELC"});
  EXPECT_EQ(testsupport::ReadFile(file).find("'P'.'ELC'"), std::string::npos);

  ASSERT_TRUE(WriteRun("BASE+S1+S2"));
  EXPECT_NE(testsupport::ReadFile(file).find("  'REGION1'.'2005'.'P'.'ELC'.'IN' 2\r\n"), std::string::npos);
}

TEST_F(DdRunLabels, ALabelTimesWouldNotReadRefusesTheRunBeforeAnyFileNamingTheRows) {
  const std::string refused = "The files of the run RUN1 were not written: TIMES would not read labels of these rows.\n";
  const struct {
    const char* what;
    std::function<void(ModelFixture&)> change;
    std::string warning;
  } cases[] = {
      {"no money unit for a CUR",
       [](ModelFixture& m) {
         m.Db().Execute("DELETE FROM tblITEMSUNITS WHERE UnitComponent = 'MONY'");
         m.Db().Execute("DELETE FROM tblUNITGROUPS WHERE UnitComponent = 'MONY'");
         m.TimeSeries({.parameter = "ACT_COST", .items = {"P"}}, {0.5});
       },
       refused + "Parameters whose currency is the money unit (a unit of MONY), which the model lacks: ACT_COST."},
      {"an item without the unit of its U: token",
       [](ModelFixture& m) {
         m.Db().Execute("DELETE FROM tblITEMSUNITS WHERE Item = 'P'");
         m.TimeIndependent({.parameter = "PRC_ACTUNT", .items = {"P", "-", "NRG"}}, 1.0);
       },
       refused + "Items without the unit that their rows name: P in region REGION1 (TACT)."},
      {"a primary group still the placeholder",
       [](ModelFixture& m) { m.TimeIndependent({.parameter = "PRC_ACTUNT", .items = {"P", "-", "<ProcPCG>"}}, 1.0); },
       refused + "Rows that still hold a placeholder: PRC_ACTUNT in region REGION1: P.<ProcPCG>."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ModelFixture fresh;
    Open(fresh, c.change);
    prompt.Press(ui::Answer::OK);
    EXPECT_FALSE(WriteRun("BASE"));
    EXPECT_EQ(prompt.Texts(), std::vector<std::string>{c.warning});
    EXPECT_EQ(WorkFiles(), std::set<std::string>{});
    prompt.Clear();
    opened.reset();
  }
}

}  // namespace

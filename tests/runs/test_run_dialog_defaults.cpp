/*
 * Checks what the run dialog shows when it opens on a scenario and how its commands change that
 * state. A test builds a model database, loads a RunDialogState from it for one scenario, and
 * compares the name, scenarios, regions, years and model settings proposed. The later tests pass
 * that same state on to the commands for changing the run and the model variant, with the dialogs
 * replaced by callbacks that record the request and return a scripted answer. The remembered
 * restart option is a user setting, so it has to be saved before the state is loaded.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "../cases/case_dialogs_double.h"
#include "platform/settings/user_settings.h"
#include "run_dialog_model.h"
#include "runs/milestone_years.h"
#include "runs/run_dialog_commands.h"
#include "runs/run_dialog_defaults.h"
#include "runs/run_dialog_options.h"

namespace {

using Strings = std::vector<std::string>;
using runs::RunDialogState;
using runstest::RunDialogModel;

// Four digits each for the milestone year, the first and the last year of its period: 201020082015
// is 2010 with 2008 to 2015.
const Strings kStoredYears = {"201020082015", "202020162025", "990100000000"};

Strings ScenarioNames(const RunDialogState& state) { return state.Scenarios.Names(); }

// Regions REGION1 and REGION2 (internal), EXT1 (external) and _LIBRARY; scenarios S1 to S5;
// cases using S2 (two ordinary, one stochastic), S3 (stochastic only) and S5 (Null description).
void BuildDefaultsModel(RunDialogModel& model) {
  model.Fixture()
      .Region("REGION2")
      .Region("EXT1", false)
      .Region("_LIBRARY")
      .Scenario("S1", "Scenario one")
      .Scenario("S2", "Scenario two")
      .Scenario("S3", "Scenario three")
      .Scenario("S4", "Scenario four")
      .Scenario("S5", "Scenario five");
  // S1 is the scenario whose comment is carried into a new run; S4 has none, which covers the
  // other case.
  model.Db().Execute("UPDATE tblScenarios SET Comment = 'Keep it' WHERE ScenarioName = 'S1'");
  // These two defaults show up in the settings of a run that is not based on a stored case.
  model.Db().Execute("UPDATE tblUniversal SET [Value] = '5' WHERE [Key] = 'DefaultTimeStep'");
  model.Db().Execute("UPDATE tblUniversal SET [Value] = '2' WHERE [Key] = 'DefaultOverLap'");
  // The dates decide which case is proposed. For S2 it is NEW2 of 2023: it is newer than OLD2, and
  // STO2-001 of 2024 is passed over because an ordinary case exists. For S3 there are only
  // stochastic cases, and B-001 of 2022 wins over A-001 of 2021, while A-002 of 2025 is not taken
  // although it is the newest.
  model.Case("OLD2", {"BASE", "S2"}, "2020-01-01 10:00:00")
      .Case("NEW2", {"BASE", "S2"}, "2023-01-01 10:00:00")
      .Case("STO2-001", {"BASE", "S2"}, "2024-01-01 10:00:00", "01")
      .Case("A-001", {"BASE", "S3"}, "2021-01-01 10:00:00", "01")
      .Case("A-002", {"BASE", "S3"}, "2025-01-01 10:00:00", "02")
      .Case("B-001", {"BASE", "S3"}, "2022-01-01 10:00:00", "01")
      .Case("NULLD", {"BASE", "S5"}, "2022-01-01 10:00:00")
      .CaseRegions("NEW2", {"REGION2"});
  model.Db().Execute("UPDATE tblCases SET Description = NULL WHERE CaseName = 'NULLD'");
  // Only NEW2 gets a comment, a time step, regions and milestone years of its own, so a test can
  // tell its stored values from the defaults.
  model.Db().Execute("UPDATE tblCases SET Comment = 'Stored', TimeStep = '3' WHERE CaseName = 'NEW2'");
  for (const std::string& entry : kStoredYears)
    model.Db().Execute(
        "INSERT INTO tblCasesMilestoneYears (CaseName, MilestoneYear, BeginYear, EndYear) VALUES ('NEW2', ?, ?, ?)",
        {dao::Value(entry.substr(0, 4)), dao::Value(entry.substr(4, 4)), dao::Value(entry.substr(8, 4))});
}

// Starts from an empty state each time, so nothing from an earlier load can hide a field that was
// not filled. Messages stay in the model's prompt for the test to check.
RunDialogState Loaded(RunDialogModel& model, const std::string& scenario) {
  RunDialogState state;
  state.Scenario = scenario;
  runs::LoadRunDialog(model.prompt, model.Model(), model.ProgramSettings(), state);
  return state;
}

// S1 and S4 are used by no case, so a new run is proposed with the scenario's name and the
// database defaults. S2 and S3 take over the values of an existing case.
TEST(RunDialogDefaults, ProposeTheNewestCaseOrANewOneWithTheDatabaseDefaults) {
  RunDialogModel model(BuildDefaultsModel);
  // The external region EXT1 and _LIBRARY are not offered for a run.
  const Strings offered = {"REGION1", "REGION2"};
  const Strings defaultYears = modRunModelUtils::GetDefaultMilestoneYearsBandE(model.prompt, model.Model());
  // The settings of a new run: time step 5 and overlap 2 come from the values the model builder
  // put into tblUniversal.
  const runs::RunModelSettings universal{.ModelName = "TIMES",
                                         .FIXBOH = "",
                                         .FIXBOHRestartFile = "",
                                         .TimeStep = "5",
                                         .Overlap = "2",
                                         .ObjSetting = "AUTO",
                                         .DiscountSetting = "0"};
  // Settings taken from a case do not mix with the database defaults. NEW2 has time step 3, and
  // its overlap stays empty instead of becoming 2.
  runs::RunModelSettings stored;
  stored.ModelName = "TIMES";
  stored.TimeStep = "3";
  runs::RunModelSettings stochastic;
  stochastic.ModelName = "TIMES";
  const struct {
    const char* scenario;
    const char* name;
    const char* description;
    std::string comment;
    Strings rows;
    size_t current;
    Strings regions;
    Strings years;
    runs::RunModelSettings model;
  } cases[] = {
      {"S1", "S1", "Scenario one", "(Copy of comment from scenario S1 follows.)\r\nKeep it", {"BASE", "S1"}, 1,
       offered, defaultYears, universal},
      {"S4", "S4", "Scenario four", "", {"BASE", "S4"}, 1, offered, defaultYears, universal},
      {"S2", "NEW2", "NEW2 description", "Stored", {"BASE", "S2"}, 1, {"REGION2"}, kStoredYears, stored},
      {"S3", "B-001", "B-001 description", "", {"BASE", "S3"}, 1, {}, defaultYears, stochastic},
  };
  // Regions and years are treated differently when a case has none stored: B-001 opens with no
  // region chosen, but with the default milestone years.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scenario);
    const RunDialogState state = Loaded(model, c.scenario);
    EXPECT_EQ(state.Name, c.name);
    EXPECT_EQ(state.Description, c.description);
    EXPECT_EQ(state.Comment, c.comment);
    EXPECT_EQ(state.ModelDesc, "Standard TIMES");
    EXPECT_EQ(state.Model, c.model);
    EXPECT_EQ(ScenarioNames(state), c.rows);
    EXPECT_EQ(state.Scenarios.Current(), c.current);
    EXPECT_EQ(state.Scenarios.Rows()[0].icon, modCaseAndRunModelUtils::kBaseScenarioIcon);
    EXPECT_EQ(state.Scenarios.Rows()[1].icon, modCaseAndRunModelUtils::kScenarioIcon);
    EXPECT_EQ(state.OfferedRegions, offered);
    EXPECT_EQ(state.RunRegions, c.regions);
    EXPECT_EQ(state.RunMilestoneYears, c.years);
  }
  // The last two arguments are the separator and the quote put around each name.
  EXPECT_EQ(runs::BuildScenarioList(Loaded(model, "S2").Scenarios, ",", "'"), "'BASE','S2'");
  EXPECT_EQ(runs::BuildScenarioList(Loaded(model, "S2").Scenarios, "+", ""), "BASE+S2");
}

// BASE is not added a second time in front of itself, so the list has a single row, and that row
// is the current one.
TEST(RunDialogDefaults, BaseUsedByNoCaseRunsAlone) {
  RunDialogModel model([](RunDialogModel& m) { m.Fixture().Scenario("S1"); });
  const RunDialogState state = Loaded(model, "BASE");
  EXPECT_EQ(state.Name, "BASE");
  EXPECT_EQ(ScenarioNames(state), Strings{"BASE"});
  EXPECT_EQ(state.Scenarios.Current(), 0u);
}

TEST(RunDialogDefaults, FailuresAreToldAndLoadingGoesOn) {
  RunDialogModel model(BuildDefaultsModel);
  model.prompt.Press(ui::Answer::OK);
  // The Null description raises error 94 after the name has been set. The scenarios are filled all
  // the same, so one bad field does not leave the dialog empty.
  const RunDialogState nullDescription = Loaded(model, "S5");
  EXPECT_EQ(model.prompt.Texts(), Strings{"Error in frmGAMS GetRunDefaults: 94 Invalid use of Null"});
  EXPECT_EQ(model.prompt.Messages()[0].icon, ui::Icon::None);
  EXPECT_EQ(nullDescription.Name, "NULLD");
  EXPECT_EQ(ScenarioNames(nullDescription), (Strings{"BASE", "S5"}));

  // A gap in the run order ends the filling with the rows so far.
  model.prompt.Clear();
  // Moved to place 3, S2 no longer follows directly on BASE; filling stops at that gap.
  model.Db().Execute("UPDATE tblCasesScenarios SET ScenarioOrder = 3 WHERE CaseName = 'OLD2' AND ScenarioName = 'S2'");
  modCaseAndRunModelUtils::CaseScenarioList list;
  model.prompt.Press(ui::Answer::OK);
  runs::PopulateRunScenarios(model.prompt, model.Db(), "S2", "OLD2", list);
  EXPECT_EQ(model.prompt.Texts(), Strings{"Error in frmGAMS.PopulateRunScenarios: 35600 Index out of bounds"});
  EXPECT_EQ(model.prompt.Messages()[0].icon, ui::Icon::Exclamation);
  EXPECT_EQ(list.Names(), Strings{"BASE"});

  // A case without the opening scenario selects its last row.
  runs::PopulateRunScenarios(model.prompt, model.Db(), "S1", "NEW2", list);
  // The list still held BASE from the call before. Exactly two names show that it is emptied first
  // and not added to.
  EXPECT_EQ(list.Names(), (Strings{"BASE", "S2"}));
  EXPECT_EQ(list.Current(), 1u);
}

// The double starts without callbacks, and a test sets only those for the dialogs it expects to be
// opened.
class RunDialogCommands : public ::testing::Test {
 protected:
  casestest::CaseDialogsDouble caseDialogs;
};

TEST_F(RunDialogCommands, ChangeRunOffersOtherCasesAndTakesThePickedOne) {
  RunDialogModel model([](RunDialogModel& m) {
    BuildDefaultsModel(m);
    m.Case("FIX", {"BASE", "S4", "S1"}, "2023-06-01 10:00:00").CaseRegions("FIX", {"REGION1", "EXT1"});
    m.Db().Execute(
        "UPDATE tblCases SET FIXBOHRestartFile = 'MyRun', FIXBOH = '2015', ModelDesc = 'Standard TIMES+FIXBOH' "
        "WHERE CaseName = 'FIX'");
  });
  // Saved before the state is loaded, because loading reads the remembered mode.
  settings::SaveSetting("Run Model Option", "GamsRestartModeOption", "1");
  RunDialogState state = Loaded(model, "S2");
  ASSERT_EQ(state.Name, "NEW2");
  EXPECT_EQ(state.BasisRestartMode, runs::kDefaultBasisFile);

  // Both variables are captured by reference. The test can read the last request from one and
  // change the next reply through the other; an empty answer stands for Cancel.
  std::optional<cases::CaseScenPickerRequest> offered;
  std::optional<std::vector<std::string>> answer;
  caseDialogs.picker = [&](const cases::CaseScenPickerRequest& request) {
    offered = request;
    return answer;
  };
  runs::cmdChangeCase_Click(model.prompt, caseDialogs, model.Model(), state);  // cancelled
  // Stops the test if the picker was not called, since the checks below read the request.
  ASSERT_TRUE(offered);
  EXPECT_EQ(state.Name, "NEW2");
  EXPECT_TRUE(offered->calledForCase);
  EXPECT_FALSE(offered->multiSelect);
  EXPECT_EQ(offered->caption, "Run Selection");
  EXPECT_EQ(offered->dateHeading, "Created");
  Strings names;
  for (const cases::CaseScenPickerRow& row : offered->rows) names.push_back(row.name);
  // The cases come sorted by name, whatever scenarios they use, and the run's current case NEW2 is
  // left out.
  EXPECT_EQ(names, (Strings{"A-001", "B-001", "FIX", "NULLD", "OLD2", "STO2-001"}));
  // Row 2 is FIX; its stored time 2023-06-01 10:00:00 is shown without seconds and with slashes.
  EXPECT_EQ(offered->rows[2].date, "2023/06/01 10:00");

  answer = Strings{"FIX"};
  runs::cmdChangeCase_Click(model.prompt, caseDialogs, model.Model(), state);
  EXPECT_EQ(state.Name, "FIX");
  EXPECT_EQ(state.Description, "FIX description");
  EXPECT_EQ(state.ModelDesc, "Standard TIMES+FIXBOH");
  EXPECT_EQ(state.Model.FIXBOH, "2015");
  EXPECT_EQ(state.Model.FIXBOHRestartFile, "MyRun");
  EXPECT_EQ(ScenarioNames(state), (Strings{"BASE", "S4", "S1"}));
  EXPECT_EQ(state.Scenarios.Current(), 2u);  // S2 is not among them: the last row
  // Sorted by name, though the case was given REGION1 first. EXT1 is kept because the case has it,
  // even if the dialog does not offer it.
  EXPECT_EQ(state.RunRegions, (Strings{"EXT1", "REGION1"}));
  EXPECT_EQ(state.RunMilestoneYears, modRunModelUtils::GetDefaultMilestoneYearsBandE(model.prompt, model.Model()));
  // A case with a FIXBOH restart file switches the mode to the user's file, whatever mode was
  // remembered. The stored name MyRun becomes myrun.gdx in the gamssave folder.
  EXPECT_EQ(state.BasisRestartMode, runs::kUserBasisFile);
  EXPECT_TRUE(state.RestartFile.text.ends_with("/Gams_WrkTI/gamssave/myrun.gdx")) << state.RestartFile.text;

  // Loaded afresh on a scenario of that case, the FIXBOH file overrides the remembered mode too.
  const RunDialogState reopened = Loaded(model, "S4");
  EXPECT_EQ(reopened.Name, "FIX");
  EXPECT_EQ(reopened.BasisRestartMode, runs::kUserBasisFile);
  EXPECT_TRUE(reopened.RestartFile.text.ends_with("/myrun.gdx"));
}

TEST_F(RunDialogCommands, TheModelVariantDialogsOkSetsTheVariantAndTheRestartOption) {
  RunDialogModel model(BuildDefaultsModel);
  settings::SaveSetting("Run Model Option", "GamsRestartModeOption", "1");
  RunDialogState state = Loaded(model, "S1");
  // The blanks test that the request carries the trimmed name, S1.
  state.Name = " S1 ";
  ASSERT_EQ(state.BasisRestartMode, runs::kDefaultBasisFile);

  // No dialog provided: the command raises, naming it, and changes nothing; a Cancel changes nothing.
  EXPECT_THROW(runs::cmdSpecifyModelVariant_Click(caseDialogs, state), std::logic_error);
  caseDialogs.variantSpec = [](cases::ModelVariantSpecRequest&) { return std::optional<cases::ModelVariantValues>(); };
  EXPECT_FALSE(runs::cmdSpecifyModelVariant_Click(caseDialogs, state));
  EXPECT_EQ(state.ModelDesc, "Standard TIMES");

  std::optional<cases::ModelVariantSpecRequest> asked;
  caseDialogs.variantSpec = [&](const cases::ModelVariantSpecRequest& request) {
    asked = request;
    // The dialog reaches back into the run dialog through this callback. False with an empty name
    // has to clear both the restart mode, which was the default basis file until now, and the
    // restart file.
    request.SetBasisRestartOptionButtonAndTextBox(false, "");
    // Starting from the values received keeps the fields this dialog does not change.
    cases::ModelVariantValues chosen = request.Values;
    chosen.ModelDesc = "Standard TIMES+Time-stepped";
    chosen.TimeStep = "4";
    return std::optional(chosen);
  };
  EXPECT_TRUE(runs::cmdSpecifyModelVariant_Click(caseDialogs, state));
  ASSERT_TRUE(asked);
  EXPECT_EQ(asked->CallingMode, 0);
  EXPECT_EQ(asked->CaseName, "S1");
  EXPECT_FALSE(asked->DatabaseDefaultMode);
  EXPECT_EQ(asked->Values.TimeStep, "5");
  EXPECT_EQ(state.BasisRestartMode, runs::kNoBasisFile);
  EXPECT_EQ(state.RestartFile.text, "");
  EXPECT_EQ(state.ModelDesc, "Standard TIMES+Time-stepped");
  EXPECT_EQ(state.Model.TimeStep, "4");

  caseDialogs.variantSpec = [](const cases::ModelVariantSpecRequest& request) {
    request.SetBasisRestartOptionButtonAndTextBox(true, "base_p");
    cases::ModelVariantValues chosen = request.Values;
    chosen.ModelDesc = "Standard TIMES+FIXBOH";
    chosen.FIXBOHRestartFile = "base_p";
    return std::optional(chosen);
  };
  EXPECT_TRUE(runs::cmdSpecifyModelVariant_Click(caseDialogs, state));
  EXPECT_EQ(state.BasisRestartMode, runs::kUserBasisFile);
  // The chosen name gets the ending gdx for the restart file, while the LPOINT line drops the _p:
  // base_p gives base_p.gdx and 'base'. GAMS itself adds _p to the name of a savepoint file.
  EXPECT_TRUE(state.RestartFile.text.ends_with("/base_p.gdx"));
  EXPECT_EQ(state.Model.FIXBOHRestartFile, "base_p");
  EXPECT_EQ(runs::SavepointLoadpointLines(state), "$SET LPOINT 'base'");
}

}  // namespace

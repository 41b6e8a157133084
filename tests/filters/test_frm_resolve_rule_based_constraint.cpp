// The resolve dialog of a rule-based constraint: opening on the stored or temporary case, Select
// Case through the picker, Resolve into the grid with its colours and warnings, and the text tips.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

#include "../cases/case_dialogs_double.h"
#include "core/settings.h"
#include "database/component_lookups.h"
#include "database/open_recordsets.h"
#include "database/universal_settings.h"
#include "filters/forms/frm_resolve_rule_based_constraint.h"
#include "grid/forms/sheet_grid_view.h"
#include "grid/sheet_grid.h"
#include "runs/dd_run_state.h"
#include "scenarios/selection/selection.h"
#include "support/handed_model.h"
#include "support/items_filter_rows.h"
#include "support/model_fixture.h"
#include "support/qt_application.h"
#include "support/strict_prompt.h"
#include "support/temp_settings.h"
#include "ui_frmResolveRuleBasedConstraint.h"

namespace {

using dao::Value;

// R1 and R2; C1 rule-based in S1; filter F gives P1, P2 and P3 in R1 (P3 in no set of UC_ACT);
// C1's UCRULE_ACT rows in BASE and S1; case K1 (BASE, S1) involves R1; the selected scenarios
// BASE, S1 and _DELETED.
class ResolveDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    modMARKAL_TIMES::SetModelFamily(settings.Family, false);
    model.Region("R1").Region("R2").Scenario("S1", "Scenario one");
    model.Item("R1", "C", "C1", 1, "Coal share").Item("R1", "C", "C1", 8193, "Coal share", "S1");
    model.Item("R1", "T", "P1", 1, "Plant one").Item("R1", "T", "P2", 1, "Plant two").Item("R1", "T", "P3", 16);
    model.Case("K1", 1, {"BASE", "S1"}, "Case one");
    model.Db().Execute("INSERT INTO tblCasesRegions (CaseName, Region) VALUES ('K1', 'R1')");
    testsupport::AddItemsFilter(model.Db(), "F", "Plants", "Like \"P*\"");
    const std::vector<std::string> rule = {"C1", "-", "F", "ANNUAL", "-", "LHS"};
    model.TimeSeries({.region = "R1", .parameter = "UCRULE_ACT", .items = rule}, {9, 9})
        .TimeSeries({.region = "R1", .parameter = "UCRULE_ACT", .items = rule, .scenario = "S1"}, {1234.5, 2});
    ddtest::SetUpForRuns(prompt, handed.Model());
    basGlob::OpenRecordsets(prompt, handed.Model(), core::IsTimesFamily(settings.Family));
    basGlob::LoadComponentLookups(handed.Model());
    selection.SetSelectedScenarioNames({"BASE", "S1", "_DELETED"});
    settings.gdColWidths.fill(8);
    dialog = std::make_unique<frmResolveRuleBasedConstraint>(services, handed.Model(), settings);
    dialog->SetItemSelected("C1");
    dialog->SetRegionSelected("R1");
    dialog->BeforeShow(selection.SelectedScenarioNames());
  }

  Ui::frmResolveRuleBasedConstraint& Controls() { return dialog->Controls(); }
  std::string Text(QLineEdit* box) { return box->text().toStdString(); }

  testsupport::TempSettings settingsStore;
  core::Settings settings;  // of the TIMES family
  testsupport::ModelFixture model{{.years = {2005, 2010}}};
  testsupport::HandedModel handed{model};  // the fixture's calls work on its database
  scenarios::Selection selection;
  testsupport::StrictPrompt prompt;
  casestest::CaseDialogsDouble caseDialogs;  // a picker only where a test gives one
  services::Services services{.prompt = &prompt, .caseDialogs = &caseDialogs};
  std::unique_ptr<frmResolveRuleBasedConstraint> dialog;  // made on the model SetUp opens
};

TEST_F(ResolveDialog, OpensOnTheTemporaryCaseOfTheSelectedScenarios) {
  EXPECT_EQ(dialog->windowTitle().toStdString(), "Resolve Rule-based Constraint C1 in region R1");
  EXPECT_EQ(Text(Controls().txtCaseName), "_SELSCEN");
  EXPECT_EQ(Text(Controls().txtCaseScenarios), "BASE,S1");
  EXPECT_EQ(dialog->Grid().MaxRows(), 1);
  EXPECT_EQ(dialog->Grid().MaxCols(), 11);
  EXPECT_EQ(dialog->Grid().FrozenColumns(), 9);
  EXPECT_EQ(dialog->Grid().ColumnCaption(6), "Processes/Constraints");
  EXPECT_EQ(dialog->Grid().ColumnCaption(11), "2010");
  EXPECT_EQ(Controls().txtCaseDesc->cursorPosition(), 0) << "a long description shows its start";
}

// Resolve on the temporary case: S1's rule row over P1, P2 and P3, P3's row pink and counted.
TEST_F(ResolveDialog, ResolveFillsTheGridAndCountsThePinkRows) {
  prompt.Press(ui::Answer::OK);
  dialog->cmdResolve_Click();
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].title, "Some Process Set Memberships incompatible with UC_* Parameter");
  EXPECT_NE(prompt.Messages()[0].text.find("there are 1 rows (colored pink)"), std::string::npos);
  grid::SheetGrid& grid = dialog->Grid();
  ASSERT_EQ(grid.MaxRows(), 3);
  EXPECT_EQ(grid.CellText(6, 3), "P3");
  EXPECT_EQ(grid.CellText(10, 1), "1,234.5000");
  EXPECT_EQ(grid.CellValue(10, 1).ToDouble(), 1234.5);
  EXPECT_EQ(grid.BackColour(1, 1), 0x00E0FFE0);
  EXPECT_EQ(grid.BackColour(11, 3), 0x00E0E0FF);
  EXPECT_NE(Controls().lblMessage->text().toStdString().find("for Case: _SELSCEN"), std::string::npos);
  // The item columns of UC_ACT's rows: its process, time slice and side; its unused positions hidden.
  std::vector<std::string> captions;
  for (int col = 4; col <= 9; ++col) captions.push_back(grid.IsColumnHidden(col) ? "hidden" : grid.ColumnCaption(col));
  EXPECT_EQ(captions,
            (std::vector<std::string>{"Constraints", "hidden", "Processes", "TimeSlices", "hidden", "Labels"}));
  EXPECT_EQ(grid.CellText(9, 1), "LHS");

  // Text tips: descriptions by column, none over "-" or a pink row.
  const struct {
    int col, row;
    std::optional<std::string> tip;
  } tips[] = {
      {1, 1, "Scenario one"}, {4, 1, "Coal share"}, {6, 2, "Plant two"}, {5, 1, std::nullopt},
      {6, 3, std::nullopt},   {10, 1, std::nullopt},
  };
  for (const auto& t : tips) EXPECT_EQ(dialog->GetCellTextTip(t.col, t.row), t.tip) << t.col << "," << t.row;
}

// A scenario's name may hold a comma: the case's scenarios are resolved as names, not as a text.
TEST_F(ResolveDialog, AScenarioNameWithACommaIsResolvedWhole) {
  handed.Db().Execute("UPDATE tblScenarios SET ScenarioName = 'S,1' WHERE ScenarioName = 'S1'");
  selection.SetSelectedScenarioNames({"BASE", "S,1"});
  dialog->BeforeShow(selection.SelectedScenarioNames());
  EXPECT_EQ(Text(Controls().txtCaseScenarios), "BASE,S,1");
  prompt.Press(ui::Answer::OK);  // the pink row
  dialog->cmdResolve_Click();
  grid::SheetGrid& grid = dialog->Grid();
  ASSERT_EQ(grid.MaxRows(), 3);
  EXPECT_EQ(grid.CellText(1, 1), "S,1");
  EXPECT_EQ(grid.CellValue(10, 1).ToDouble(), 1234.5);
}

TEST_F(ResolveDialog, ABlankCaseCannotBeResolved) {
  Controls().txtCaseName->setText(" ");
  prompt.Press(ui::Answer::OK);
  dialog->cmdResolve_Click();
  EXPECT_EQ(prompt.Messages().back().title, "Must Select Case");
  EXPECT_EQ(prompt.Messages().back().text,
            "You must have a Case selected before you can resolve the Rule-based Constraint!");
  EXPECT_EQ(dialog->focusWidget(), Controls().cmdSelectCase);
  EXPECT_EQ(dialog->Grid().MaxRows(), 1);
}

TEST_F(ResolveDialog, SelectCaseOffersTheCasesOfTheRegionWithTheCurrentOneSelected) {
  cases::CaseScenPickerRequest asked;
  std::optional<std::vector<std::string>> answer = std::vector<std::string>{};
  caseDialogs.picker = [&](const cases::CaseScenPickerRequest& request) {
    asked = request;
    return answer;
  };
  prompt.Press(ui::Answer::OK);
  dialog->cmdSelectCase_Click();
  EXPECT_EQ(asked.caption, "Case Selection - cases involving region R1");
  EXPECT_EQ(asked.nameToSelect, "_SELSCEN");
  EXPECT_EQ(prompt.Messages().back().text,
            "When you did 'Select Case' and clicked 'OK', you did not have any Case selected.");

  answer = std::vector<std::string>{"K1"};
  dialog->cmdSelectCase_Click();
  EXPECT_EQ(Text(Controls().txtCaseName), "K1");
  EXPECT_EQ(Text(Controls().txtCaseDesc), "Case one");
  // Closing stores the case and drops the temporary one.
  dialog->reject();
  EXPECT_EQ(handed.Db().Scalar("SELECT count(*) FROM tblCases WHERE CaseName = '_SELSCEN'").ToLong(), 0);
  EXPECT_EQ(basGlob::GetTblUniversalValue(handed.Model(), runs::kResolveCaseKey).TextOr(""), "K1");

  // A region without cases is told so.
  frmResolveRuleBasedConstraint other(services, handed.Model(), settings);
  other.SetItemSelected("C1");
  other.SetRegionSelected("R2");
  other.BeforeShow(selection.SelectedScenarioNames());
  handed.Db().Execute("DELETE FROM tblCasesRegions WHERE Region = 'R2'");
  prompt.Press(ui::Answer::OK);
  other.cmdSelectCase_Click();
  EXPECT_EQ(prompt.Messages().back().title, "No Cases involve Region R2");
}

}  // namespace

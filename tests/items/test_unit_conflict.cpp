/*
 * Exercises two dialogs that bring technology units into line with the unit of a commodity, on a
 * small database where TECH1 works in PJ and ELC is measured in TWh. BeforeShow fills the controls
 * and picks proposals, the test changes some of them, and cmdOK_Click checks the factor and
 * finishes. frmCOMMtoTECHUnit hands its choices back through accessors, while frmUnitConflict also
 * writes the technology's unit rows. Handlers are called directly, without a modal loop, so a
 * message the test expects needs its answer queued beforehand.
 */
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

#include <string>
#include <vector>

#include "items/forms/frm_comm_to_tech_unit.h"
#include "items/forms/frm_unit_conflict.h"
#include "items/unit_conflict.h"
#include "core/settings.h"
#include "support/qt_application.h"
#include "ui_frmCOMMtoTECHUnit.h"
#include "ui_frmUnitConflict.h"
#include "units_test.h"

namespace {

using unitstest::Rows;

class UnitConflict : public unitstest::UnitsTest {
 protected:
  void SetUp() override {
    UnitsTest::SetUp();
    // TECH1 gets an activity unit but no TCAP row; the tests that expect an empty current
    // capacity, or a row being added, rely on that.
    model.Item("REGION1", "T", "TECH1", 1, "A technology")
        .Unit("REGION1", "TECH1", "TACT", "PJ")
        .Item("REGION1", "E", "ELC", 2, "Electricity")
        .Unit("REGION1", "ELC", "COMM", "TWh");
    Open();
  }
  // Sorted by component, so TACT comes before TCAP in the expected rows.
  Rows TechUnits() {
    return Query("SELECT UnitComponent, UnitID FROM tblITEMSUNITS WHERE Item = 'TECH1' ORDER BY UnitComponent");
  }
  // The technology and its activity unit come first, then the commodity and its unit, then the
  // region.
  core::UnitConflictRequest Request() { return {"TECH1", "PJ", "ELC", "TWh", "REGION1"}; }
};

TEST_F(UnitConflict, TheCapacityUnitProposedForACommodityUnitChange) {
  // Gives the capacity group a second description containing "Petajoules", next to "Petajoules per
  // year", so that the choice between two matches can be seen.
  Db().Execute("INSERT INTO tblUNITS (UnitID, UnitDesc) VALUES ('PJd', 'Petajoules per day')");
  Db().Execute("INSERT INTO tblUNITGROUPS (UnitComponent, UnitID) VALUES ('TCAP', 'PJd')");
  struct Case {
    std::string unit, proposed;
  };
  // The match is made on descriptions, not abbreviations: PJ stands for "Petajoules", which is
  // part of two capacity descriptions, and the one further down the list wins.
  const std::vector<Case> cases = {
      {"PJ", "Petajoules per year"},     // two contain "Petajoules": the later
      {"kt", "Gigawatts"},               // none: the first
      {"nosuch", "Petajoules per year"},  // no description: the last
  };
  // A new dialog for each case, so no selection is carried over from the case before.
  for (const Case& c : cases) {
    frmCOMMtoTECHUnit dialog(prompt, Db(), settings.Family.CapacityParameterCaption);
    dialog.BeforeShow("ELC", c.unit);
    EXPECT_EQ(dialog.Controls().cboTechCapUnits->currentText().toStdString(), c.proposed) << c.unit;
  }
  frmCOMMtoTECHUnit dialog(prompt, Db(), settings.Family.CapacityParameterCaption);
  dialog.BeforeShow("ELC", "PJ");
  EXPECT_EQ(dialog.windowTitle(), "Technology Units ");
  EXPECT_EQ(dialog.Controls().fraNewUnits->title(), "Technology Units");
  EXPECT_EQ(dialog.Controls().txtNewTACTUnit->text(), "Petajoules");
  EXPECT_EQ(dialog.Controls().lblMessage->text().toStdString(),
            "ZORVEL will change the Technology Activity Units for all relevant technologies to match the units of ELC "
            "(Petajoules), and will change the Technology Capacity Units and Capacity-to-Activity Conversion Factors "
            "to the values that you specify below. ");
  dialog.Controls().txtCapUnitValue->setText("31.536");
  dialog.cmdOK_Click();
  EXPECT_FALSE(dialog.Cancel());
  // The box shows "Petajoules per year", but the accessor returns the abbreviation.
  EXPECT_EQ(dialog.TCAPUnit(), "PJa");
  EXPECT_DOUBLE_EQ(dialog.CapUnitValue(), 31.536);
}

TEST_F(UnitConflict, AFactorThatIsNoNumberIsRefusedExceptOnTheWayToCancel) {
  frmCOMMtoTECHUnit dialog(prompt, Db(), settings.Family.CapacityParameterCaption);
  dialog.BeforeShow("ELC", "PJ");
  dialog.Controls().txtCapUnitValue->clear();
  prompt.Press(ui::Answer::OK);
  dialog.cmdOK_Click();
  // A refused OK leaves Cancel() true, so a caller that reads it will not take the values for
  // accepted.
  EXPECT_TRUE(dialog.Cancel());
  EXPECT_EQ(prompt.Texts(), (std::vector<std::string>{"Capacity-to-Activity Conversion Factor is not a valid number!"}));
  EXPECT_EQ(prompt.BeepCount(), 1);

  dialog.show();
  // Qt gives a widget keyboard focus only in an active window, so the focus steps below would
  // prove nothing before this.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  // Starts like a number but is not one as a whole, so a check that stopped at "1.5" would let it
  // pass.
  dialog.Controls().txtCapUnitValue->setText("1.5x");
  dialog.Controls().txtCapUnitValue->setFocus();
  prompt.Press(ui::Answer::OK);
  // Leaving the factor field sets off the check: a second message appears and the focus goes back
  // to the field.
  dialog.Controls().cboTechCapUnits->setFocus();
  EXPECT_EQ(prompt.Texts().size(), 2u);
  EXPECT_TRUE(dialog.Controls().txtCapUnitValue->hasFocus());
  // Moving to Cancel skips the check. No answer is queued and the message count stays at 2, so a
  // bad factor cannot trap the user in the dialog.
  dialog.Controls().cmdCancel->setFocus();
  dialog.Controls().cmdCancel->click();
  EXPECT_EQ(prompt.Texts().size(), 2u);
  EXPECT_TRUE(dialog.Cancel());
  EXPECT_FALSE(dialog.isVisible());
}

TEST_F(UnitConflict, TheConflictDialogProposesTheMatchingUnitsAndTheCurrentFactor) {
  Db().Execute("INSERT INTO tblUNITS (UnitID, UnitDesc) VALUES ('TWa', 'Terawatt-hours per year')");
  Db().Execute("INSERT INTO tblUNITGROUPS (UnitComponent, UnitID) VALUES ('TCAP', 'TWa')");
  Db().Execute("INSERT INTO tblITEMSUNITS (Region, Item, UnitComponent, UnitID) VALUES ('REGION1', 'TECH1', 'TCAP', 'GW')");
  // The same parameter is 1 in AHEAD and 31.536 in the default scenario, so the factor shown tells
  // which scenario was read.
  model.Scenario("AHEAD")
      .TimeIndependent({.parameter = "PRC_CAPACT", .items = {"TECH1"}, .scenario = "AHEAD"}, 1)
      .TimeIndependent({.parameter = "PRC_CAPACT", .items = {"TECH1"}}, 31.536);
  // SetUp has already opened the database, so it is opened again now that the scenario and its two
  // rows have been added to the model.
  Open();
  frmUnitConflict dialog(prompt, Db(), selection, settings.Family);
  dialog.BeforeShow(Request());
  Ui::frmUnitConflict& controls = dialog.Controls();
  EXPECT_EQ(controls.lblMessage->text().toStdString(),
            "The current Technology Activity Units for Technology TECH1 in region REGION1 (Petajoules) should be "
            "changed to match the units for ELC (Terawatt-hours), and the Technology Capacity Units and "
            "Capacity-to-Activity Conversion Factor adjusted appropriately. ");
  EXPECT_EQ(controls.fraNewUnits->title(), "Technology Units for TECH1 in region REGION1");
  EXPECT_EQ(controls.txtCurrentActivity->text(), "Petajoules");
  EXPECT_EQ(controls.txtCurrentCapacity->text(), "Gigawatts");
  EXPECT_EQ(controls.cboTechActUnits->currentText(), "Terawatt-hours");
  EXPECT_EQ(controls.cboTechCapUnits->currentText(), "Terawatt-hours per year");  // contains the matched unit
  EXPECT_EQ(controls.txtCurrentCapUnit->text(), "31.536");                         // BASE's row, the edited scenario
  EXPECT_EQ(dialog.m_sIniCapUnitValue(), "31.536");
  controls.txtCapUnitValue->setText("8.76");
  dialog.cmdOK_Click();
  EXPECT_FALSE(dialog.Cancel());
  // Kept as the text that was typed, unlike the number that the other dialog returns.
  EXPECT_EQ(dialog.m_sCapUnitValue(), "8.76");
  // Both rows change: activity from PJ to TWh, capacity from GW to TWa.
  EXPECT_EQ(TechUnits(), (Rows{{"TACT", "TWh"}, {"TCAP", "TWa"}}));

  selection.SetEditScenarioName("AHEAD");
  frmUnitConflict again(prompt, Db(), selection, settings.Family);
  again.BeforeShow(Request());
  // The dialog follows the selection's edited scenario: with AHEAD chosen the starting factor is
  // 1, not 31.536.
  EXPECT_EQ(again.m_sIniCapUnitValue(), "1");
}

TEST_F(UnitConflict, OKWritesOnlyTheUnitsThatChanged) {
  // No TCAP row yet: the capacity unit chosen is added.
  frmUnitConflict dialog(prompt, Db(), selection, settings.Family);
  dialog.BeforeShow(Request());
  EXPECT_EQ(dialog.Controls().txtCurrentCapacity->text(), "");
  EXPECT_EQ(dialog.m_sIniCapUnitValue(), "");
  dialog.Controls().cboTechCapUnits->setCurrentText("Gigawatts");
  dialog.Controls().txtCapUnitValue->setText("2");
  dialog.cmdOK_Click();
  EXPECT_EQ(TechUnits(), (Rows{{"TACT", "TWh"}, {"TCAP", "GW"}}));

  // Unchanged selections write nothing.
  Db().Execute("CREATE TEMP TRIGGER noWrites BEFORE UPDATE ON tblITEMSUNITS BEGIN SELECT RAISE(ABORT, 'x'); END");
  // The trigger aborts an UPDATE of the unit rows, so OK can succeed only if it compares the
  // choices with the stored units first. The request now names TWh on both sides.
  frmUnitConflict unchanged(prompt, Db(), selection, settings.Family);
  unchanged.BeforeShow({"TECH1", "TWh", "ELC", "TWh", "REGION1"});
  unchanged.Controls().txtCapUnitValue->setText("2");
  unchanged.cmdOK_Click();
  EXPECT_FALSE(unchanged.Cancel());
  EXPECT_EQ(TechUnits(), (Rows{{"TACT", "TWh"}, {"TCAP", "GW"}}));
}

TEST_F(UnitConflict, AMatchedUnitOutsideTheActivityGroupSelectsNoActivityUnit) {
  Db().Execute("INSERT INTO tblUNITS (UnitID, UnitDesc) VALUES ('Ton''s', 'Ton''s')");
  Db().Execute("INSERT INTO tblUNITGROUPS (UnitComponent, UnitID) VALUES ('COMM', 'Ton''s')");
  frmUnitConflict dialog(prompt, Db(), selection, settings.Family);
  // Ton's was put in the commodity group only, so the activity list has no entry to select.
  dialog.BeforeShow({"TECH1", "PJ", "ELC", "Ton's", "REGION1"});
  EXPECT_EQ(dialog.Controls().cboTechActUnits->currentIndex(), -1);
  dialog.Controls().txtCapUnitValue->setText("1");
  dialog.cmdOK_Click();
  // With no activity unit selected, OK keeps the stored PJ and adds no capacity row.
  EXPECT_EQ(TechUnits(), (Rows{{"TACT", "PJ"}}));
  // The apostrophe would end the string early in a lookup that pasted the description into its
  // SQL.
  EXPECT_EQ(items::UnitIDOfDescription(Db(), "Ton's"), "Ton's");
}

}  // namespace

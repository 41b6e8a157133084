/*
 * Tests the scenario dialog without showing it modally: BeforeShow loads mode, name and
 * description into the controls, the tests type or click, and m_bCancelled and m_sNewScenario tell
 * the outcome. OK itself writes to the database, so the last test reads the new row back from
 * there.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "core/open_model.h"
#include "scenarios/forms/frm_scenario.h"
#include "support/qt_application.h"
#include "support/temp_settings.h"
#include "ui_frmScenario.h"

namespace {

class FrmScenario : public coretest::HandedModelTest {
 protected:
  void SetUp() override {
    HandedModelTest::SetUp();
    model.Scenario("S1", "First");
    OpenModel();
  }

  testsupport::TempSettings settings;  // the dialog keeps its position there
};

TEST_F(FrmScenario, ShowsTheModeAndLetsOkFollowTheBoxes) {
  frmScenario dialog{prompt};
  Ui::frmScenario& ui = dialog.Controls();
  // Edit starts from the stored scenario, so OK is off until a box differs; changing the comment
  // is enough.
  dialog.BeforeShow(TheModel(), scenarios::ScenarioDialogMode::Edit, "S1", "");
  EXPECT_EQ(dialog.windowTitle(), "Edit Scenario");
  EXPECT_EQ(ui.lblTitle->text(), "Edit name, description or comment for scenario\nS1: First");
  EXPECT_EQ(ui.txtName->maxLength(), TheModel().ScenarioNameWidth);
  EXPECT_FALSE(ui.cmdOK->isEnabled());
  EXPECT_FALSE(ui.cmdOK->isDefault() || ui.cmdOK->autoDefault());

  ui.txtComment->setPlainText("Changed");
  EXPECT_TRUE(ui.cmdOK->isEnabled());
  // Typed behind the existing "S1": x arrives as X and the quote is dropped, which gives "S1X".
  QTest::keyClicks(ui.txtName, "x'");  // upper case; no quote
  EXPECT_EQ(ui.txtName->text(), "S1X");

  QTest::keyClick(&dialog, Qt::Key_Escape);
  EXPECT_TRUE(dialog.m_bCancelled());

  // The same dialog is loaded again after a cancel. BASE may be edited, but its name box is
  // locked.
  dialog.BeforeShow(TheModel(), scenarios::ScenarioDialogMode::Edit, "BASE", "");
  EXPECT_FALSE(ui.txtName->isEnabled());
}

TEST_F(FrmScenario, OkWritesAndCloses) {
  frmScenario dialog{prompt};
  Ui::frmScenario& ui = dialog.Controls();
  dialog.BeforeShow(TheModel(), scenarios::ScenarioDialogMode::New, "S9", "Ninth");
  // In New mode the name and description passed in already make a scenario that can be saved, so
  // OK is on without any typing.
  ASSERT_TRUE(ui.cmdOK->isEnabled());
  ui.cmdOK->click();
  EXPECT_FALSE(dialog.m_bCancelled());
  EXPECT_EQ(dialog.m_sNewScenario(), "S9");
  EXPECT_EQ(Scalar("SELECT Description FROM tblScenarios WHERE ScenarioName = 'S9'").ToText(), "Ninth");
}

}  // namespace

// The data page's item lists and the database under them: File, "Increase Scenario and Case Name
// Length..." on the demonstration model while the data page is open in Edit Data, and opening the
// same database again after the data page was shown. Closing the database must end the lists'
// queries, or the file stays held and cannot be opened again.

#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <QRadioButton>

#include "newdb/forms/frm_increase_scenario_and_case_name_length.h"
#include "selector_testing.h"
#include "session/file_menu.h"
#include "ui_frmIncreaseScenarioAndCaseNameLength.h"

namespace {

class NameWideningFromDataPage : public selectortest::DataPageTest {
 protected:
  NameWideningFromDataPage() : DataPageTest({.templateFile = "DemoModel.mdb", .years = {}}) {}

  void ShowEditData() {
    Open();
    SelectScenariosAndCases();
    Home().UpdateMenus();
    Control<QPushButton>("cmdHomeDataEdit")->click();
    ASSERT_EQ(Page().DataMode(), 1);
  }
};

TEST_F(NameWideningFromDataPage, FileItemFiveIsDisabledThereAndItsCommandWidensUnderTheOpenLists) {
  ShowEditData();
  EXPECT_FALSE(Home().MenuEntry("mnuFileItem(5)")->isEnabled());
  ASSERT_LT(TheModel().ScenarioNameWidth, 16);

  shelltest::WhenModalShows<frmIncreaseScenarioAndCaseNameLength>([](frmIncreaseScenarioAndCaseNameLength& dialog) {
    dialog.Controls().opt16->click();
    dialog.Controls().cmdOK->click();
  });
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK);  // the confirmation, the new width
  session::mnuFileItem_Click(Home().Session(), 5);

  EXPECT_EQ(prompt.Messages().at(1).title, "Confirm Increase in MaxLen for Scenario and Case Names");
  ASSERT_TRUE(Home().DatabaseIsOpen());
  EXPECT_EQ(TheModel().ScenarioNameWidth, 16);
  EXPECT_EQ(Db().FieldSize("tblScenarios", "ScenarioName"), 16);
  EXPECT_EQ(Db().FieldSize("tblCases", "CaseName"), 16);
}

TEST_F(NameWideningFromDataPage, TheDatabaseOpensAgainThroughFileOpenAfterTheDataPageWasShown) {
  ShowEditData();
  Home().MenuEntry("mnuNavigateHome")->trigger();
  ASSERT_EQ(Page().DataMode(), -1);

  prompt.Text(model.Path());
  Home().MenuEntry("mnuFileItem(1)")->trigger();

  ASSERT_TRUE(Home().DatabaseIsOpen());
  EXPECT_EQ(TheModel().ModelDatabasePath, model.Path());
}

}  // namespace

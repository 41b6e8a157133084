/*
 * Tests the dialog that lists the scenarios of a case, and the row function that gives their names
 * and icons. The list is filled by the constructor, so the dialog is read without being shown. One
 * test uses a copy of the demo model, the other a small model built in the fixture.
 */
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>


#include "core/open_model.h"
#include "scenarios/forms/frm_scenario_details.h"
#include "scenarios/scenario_details.h"
#include "support/handed_model.h"
#include "support/model_fixture.h"
#include "support/qt_application.h"
#include "support/temp_settings.h"
#include "ui_frmScenarioDetails.h"
#include "widgets/list_views.h"

namespace {

using Strings = std::vector<std::string>;

class FrmScenarioDetails : public coretest::HandedModelTest {
 protected:
  // The rows' names and icons, in list order.
  static std::vector<std::pair<std::string, int>> Rows(frmScenarioDetails& dialog) {
    std::vector<std::pair<std::string, int>> rows;
    QTreeWidget* list = dialog.Controls().lvScenarios;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
      rows.emplace_back(list->topLevelItem(i)->text(0).toStdString(), ListUtils::ItemIcon(list->topLevelItem(i)));
    return rows;
  }
  testsupport::TempSettings settings;  // the dialog keeps its position there
};

TEST_F(FrmScenarioDetails, TheDemoRunListsItsScenariosInRunOrder) {
  // A second model beside the fixture's own, which this test leaves unopened; everything here is
  // read through demo.Db().
  testsupport::HandedModel demo(testsupport::DemoCopy{});
  frmScenarioDetails dialog(demo.Db(), "POLICY_RUN");
  EXPECT_EQ(dialog.windowTitle(), "Scenario Details for Case POLICY_RUN");
  EXPECT_EQ(Rows(dialog), (std::vector<std::pair<std::string, int>>{{"BASE", 15}, {"POLICY", 16}}));
  EXPECT_EQ(dialog.Controls().lvScenarios->topLevelItem(0)->text(2).size(), 16);  // yyyy/mm/dd hh:nn

  // Emits the header's signal directly in place of a mouse click. The rows already stood in
  // ascending name order, so the reversal shows that this click sorts descending.
  dialog.Controls().lvScenarios->header()->sectionClicked(0);
  EXPECT_EQ(Rows(dialog), (std::vector<std::pair<std::string, int>>{{"POLICY", 16}, {"BASE", 15}}));

  const QSize designed = dialog.size();
  // Half the designed size is below the dialog's minimum, so the resize has to end at the designed
  // size again.
  dialog.resize(designed.width() / 2, designed.height() / 2);
  EXPECT_EQ(dialog.size(), designed);
}

TEST_F(FrmScenarioDetails, AnUnknownCaseIsEmptyAndLowerCaseBaseIsAnyScenario) {
  model.Scenario("S1").Case("RUN1", 0, {"BASE", "S1"});
  OpenModel();
  // Renamed in the database after opening, to get a spelling that differs from BASE in case only.
  Exec({"UPDATE tblScenarios SET ScenarioName = 'base' WHERE ScenarioName = 'BASE'"});
  frmScenarioDetails unknown(Db(), "NOSUCH");
  EXPECT_EQ(unknown.windowTitle(), "Scenario Details for Case NOSUCH");
  // A case that does not exist gives an empty list and still a normal title, not an error.
  EXPECT_EQ(unknown.Controls().lvScenarios->topLevelItemCount(), 0);
  const std::vector<scenarios::ScenarioDetailsRow> rows = scenarios::ScenarioDetailsRows(Db(), "RUN1");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].name, "base");
  // Icon 15 belongs to the exact spelling "BASE"; "base" gets 16 like any other scenario. This
  // differs from the command states, where "base" counts as BASE.
  EXPECT_EQ(rows[0].icon, 16);
}

}  // namespace

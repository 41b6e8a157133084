#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTreeWidget>

#include <string>

#include "copy/forms/frm_copy_move_across_scenarios.h"
#include "database/current_model.h"
#include "items/across_scenarios_setup.h"
#include "items/forms/item_popup_commands.h"
#include "items/item_commands_test.h"
#include "support/missing_items.h"
#include "support/modal_dialog.h"
#include "support/table_digests.h"
#include "ui_frmCopyMoveAcrossScenarios.h"
#include "widgets/list_views.h"

namespace {

// The item popup's copy and move across scenarios in a main window on the demonstration model,
// through the dialog and the routines the main window installs; POLICY is the editable scenario.
class AcrossScenariosCommand : public itemstest::ItemCommandsTest {
 protected:
  AcrossScenariosCommand() : ItemCommandsTest({.templateFile = "DemoModel.mdb", .years = {}}) {}
  void SetUp() override {
    ItemCommandsTest::SetUp();
    OpenWithItemDialogs();
    prompt.Clear();  // the database's status, told at its first opening
  }
  // Selects the keys of the tab, the first alone and then the others beside it, as a user does.
  CSelector& Select(const std::string& component, const std::vector<std::string>& keys) {
    CSelector& selector = ShowItem(component, keys.front());
    for (const std::string& key : keys)
      if (QTreeWidgetItem* row = ListUtils::FindItemByKey(selector.mlvItems, key)) row->setSelected(true);
    selector.UpdateLVSelection(false);
    core::State().EditScenarioName = "POLICY";
    return selector;
  }
  // Runs the popup's entry, pressing OK in the dialog; gives the dialog's destination text.
  std::string RunWithOK(std::int32_t mode) {
    std::string destination;
    testsupport::WhenModalShows<frmCopyMoveAcrossScenarios>([&](frmCopyMoveAcrossScenarios& form) {
      destination = form.Controls().cboDestinationScenario->currentText().toStdString();
      form.Controls().cmdOK->click();
    });
    items::mnuPopupCopyOrMoveItemsToScenario_Click(mode);
    return destination;
  }
  long long Rows(const std::string& sql) { return Count(sql); }
  std::string PolicyStamp() {
    return database::ModelDatabase().Scalar("SELECT ModifyDate FROM tblScenarios WHERE ScenarioName = 'POLICY'").ToText();
  }
};

TEST_F(AcrossScenariosCommand, CopiesTwoCommoditiesIntoTheEditableScenario) {
  Select("E", {"IND!REGION1", "RSD!REGION1"});
  const long long baseRows = Rows(
      "SELECT count(*) FROM tblTDATA d JOIN tblPARAMDATA p ON d.Parameter = p.Parameter WHERE p.Cluster2 = 11 AND "
      "d.ScenarioName = 'BASE' AND d.Region = 'REGION1' AND d.Item2 IN ('IND', 'RSD')");
  ASSERT_GT(baseRows, 0);
  database::ModelDatabase().Execute("UPDATE tblScenarios SET ModifyDate = '2001-01-01 00:00:00'");
  const int reloadsBefore = reloads;
  EXPECT_EQ(RunWithOK(0).substr(0, 7), "POLICY ");
  EXPECT_EQ(Rows("SELECT count(*) FROM tblSETS WHERE ScenarioName = 'POLICY' AND Item IN ('IND', 'RSD')"), 2);
  EXPECT_EQ(Rows("SELECT count(*) FROM tblTDATA WHERE ScenarioName = 'POLICY' AND Item2 IN ('IND', 'RSD')"), baseRows);
  EXPECT_EQ(Rows("SELECT count(*) FROM tblSETS WHERE ScenarioName = 'BASE' AND Region = 'REGION1' AND Item IN ('IND', 'RSD')"), 2);
  EXPECT_NE(PolicyStamp(), "2001-01-01 00:00:00");
  EXPECT_EQ(database::ModelDatabase().Scalar("SELECT ModifyDate FROM tblScenarios WHERE ScenarioName = 'BASE'").ToText(),
            "2001-01-01 00:00:00");
  EXPECT_GT(reloads, reloadsBefore);
  EXPECT_TRUE(prompt.Texts().empty());
}

// A move takes every row of the process: its flows, trade links and attribute row as well.
TEST_F(AcrossScenariosCommand, AMovedTradeProcessLeavesNoRowInTheOrigin) {
  Select("T", {"TRDELC!REGION1", "TRDELC!REGION2"});
  core::State().DataMode = selector::kEditData;
  const auto naming = [this](const std::string& scenario) {
    long long count = 0;
    for (const char* table : {"tblTDATA", "tblTIDDATA"})
      count += Rows(std::string("SELECT count(*) FROM ") + table + " WHERE ScenarioName = '" + scenario +
                    "' AND 'TRDELC' IN (Item1, Item2, Item3, Item4, Item5, Item6)");
    return count;
  };
  const long long rows = naming("BASE");
  ASSERT_GT(Rows("SELECT count(*) FROM tblTIDDATA WHERE ScenarioName = 'BASE' AND Item1 = 'TRDELC' AND "
                 "Parameter = 'TOP_IRE'"),
            0);
  testsupport::WhenModalShows<frmCopyMoveAcrossScenarios>(
      [](frmCopyMoveAcrossScenarios& form) { form.Controls().cmdOK->click(); });
  items::CopyOrMoveItemsAcrossScenarios(*Page().Current(), items::kMoveItemsAcrossScenarios);
  EXPECT_EQ(naming("BASE"), 0);
  EXPECT_EQ(naming("POLICY"), rows);
  EXPECT_EQ(Rows("SELECT count(*) FROM tblSETS WHERE ScenarioName = 'BASE' AND Item = 'TRDELC'"), 0);
  EXPECT_EQ(Rows("SELECT count(*) FROM tblTradeProcessAttributes WHERE TradeProcessItem = 'TRDELC' AND "
                 "ScenarioName = 'BASE'"),
            0);
  EXPECT_EQ(Rows("SELECT count(*) FROM tblTradeProcessAttributes WHERE TradeProcessItem = 'TRDELC' AND "
                 "ScenarioName = 'POLICY' AND TypeOfTrade = 'BI_TRADE'"),
            1);
  EXPECT_EQ(testsupport::RowsNamingMissingItems(database::ModelDatabase()), std::vector<std::string>{});
  EXPECT_TRUE(prompt.Texts().empty());
}

TEST_F(AcrossScenariosCommand, AMoveWhoseCopyFailsDeletesNothing) {
  Select("T", {"IMPGAS!REGION1"});
  core::State().DataMode = selector::kEditData;
  const std::string stamp = PolicyStamp();
  const testsupport::TableDigests before = testsupport::DigestTables(database::ModelDatabase());
  database::ModelDatabase().Execute(
      "CREATE TEMP TRIGGER refuse BEFORE INSERT ON tblTDATA BEGIN SELECT RAISE(ABORT, 'refused'); END");
  prompt.Press(ui::Answer::OK);
  // The move's entry is offered only in the other family; the command itself serves both.
  testsupport::WhenModalShows<frmCopyMoveAcrossScenarios>(
      [](frmCopyMoveAcrossScenarios& form) { form.Controls().cmdOK->click(); });
  items::CopyOrMoveItemsAcrossScenarios(*Page().Current(), items::kMoveItemsAcrossScenarios);
  database::ModelDatabase().Execute("DROP TRIGGER refuse");
  EXPECT_EQ(prompt.Texts(),
            std::vector<std::string>{"Unexpected error in CSelector::UpdateOrAddNewTblTIDorTDataQuick: 3317 - refused"});
  EXPECT_EQ(testsupport::DigestTables(database::ModelDatabase()), before);
  EXPECT_EQ(PolicyStamp(), stamp);
}

}  // namespace

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "copy/forms/frm_copy_move_across_scenarios.h"
#include "items/across_scenarios_setup.h"
#include "items/forms/item_handlers.h"
#include "items/forms/item_popup_commands.h"
#include "items/forms/item_popup_entry_points.h"
#include "items/item_rows.h"
#include "items/item_commands_test.h"
#include "items/window_subject.h"
#include "support/missing_items.h"
#include "support/modal_dialog.h"
#include "support/query_rows.h"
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
    Selection().SetEditScenarioName("POLICY");
    return selector;
  }
  // Runs the popup's entry, pressing OK in the dialog; gives the dialog's destination text.
  std::string RunWithOK(std::int32_t mode) {
    std::string destination;
    testsupport::WhenModalShows<frmCopyMoveAcrossScenarios>([&](frmCopyMoveAcrossScenarios& form) {
      destination = form.Controls().cboDestinationScenario->currentText().toStdString();
      form.Controls().cmdOK->click();
    });
    items::mnuPopupCopyOrMoveItemsToScenario_Click(itemstest::WindowSubject(), mode);
    return destination;
  }
  long long Rows(const std::string& sql) { return Count(sql); }
  std::string PolicyStamp() {
    return Db().Scalar("SELECT ModifyDate FROM tblScenarios WHERE ScenarioName = 'POLICY'").ToText();
  }
};

TEST_F(AcrossScenariosCommand, CopiesTwoCommoditiesIntoTheEditableScenario) {
  Select("E", {"IND!REGION1", "RSD!REGION1"});
  const long long baseRows = Rows(
      "SELECT count(*) FROM tblTDATA d JOIN tblPARAMDATA p ON d.Parameter = p.Parameter WHERE p.Cluster2 = 11 AND "
      "d.ScenarioName = 'BASE' AND d.Region = 'REGION1' AND d.Item2 IN ('IND', 'RSD')");
  ASSERT_GT(baseRows, 0);
  Db().Execute("UPDATE tblScenarios SET ModifyDate = '2001-01-01 00:00:00'");
  const int reloadsBefore = reloads;
  EXPECT_EQ(RunWithOK(0).substr(0, 7), "POLICY ");
  EXPECT_EQ(Rows("SELECT count(*) FROM tblSETS WHERE ScenarioName = 'POLICY' AND Item IN ('IND', 'RSD')"), 2);
  EXPECT_EQ(Rows("SELECT count(*) FROM tblTDATA WHERE ScenarioName = 'POLICY' AND Item2 IN ('IND', 'RSD')"), baseRows);
  EXPECT_EQ(Rows("SELECT count(*) FROM tblSETS WHERE ScenarioName = 'BASE' AND Region = 'REGION1' AND Item IN ('IND', 'RSD')"), 2);
  EXPECT_NE(PolicyStamp(), "2001-01-01 00:00:00");
  EXPECT_EQ(Db().Scalar("SELECT ModifyDate FROM tblScenarios WHERE ScenarioName = 'BASE'").ToText(),
            "2001-01-01 00:00:00");
  EXPECT_GT(reloads, reloadsBefore);
  EXPECT_TRUE(prompt.Texts().empty());
}

// A move takes every row of the process: its flows, trade links and attribute row as well.
TEST_F(AcrossScenariosCommand, AMovedTradeProcessLeavesNoRowInTheOrigin) {
  Select("T", {"TRDELC!REGION1", "TRDELC!REGION2"});
  Page().SetDataMode(selector::kEditData);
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
  items::CopyOrMoveItemsAcrossScenarios(itemstest::WindowSubject(), *Page().Current(),
                                        items::kMoveItemsAcrossScenarios);
  EXPECT_EQ(naming("BASE"), 0);
  EXPECT_EQ(naming("POLICY"), rows);
  EXPECT_EQ(Rows("SELECT count(*) FROM tblSETS WHERE ScenarioName = 'BASE' AND Item = 'TRDELC'"), 0);
  EXPECT_EQ(Rows("SELECT count(*) FROM tblTradeProcessAttributes WHERE TradeProcessItem = 'TRDELC' AND "
                 "ScenarioName = 'BASE'"),
            0);
  EXPECT_EQ(Rows("SELECT count(*) FROM tblTradeProcessAttributes WHERE TradeProcessItem = 'TRDELC' AND "
                 "ScenarioName = 'POLICY' AND TypeOfTrade = 'BI_TRADE'"),
            1);
  EXPECT_EQ(testsupport::RowsNamingMissingItems(Db()), std::vector<std::string>{});
  EXPECT_TRUE(prompt.Texts().empty());
}

// A move takes every row that names the commodity at an index position tied to its region, the
// import side of REGION1's trade link (Item6 of a row of REGION1) as well as its own rows, on both
// roads: the move routines that the main window installs, on the commodity tab (whose popup offers
// no move), and the item dialog's Move through its result handler. Each road is tried on the model
// as it opened.
TEST_F(AcrossScenariosCommand, AMovedCommodityLeavesNoRowNamingItInTheOrigin) {
  CSelector& selector = Select("E", {"ELC!REGION2"});
  const auto naming = [this](const std::string& scenario) {
    std::string positions;
    for (int n = 1; n <= 6; ++n) {
      const std::string i = std::to_string(n);
      positions += std::string(n > 1 ? " OR " : "") + "(d.Item" + i + " = 'ELC' AND (CASE p.Component" + i +
                   "RegionNum WHEN 1 THEN d.Region WHEN 2 THEN d.Region2 END) = 'REGION2')";
    }
    const std::string key = "SELECT d.Parameter || ' ' || d.Region || ' ' || d.Region2 || ' ' || d.Item1 || ' ' || "
                            "d.Item2 || ' ' || d.Item3 || ' ' || d.Item6 FROM ";
    const std::string where = " AS d JOIN tblPARAMDATA AS p ON p.Parameter = d.Parameter WHERE d.ScenarioName = '" +
                              scenario + "' AND (" + positions + ")";
    return testsupport::QueryColumn(Db(),
                                    key + "tblTDATA" + where + " UNION " + key + "tblTIDDATA" + where + " ORDER BY 1");
  };
  const std::vector<std::string> rows = naming("BASE");
  ASSERT_NE(std::find(rows.begin(), rows.end(), "TOP_IRE REGION1 REGION2 TRDELC ELC - ELC"), rows.end());
  const std::int32_t flags =
      Db().Scalar("SELECT GroupFlags FROM tblSETS WHERE ScenarioName = 'BASE' AND Region = 'REGION2' AND Item = 'ELC'")
          .ToInt32();
  struct Road {
    const char* name;
    std::function<void()> move;
  };
  const Road roads[] = {
      {"the routines across scenarios",
       [&] {
         const dao::BoundSql selection = selector.msSQLRegionItemsForSpreadRecordSource;
         items::ItemPopupCommands& routines = Home().Services().ItemPopup();
         routines.QuickCopyItemAcrossScenarios(TheModel(), selector, "BASE", "POLICY", selection, false, true);
         routines.QuickDeleteItemFromScenario(TheModel(), selector, "BASE", selection);
       }},
      {"the item dialog's Move",
       [&] {
         modDatabase::AddTblSetsRow(Db(), "POLICY", "ELC", "REGION2", flags);  // the dialog's declaration
         items::ItemDialogResult r;
         r.m_sOldItem = r.m_sAddedItem = "ELC";
         r.m_sOldScenario = "BASE";
         r.m_sOldRegion = r.m_sAddedRegion = "REGION2";
         r.m_lGroupFlags = r.m_lIniGroupFlags = flags;
         EXPECT_TRUE(items::HandleItem(itemstest::WindowSubject(), selector, r, items::kMoveItem));
       }},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    dao::TransactionGuard trial(Db());  // rolled back
    road.move();
    EXPECT_EQ(naming("BASE"), std::vector<std::string>{});
    const std::vector<std::string> policy = naming("POLICY");
    for (const std::string& row : rows) EXPECT_NE(std::find(policy.begin(), policy.end(), row), policy.end()) << row;
    EXPECT_EQ(Rows("SELECT count(*) FROM tblSETS WHERE ScenarioName = 'BASE' AND Item = 'ELC' AND Region = 'REGION2'"),
              0);
    EXPECT_EQ(testsupport::RowsNamingMissingItems(Db()), std::vector<std::string>{});
    EXPECT_TRUE(prompt.Texts().empty());
  }
}

TEST_F(AcrossScenariosCommand, AMoveWhoseCopyFailsDeletesNothing) {
  Select("T", {"IMPGAS!REGION1"});
  Page().SetDataMode(selector::kEditData);
  const std::string stamp = PolicyStamp();
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  Db().Execute(
      "CREATE TEMP TRIGGER refuse BEFORE INSERT ON tblTDATA BEGIN SELECT RAISE(ABORT, 'refused'); END");
  prompt.Press(ui::Answer::OK);
  // The move's entry is offered only in the other family; the command itself serves both.
  testsupport::WhenModalShows<frmCopyMoveAcrossScenarios>(
      [](frmCopyMoveAcrossScenarios& form) { form.Controls().cmdOK->click(); });
  items::CopyOrMoveItemsAcrossScenarios(itemstest::WindowSubject(), *Page().Current(),
                                        items::kMoveItemsAcrossScenarios);
  Db().Execute("DROP TRIGGER refuse");
  EXPECT_EQ(prompt.Texts(),
            std::vector<std::string>{"Unexpected error in CSelector::UpdateOrAddNewTblTIDorTDataQuick: 3317 - refused"});
  EXPECT_EQ(testsupport::DigestTables(Db()), before);
  EXPECT_EQ(PolicyStamp(), stamp);
}

}  // namespace

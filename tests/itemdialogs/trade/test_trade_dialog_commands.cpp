// The trade-process dialog as the trade tab's commands open it, in a main window on a copy of the
// demonstration model: its controls, and New, Edit and Browse end to end.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest/QTest>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "grid/forms/sheet_grid_view.h"
#include "grid/sheet_grid_model.h"
#include "grid/sheet_grid_numbering.h"
#include "itemdialogs/trade/forms/fra_trade_matrix.h"
#include "itemdialogs/trade/forms/fra_traded_commodities.h"
#include "itemdialogs/trade/forms/frm_add_item_times_trade_process.h"
#include "items/item_commands_test.h"
#include "support/missing_items.h"
#include "support/table_digests.h"
#include "ui_fraTradeMatrix.h"
#include "ui_frmAddItemTIMESTradeProcess.h"

namespace {

// Answers at once with the single commodity GAS of type NRG and ignores its arguments, so that a
// click on cmdAdd can be played through without a user or a second window.
class GasPicker : public trade::TradedCommodityPicker {
 public:
  std::optional<std::vector<trade::TradedCommodity>> Pick(const std::string&, const std::vector<std::string>&,
                                                          const std::string&) override {
    return std::vector<trade::TradedCommodity>{{"GAS", "Natural gas", "NRG"}};
  }
};

class TradeDialogCommands : public itemstest::ItemCommandsTest {
 protected:
  TradeDialogCommands() : ItemCommandsTest({.templateFile = "DemoModel.mdb", .years = {}}) {}
  // The inherited set-up runs first, because OpenWithItemDialogs takes no arguments and works on
  // what the fixture already holds.
  void SetUp() override {
    ItemCommandsTest::SetUp();
    OpenWithItemDialogs();
  }
  // Sends the command to the selector and hands the dialog that opens to act. Each act in these
  // tests ends by closing the dialog, with cmdOK, cmdCancel or close(), and the checks that follow
  // Run count on the dialog being finished.
  static void Run(CSelector& selector, void (*command)(CSelector&),
                  std::function<void(frmAddItemTIMESTradeProcess&)> act) {
    RunItemDialog<frmAddItemTIMESTradeProcess>(selector, command, std::move(act));
  }

  static std::string Text(const QString& text) { return text.toStdString(); }
  // A user's tick of a matrix cell.
  static void UserTicks(frmAddItemTIMESTradeProcess& dialog, int col, int row) {
    // The check state is written through the Qt model of the view, the way an edit in the grid
    // arrives, and not straight into the matrix data. The arguments name the column first, while
    // QAbstractItemModel::index takes the row first.
    grid::SheetGridView& grid = *dialog.TradeMatrixFrame().Controls().vaTradeMatrix;
    grid.model()->setData(grid.model()->index(grid::ModelRow(row), grid::ModelColumn(col)), Qt::Checked,
                          Qt::CheckStateRole);
  }
  // Counts the list keys that begin with the item. rfind with position 0 can match at the front
  // alone, so this is a prefix test: "TRDGAS" would also count the key of an item named TRDGAS2.
  static int Listed(const CSelector& selector, const std::string& item) {
    const std::vector<std::string> keys = ListKeys(selector);
    return static_cast<int>(std::count_if(keys.begin(), keys.end(),
                                          [&](const std::string& key) { return key.rfind(item, 0) == 0; }));
  }
  // The condition goes into the SQL as it stands, so text values in it have to bring their own
  // single quotes.
  long long Rows(const std::string& table, const std::string& condition) {
    return Count("SELECT COUNT(*) FROM " + table + " WHERE " + condition);
  }

  // Held by the fixture, so that it is still there whenever the frame of an open dialog asks it.
  GasPicker picker;
};

// Follows one New from its starting values to the stored rows. The single link joins REGION1 and
// REGION2, which is why the item, its sets and its data are expected twice, while the link's
// TOP_IRE row and the attribute row are expected once.
TEST_F(TradeDialogCommands, NewCreatesATradeProcessInEveryRegionOfItsLinks) {
  CSelector& selector = ShowTab("H");
  // Cleared before the command, so that Stamped() at the end speaks of this save and not of
  // anything done earlier.
  ClearStamp();
  Run(selector, New, [&](frmAddItemTIMESTradeProcess& dialog) {
    Ui::frmAddItemTIMESTradeProcess& ui = dialog.Controls();
    EXPECT_EQ(Text(dialog.windowTitle()), "New Trade Process in scenario BASE");
    EXPECT_FALSE(ui.cboScenario->isEnabled());
    EXPECT_FALSE(ui.fraCopyFrom->isVisible());
    EXPECT_TRUE(ui.optMarketTrade->isChecked());
    EXPECT_EQ(Text(ui.cboMarketRegion->currentText()), "REGION1");
    EXPECT_EQ(Text(ui.cboCommType->currentText()), "NRG");
    EXPECT_TRUE(ui.chkSameNameInAllRegions->isChecked());
    EXPECT_FALSE(ui.cmdOK->isEnabled());

    // keyClicks sends key events, so the box's handling of typed letters takes part: trdgas has to
    // come back as TRDGAS.
    QTest::keyClicks(ui.txtName, "trdgas");
    EXPECT_EQ(Text(ui.txtName->text()), "TRDGAS");
    QTest::keyClicks(ui.txtDescription, "Gas trade");
    // Name and description are all that was added since OK was found disabled, so the dialog's
    // starting values must already meet the other needs of New.
    EXPECT_TRUE(ui.cmdOK->isEnabled());
    ui.optBiTrade->click();
    // Bilateral trade has no market region, so its box goes. isVisibleTo looks at hiding between
    // the box and the dialog and does not depend on the dialog itself being shown.
    EXPECT_FALSE(ui.cboMarketRegion->isVisibleTo(&dialog));

    // The picker has to be in place before cmdAdd is clicked, since it is the click that asks for
    // commodities.
    dialog.TradedCommoditiesFrame().SetPicker(picker);
    ui.SSTab1->setCurrentIndex(trade::kTradedCommoditiesTab);
    dialog.TradedCommoditiesFrame().findChild<QPushButton*>("cmdAdd")->click();
    // The matrix tab must be the current one for the next check to mean anything: on another tab
    // the page around the button is hidden, and isVisibleTo would be false whatever the button's
    // own state.
    ui.SSTab1->setCurrentIndex(trade::kTradeMatrixTab);
    EXPECT_FALSE(dialog.TradeMatrixFrame().Controls().cmdHidePCGRowAndCol->isVisibleTo(&dialog));
    UserTicks(dialog, 4, 3);  // REGION1 -> REGION2
    ui.cmdOK->click();
  });
  EXPECT_EQ(Listed(selector, "TRDGAS"), 1);
  const std::string process = "Item = 'TRDGAS'";
  EXPECT_EQ(Rows("tblITEMS", process), 2);
  EXPECT_EQ(Rows("tblSETS", process + " AND ScenarioName = 'BASE'"), 2);
  EXPECT_EQ(Rows("tblItemsUnits", process), 4);
  const std::string rows = "Item1 = 'TRDGAS' AND ScenarioName = 'BASE' AND Parameter = ";
  EXPECT_EQ(Rows("tblTIDData", rows + "'PRC_ACTUNT' AND Item3 = 'GAS'"), 2);
  EXPECT_EQ(Rows("tblTIDData", rows + "'PRC_CAPACT'"), 2);
  // The exporter is looked for in Region and the importer in Region2, so a link stored the wrong
  // way round would count 0 here.
  EXPECT_EQ(Rows("tblTIDData", rows + "'TOP_IRE' AND Region = 'REGION1' AND Region2 = 'REGION2'"), 1);
  EXPECT_EQ(Rows("tblTradeProcessAttributes", "TradeProcessItem = 'TRDGAS' AND TypeOfTrade = 'BI_TRADE'"), 1);
  EXPECT_TRUE(Stamped());
  EXPECT_EQ(Listed(ShowTab("T"), "TRDGAS"), 2);
}

// Browse, an Edit that fails and an Edit that succeeds run one after the other on TRDELC. The
// first two are measured against the same digest, taken before either of them, so the order of the
// three matters.
TEST_F(TradeDialogCommands, EditRenamesAFailedSaveKeepsTheDialogOpenAndBrowseWritesNothing) {
  CSelector& selector = ShowTab("H");
  const std::vector<std::string> keys = ListKeys(selector);
  const auto trdelc = std::find_if(keys.begin(), keys.end(), [](const std::string& key) { return key.rfind("TRDELC", 0) == 0; });
  // A fatal assertion, because the iterator is dereferenced right after it.
  ASSERT_NE(trdelc, keys.end());
  ASSERT_TRUE(selector.SelectSingleLVItem(*trdelc, true));
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  Run(selector, Browse, [&](frmAddItemTIMESTradeProcess& dialog) {
    Ui::frmAddItemTIMESTradeProcess& ui = dialog.Controls();
    EXPECT_EQ(Text(dialog.windowTitle()), "Browse Trade Process TRDELC in scenario BASE");
    EXPECT_FALSE(ui.cmdCancel->isVisibleTo(&dialog));
    // findChild searches by object name and gives null when there is no match, so the names in
    // this list have to stay in step with the names of the dialog's widgets.
    for (const std::string& name : trade::BrowseDisabledControls())
      EXPECT_FALSE(dialog.findChild<QWidget*>(QString::fromStdString(name))->isEnabled()) << name;
    EXPECT_TRUE(dialog.TradeMatrixFrame().Controls().cboCommodityNameAndDesc->isEnabled());
    ui.cmdOK->click();
  });
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");

  // Makes the save fail part of the way through. RAISE(ABORT) undoes just the statement that fired
  // the trigger, so whatever the save wrote before it can vanish only through a rollback of the
  // whole save, which the digest below checks.
  Db().Execute(
      "CREATE TEMP TRIGGER planted BEFORE UPDATE ON tblTradeProcessAttributes BEGIN SELECT RAISE(ABORT, 'planted'); "
      "END");
  Run(selector, Edit, [&](frmAddItemTIMESTradeProcess& dialog) {
    Ui::frmAddItemTIMESTradeProcess& ui = dialog.Controls();
    ui.txtName->setText("TRDPOWER");
    // The answer is queued before the click, since the message about the failure comes up while
    // the click is still being handled.
    prompt.Press(ui::Answer::OK);
    ui.cmdOK->click();
    EXPECT_TRUE(dialog.isVisible());
    // The flag must stay false after a failed save, or whoever reads it would take the item as
    // changed.
    EXPECT_FALSE(dialog.Model().mblnOKPressed);
    ui.cmdCancel->click();
  });
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");

  // The trigger lives in the temp schema and would make the next save fail as well.
  Db().Execute("DROP TRIGGER temp.planted");
  Run(selector, Edit, [&](frmAddItemTIMESTradeProcess& dialog) {
    dialog.Controls().txtName->setText("TRDPOWER");
    dialog.Controls().cmdOK->click();
  });
  // A rename moves the rows and does not add to them: the new name has the two region rows and the
  // old name has none.
  EXPECT_EQ(Rows("tblITEMS", "Item = 'TRDPOWER'"), 2);
  EXPECT_EQ(Rows("tblITEMS", "Item = 'TRDELC'"), 0);
  EXPECT_EQ(Rows("tblTIDData", "Item1 = 'TRDPOWER' AND Parameter = 'TOP_IRE'"), 2);
  // A table passed over by the rename would still name TRDELC, which is no longer an item, and
  // would turn up in this list.
  EXPECT_EQ(testsupport::RowsNamingMissingItems(Db()), std::vector<std::string>{});
}

// The attribute row worked out when the dialog opens stays, however the dialog is closed.
TEST_F(TradeDialogCommands, AnAttributeRowAddedOnOpeningStaysWhateverCloses) {
  CSelector& selector = ShowTab("H");
  const std::vector<std::string> keys = ListKeys(selector);
  const auto trdelc = std::find_if(keys.begin(), keys.end(), [](const std::string& key) { return key.rfind("TRDELC", 0) == 0; });
  ASSERT_NE(trdelc, keys.end());
  // One way of opening and leaving the dialog: what names the case in a failure trace, command
  // opens the dialog, and close is run on it as the act.
  struct Way {
    const char* what;
    void (*command)(CSelector&);
    std::function<void(frmAddItemTIMESTradeProcess&)> close;
  } ways[] = {
      {"Edit, then Cancel", Edit, [](frmAddItemTIMESTradeProcess& dialog) { dialog.Controls().cmdCancel->click(); }},
      {"Browse, then the close box", Browse, [](frmAddItemTIMESTradeProcess& dialog) { dialog.close(); }},
      {"Browse, then OK", Browse, [](frmAddItemTIMESTradeProcess& dialog) { dialog.Controls().cmdOK->click(); }},
  };
  const std::string attributes = "TradeProcessItem = 'TRDELC' AND ScenarioName = 'BASE'";
  for (const Way& way : ways) {
    SCOPED_TRACE(way.what);
    // Deleted afresh in each pass, so that the row counted at the end was added by this opening
    // and not left over from the pass before.
    Db().Execute("DELETE FROM tblTradeProcessAttributes WHERE " + attributes);
    ASSERT_TRUE(selector.SelectSingleLVItem(*trdelc, true));
    Run(selector, way.command, way.close);
    EXPECT_EQ(Rows("tblTradeProcessAttributes", attributes + " AND TypeOfTrade = 'BI_TRADE'"), 1);
  }
}

TEST_F(TradeDialogCommands, TheControlsKeepTheirRules) {
  CSelector& selector = ShowTab("H");
  Run(selector, New, [&](frmAddItemTIMESTradeProcess& dialog) {
    Ui::frmAddItemTIMESTradeProcess& ui = dialog.Controls();
    // Two characters stay free for the "-G" that is appended to form the name of the process's
    // commodity group. With a width of 16 a name can have 14.
    EXPECT_EQ(ui.txtName->maxLength(), TheModel().ItemNameWidth - 2);
    prompt.Press(ui::Answer::OK);
    QTest::keyClicks(ui.txtName, "1");
    EXPECT_EQ(prompt.Messages().back().text, "Name for an Item must begin with an alphabetic character.");
    EXPECT_EQ(Text(ui.txtName->text()), "");

    // The IRE entry stays ticked.
    QTreeWidgetItem* ire = nullptr;
    // The entry is found by its key and not by its position. The number in front of the key is the
    // IRE flag that is tested in GroupFlags below.
    for (int i = 0; i < ui.lvSets->topLevelItemCount(); ++i)
      if (ListUtils::ItemKey(ui.lvSets->topLevelItem(i)) == "262144GF") ire = ui.lvSets->topLevelItem(i);
    ASSERT_NE(ire, nullptr);
    prompt.Press(ui::Answer::OK);
    // Emitting the signal by hand runs the connected slots without Qt changing a check state, so
    // the rule is tested through the dialog's own handler.
    emit ui.lvSets->itemClicked(ire, 0);
    EXPECT_EQ(prompt.Messages().back().text, "On the TradeProcess tab, the IRE checkbox must remain checked.");
    EXPECT_TRUE(dialog.Model().sets.GroupFlags() & 262144);

    // A value box left for Cancel says nothing.
    ui.cmdChangeUnits->click();
    ui.txtCapUnitValue->setFocus();
    ui.txtCapUnitValue->clear();
    // Counted after the box has been emptied and before the focus leaves it, so that a complaint
    // caused by the move to Cancel would show as one more message.
    const size_t shown = prompt.Messages().size();
    ui.cmdCancel->setFocus();
    EXPECT_EQ(prompt.Messages().size(), shown);
    ui.cmdCancel->click();
  });
}

}  // namespace

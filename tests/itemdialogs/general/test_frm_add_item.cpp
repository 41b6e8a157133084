// The general item dialog as the energy commodity tab's commands open it, in a main window on a
// copy of the demonstration model: each command's mode, the boxes, the focus, and nothing written
// by Cancel, the close box or Browse's OK.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest/QTest>

#include <functional>
#include <string>
#include <vector>

#include "itemdialogs/general/forms/frm_add_item.h"
#include "items/item_commands_test.h"
#include "items/window_subject.h"
#include "support/missing_items.h"
#include "support/query_rows.h"
#include "support/table_digests.h"
#include "ui_frmAddItem.h"

namespace {

// Drives the dialog through its real controls while the command that opened it is still waiting. A
// test shows a tab or item, hands a callback to Run or WhenModalShows, and then calls the command;
// the callback has to end by closing the dialog, and only then does the test read the database.
// Tests that expect no write take table digests before the command and compare them afterwards.
// Answers to message boxes are queued on the shared prompt before the action that raises them, and
// the messages are read back from it.
class AddItemDialogCommands : public itemstest::ItemCommandsTest {
 protected:
  AddItemDialogCommands() : ItemCommandsTest({.templateFile = "DemoModel.mdb", .years = {}}) {}
  void SetUp() override {
    ItemCommandsTest::SetUp();
    OpenWithItemDialogs();
  }
  // The command is a plain function pointer, so only functions without captures fit, such as Move
  // below. What a test wants to check inside the dialog goes into act, which can capture.
  static void Run(CSelector& selector, void (*command)(CSelector&), std::function<void(frmAddItem&)> act) {
    RunItemDialog<frmAddItem>(selector, command, std::move(act));
  }
  static void Move(CSelector& selector) { items::MoveItem(itemstest::WindowSubject(), selector); }

  static std::string Text(const QString& text) { return text.toStdString(); }
  // Cuts each entry to its first four characters, so that a scenario is compared by BASE alone
  // whatever text follows it. The same cut turns REGION1 into REGI, which is what the Edit check
  // expects.
  static std::vector<std::string> Entries(const QComboBox* combo) {
    std::vector<std::string> entries;
    for (int i = 0; i < combo->count(); ++i) entries.push_back(Text(combo->itemText(i)).substr(0, 4));
    return entries;
  }
  // Gives an empty string when the tree has no current node, so a test can tell "nothing chosen"
  // from a chosen leaf such as 5E.
  static std::string SelectedNode(const QTreeWidget* tree) {
    const QTreeWidgetItem* node = tree->currentItem();
    return node ? ListUtils::ItemKey(node) : "";
  }
};

TEST_F(AddItemDialogCommands, EachCommandOpensTheDialogInItsModeAndCancelWritesNothing) {
  // One selector serves all four commands in turn, so GAS of REGION1 has to stay the current item
  // after each dialog closes: Edit and Copy read it again.
  CSelector& selector = ShowItem("E", "GAS!REGION1");
  // Clears the mark before the first dialog, so that Stamped() at the end speaks only of what the
  // four dialogs did.
  ClearStamp();
  const testsupport::TableDigests before = testsupport::DigestTables(Db());

  Run(selector, New, [&](frmAddItem& dialog) {
    Ui::frmAddItem& ui = dialog.Controls();
    EXPECT_EQ(dialog.Model().m_nMode, items::kNewItem);
    EXPECT_EQ(Text(dialog.windowTitle()), "New Commodity in scenario BASE");
    EXPECT_EQ(Text(ui.cboRegion->currentText()), "REGION1");
    EXPECT_TRUE(ui.cboRegion->isEnabled());
    EXPECT_FALSE(ui.cboTechActUnits->isVisible());
    EXPECT_EQ(Entries(ui.cboScenario), std::vector<std::string>{"BASE"});
    EXPECT_FALSE(ui.cboScenario->isEnabled());
    EXPECT_FALSE(ui.fraCopyFrom->isVisible());
    EXPECT_EQ(Text(ui.txtName->text()), "");
    EXPECT_EQ(SelectedNode(ui.tvSets), "");  // the commodity types are branches of the root
    EXPECT_EQ(dialog.focusWidget(), ui.txtName);
    // Tab 0 stays hidden for a commodity. The library tests see it shown for a linked technology
    // and hidden for a local one.
    EXPECT_FALSE(ui.SSTab1->isTabVisible(0));
    EXPECT_FALSE(ui.cmdOK->isEnabled());
    // setText changes the text without key events, so the rules for typed characters are not
    // exercised here; they have tests of their own below.
    ui.txtName->setText("NEWC");
    ui.txtDescription->setText("new commodity");
    // Emitting the signal does not itself move the tree's current node. That the next check finds
    // 5E shows that the dialog's handler selects it. The search must be recursive because the
    // commodity types hang below the root.
    emit ui.tvSets->itemClicked(ui.tvSets->findItems("Energy", Qt::MatchExactly | Qt::MatchRecursive)[0], 0);
    EXPECT_EQ(SelectedNode(ui.tvSets), "5E");
    EXPECT_EQ(Text(ui.cboCommUnits->currentText()), "Petajoule");  // the energy default, locked
    EXPECT_FALSE(ui.cboCommUnits->isEnabled());
    EXPECT_TRUE(ui.cmdOK->isEnabled());
    // The default unit is locked until this button is pressed, and only then can the unit be
    // emptied for the next check.
    ui.cmdChangeUnits->click();
    EXPECT_TRUE(ui.cboCommUnits->isEnabled());
    ui.cboCommUnits->setCurrentIndex(-1);
    // Qt emits activated only for a user's choice, not for setCurrentIndex, so each combo choice
    // in these tests takes both calls: the first sets the index, the second runs the dialog's
    // handler.
    emit ui.cboCommUnits->activated(-1);
    EXPECT_FALSE(ui.cmdOK->isEnabled());  // a commodity needs its unit
    ui.cmdCancel->click();
  });
  Run(selector, Edit, [&](frmAddItem& dialog) {
    Ui::frmAddItem& ui = dialog.Controls();
    EXPECT_EQ(dialog.Model().m_nMode, items::kEditItem);
    EXPECT_EQ(Text(dialog.windowTitle()), "Edit Commodity GAS in Region REGION1 in scenario BASE");
    // Edit lists just the item's own region, where New offered a choice; REGI is REGION1 cut to
    // four characters.
    EXPECT_EQ(Entries(ui.cboRegion), std::vector<std::string>{"REGI"});
    EXPECT_FALSE(ui.cboRegion->isEnabled());
    EXPECT_EQ(Text(ui.txtName->text()), "GAS");
    EXPECT_EQ(Text(ui.txtDescription->text()), "Natural gas");
    EXPECT_EQ(SelectedNode(ui.tvSets), "5E");
    // The flags the dialog started from, kept for later comparison. They agree with the node key
    // 5E selected above.
    EXPECT_EQ(dialog.Model().m_lIniGroupFlags, 5);
    EXPECT_EQ(Text(ui.chkCopyAsLocalTechnology->text()), "Change to Local Technology");
    EXPECT_FALSE(ui.cmdOK->isEnabled());
    // OK follows the difference from the opening state, not the mere fact of an edit: a note
    // enables it, and taking the note out again disables it.
    ui.txtComment->setPlainText("a note");
    EXPECT_TRUE(ui.cmdOK->isEnabled());
    ui.txtComment->setPlainText("");
    EXPECT_FALSE(ui.cmdOK->isEnabled());
    ui.cmdCancel->click();
  });
  Run(selector, Copy, [&](frmAddItem& dialog) {
    Ui::frmAddItem& ui = dialog.Controls();
    EXPECT_EQ(dialog.Model().m_nMode, items::kCopyItem);
    EXPECT_TRUE(ui.fraCopyFrom->isVisible());
    EXPECT_TRUE(ui.optCopyFrom->isChecked());
    EXPECT_FALSE(ui.optMoveFrom->isEnabled());  // the TIMES family
    EXPECT_EQ(Text(ui.cboOriginScenario->currentText()).substr(0, 4), "BASE");
    EXPECT_EQ(Text(dialog.windowTitle()), "Copy Commodity GAS in Region REGION1 from scenario BASE to scenario BASE");
    EXPECT_EQ(Text(ui.txtName->text()), "GAS");
    EXPECT_EQ(Text(ui.cboRegion->currentText()), "REGION1");
    // The same item of the other region, as an origin, moves the region combo with it.
    const int other = ui.cboOriginName->currentIndex() + 1;
    // Relies on the other region's GAS being the next entry in the origin list. A failed ASSERT
    // here leaves only the callback, not the test.
    ASSERT_EQ(Text(ui.cboOriginName->itemText(other)).substr(0, 3), "GAS");
    ui.cboOriginName->setCurrentIndex(other);
    emit ui.cboOriginName->activated(other);
    EXPECT_EQ(Text(ui.cboRegion->currentText()), "REGION2");
    EXPECT_EQ(Text(dialog.windowTitle()), "Copy Commodity GAS in Region REGION2 from scenario BASE to scenario BASE");
    // An origin scenario without the commodity, which empties the region, then BASE again and the commodity
    // picked in it: the caption names the origin's region.
    for (const char* origin : {"POLICY", "BASE"}) {
      // Looked up by the entry's data, which is the bare scenario name; the visible text is not
      // compared whole.
      const int entry = ui.cboOriginScenario->findData(origin);
      ASSERT_GE(entry, 0) << origin;
      ui.cboOriginScenario->setCurrentIndex(entry);
      emit ui.cboOriginScenario->activated(entry);
    }
    // Takes the first entry beginning with GAS, which the caption check below expects to be the
    // one of REGION1. The list was refilled by the scenario changes, so the earlier index cannot
    // be reused.
    const int picked = ui.cboOriginName->findText("GAS", Qt::MatchStartsWith);
    ASSERT_GE(picked, 0);
    ui.cboOriginName->setCurrentIndex(picked);
    emit ui.cboOriginName->activated(picked);
    EXPECT_EQ(Text(dialog.windowTitle()), "Copy Commodity GAS in Region REGION1 from scenario BASE to scenario BASE");
    EXPECT_TRUE(ui.chkCopyDeclarationOnly->isVisible());
    EXPECT_FALSE(ui.chkCopyDeclarationOnly->isEnabled());  // BASE is the edited scenario
    // Name, region and scenario are still those of the origin, so the copy would land on itself. A
    // new name, GAS2, is enough to enable OK.
    EXPECT_FALSE(ui.cmdOK->isEnabled());
    ui.txtName->setText("GAS2");
    EXPECT_TRUE(ui.cmdOK->isEnabled());
    // Leaves by the close box where New and Edit used Cancel, so both ways out fall under the
    // digest check at the end.
    dialog.close();
  });
  Run(selector, Move, [&](frmAddItem& dialog) {
    Ui::frmAddItem& ui = dialog.Controls();
    EXPECT_EQ(dialog.Model().m_nMode, items::kMoveItem);
    EXPECT_TRUE(ui.optMoveFrom->isChecked());
    EXPECT_FALSE(ui.chkCopyDeclarationOnly->isEnabled());
    // Copy From turns the Move into a Copy for good.
    ui.optCopyFrom->click();
    EXPECT_EQ(dialog.Model().m_nMode, items::kCopyItem);
    EXPECT_EQ(dialog.Result().m_nMode, items::kCopyItem);
    EXPECT_FALSE(ui.optMoveFrom->isEnabled());
    // A success left by an earlier showing is no success: the close box is Cancel.
    dialog.Model().m_bAdded = true;
    dialog.close();
  });

  // An empty string means that no table differs. One comparison covers all four dialogs, so a
  // failure names the tables but not the command that changed them.
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");
  EXPECT_FALSE(Stamped());
}

TEST_F(AddItemDialogCommands, BrowseShowsTheItemAndClosesWithOk) {
  CSelector& selector = ShowItem("E", "ELC!REGION1");
  ClearStamp();
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  Run(selector, Browse, [&](frmAddItem& dialog) {
    Ui::frmAddItem& ui = dialog.Controls();
    EXPECT_EQ(dialog.Model().m_nMode, items::kBrowseItem);
    EXPECT_EQ(Text(ui.txtName->text()), "ELC");
    // With Cancel hidden, OK is the button left for closing, so it must be enabled and hold the
    // focus even though nothing can be edited.
    EXPECT_FALSE(ui.cmdCancel->isVisible());
    EXPECT_FALSE(ui.tvSets->isEnabled());
    EXPECT_FALSE(ui.lvSets->isEnabled());
    EXPECT_FALSE(ui.fraInfo->isEnabled());
    EXPECT_FALSE(ui.txtComment->isEnabled());
    EXPECT_TRUE(ui.cmdOK->isEnabled());
    EXPECT_EQ(dialog.focusWidget(), ui.cmdOK);
    EXPECT_EQ(Text(dialog.windowTitle()), "Browse Commodity ELC in Region REGION1 in scenario BASE");
    EXPECT_GE(ui.cmdOK->x(), ui.cmdCancel->x());
    // The width keeps to the design; the height never falls below the minimum.
    const int width = dialog.width();
    // Asks for 200 pixels more in width and a height of 10. Both requests have to be bounded: the
    // width stays as it was and the height stops at the minimum.
    dialog.resize(width + 200, 10);
    EXPECT_EQ(dialog.width(), width);
    EXPECT_EQ(dialog.height(), dialog.minimumHeight());
    // OK ends the dialog here as a plain close. The digests below show that it takes no writing
    // path in this mode.
    ui.cmdOK->click();
    EXPECT_FALSE(dialog.isVisible());
  });
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");
  EXPECT_FALSE(Stamped());
}

TEST_F(AddItemDialogCommands, UnitDefaultsOpenOnTheirOwnTreeAndOkSavesThem) {
  ShowTab("E");
  // Set explicitly because this test picks no item through ShowItem; it works from the tab alone.
  Selection().SetEditScenarioName("BASE");
  // Proves that the callback ran. If no dialog appeared, none of the checks inside it would be
  // made and the test would otherwise lean on the final count alone.
  bool shown = false;
  // Registered before the command, because the command does not return until the dialog is closed.
  // Run is not used, since EditUnitDefault takes a window subject and a component letter instead
  // of a selector.
  testsupport::WhenModalShows<frmAddItem>([&](frmAddItem& dialog) {
    shown = true;
    Ui::frmAddItem& ui = dialog.Controls();
    EXPECT_EQ(dialog.Model().m_nMode, items::kEditDefaultUnits);
    EXPECT_FALSE(ui.fraInfo->isVisible());
    EXPECT_EQ(Text(dialog.windowTitle()), "Edit Default Unit(s) for Commodity");
    EXPECT_FALSE(ui.SSTab1->isTabVisible(2));
    EXPECT_EQ(ui.tvSets->topLevelItem(0)->childCount(), 5);
    EXPECT_EQ(dialog.focusWidget(), ui.tvSets);
    EXPECT_FALSE(ui.cmdOK->isEnabled());
    emit ui.tvSets->itemClicked(ui.tvSets->findItems("Energy", Qt::MatchExactly | Qt::MatchRecursive)[0], 0);
    EXPECT_EQ(Text(ui.cboCommUnits->currentText()), "Petajoule");
    // Clicking a type only displays its stored default, so there is nothing to save until the unit
    // is really changed.
    EXPECT_FALSE(ui.cmdOK->isEnabled());
    ui.cmdChangeUnits->click();
    // The list shows the unit's full name, while the table row checked below holds its id:
    // Thousand tonnes is stored as kt.
    const int kt = ui.cboCommUnits->findText("Thousand tonnes");
    ui.cboCommUnits->setCurrentIndex(kt);
    emit ui.cboCommUnits->activated(kt);
    EXPECT_TRUE(ui.cmdOK->isEnabled());
    // Writes the default for the Energy leaf. Its flags 5 are 4 + 1, and the row is filed under
    // the larger part, 4, so the query below looks for GroupFlags 4 and not 5.
    ui.cmdOK->click();
    EXPECT_FALSE(dialog.isVisible());
  });
  items::EditUnitDefault(itemstest::WindowSubject(), "E");
  EXPECT_TRUE(shown);
  // Kept under the highest set of the energy leaf (5): 4.
  EXPECT_EQ(Count("SELECT count(*) FROM tblUNITDEFAULTS WHERE Component = 'E' AND GroupFlags = 4 "
                  "AND UnitComponent = 'COMM' AND UnitDefault = 'kt'"),
            1);
}

TEST_F(AddItemDialogCommands, TheNameAndDescriptionBoxesFilterWhatIsTyped) {
  CSelector& selector = ShowTab("E");
  // Queued before the dialog opens, because the message comes up in the middle of the typing
  // below.
  prompt.Press(ui::Answer::OK);
  Run(selector, New, [&](frmAddItem& dialog) {
    Ui::frmAddItem& ui = dialog.Controls();
    // The digit is refused as a first character and raises the one message; a, b, the hyphen and c
    // then pass and are put in capitals, which gives AB-C.
    QTest::keyClicks(ui.txtName, "1ab-c");
    EXPECT_EQ(Text(ui.txtName->text()), "AB-C");
    EXPECT_EQ(ui.txtName->maxLength(), TheModel().ItemNameWidth);
    // Both kinds of quotation mark are dropped without a message, while the blank and the letters
    // stay, so it's "x" becomes its x.
    QTest::keyClicks(ui.txtDescription, "it's \"x\"");
    EXPECT_EQ(Text(ui.txtDescription->text()), "its x");
    ui.cmdCancel->click();
  });
  // ASSERT rather than EXPECT, because back() on an empty list would be undefined. The exact count
  // also shows that only the digit was complained of.
  ASSERT_EQ(prompt.Messages().size(), 2u);  // the database status at opening, then the name rule
  EXPECT_EQ(prompt.Messages().back().text, "Name for an Item must begin with an alphabetic character.");
}

TEST_F(AddItemDialogCommands, AStochasticNameIsGuidedAsItIsTyped) {
  CSelector& selector = ShowTab("S");
  prompt.Press(ui::Answer::OK);
  Run(selector, New, [&](frmAddItem& dialog) {
    Ui::frmAddItem& ui = dialog.Controls();
    // W30 is not yet a full name of three digits but can still become one, so it is let through
    // without a message.
    QTest::keyClicks(ui.txtName, "w30");
    EXPECT_EQ(Text(ui.txtName->text()), "W30");
    // The fourth character completes the number, so the range is tested now: 301 exceeds 300 and
    // the key is dropped, leaving W30 in the box for the next key.
    QTest::keyClicks(ui.txtName, "1");  // W301 is out of range
    EXPECT_EQ(Text(ui.txtName->text()), "W30");
    QTest::keyClicks(ui.txtName, "0");
    EXPECT_EQ(Text(ui.txtName->text()), "W300");
    // A complete name fills the description and selects the tree node by itself; the test neither
    // types the one nor clicks the other.
    EXPECT_EQ(Text(ui.txtDescription->text()), "State of World 300");
    EXPECT_EQ(SelectedNode(ui.tvSets), "9S");
    ui.cmdCancel->click();
  });
  ASSERT_GE(prompt.Messages().size(), 2u);
  EXPECT_EQ(prompt.Messages().back().text,
            "Name for a Stochastic Item must be: S1 to S9 for STAGE, SW1-001 to SW9-300 for SWPAIR, W001 to W300 for "
            "SOW.\r\nRange for SOW is W001 to W300.");
}

// New on the energy commodity tab from the main window's command: a refused row leaves the dialog
// open with nothing written, and Cancel then writes nothing; OK writes the commodity, the handler
// adds its rows and the tab's list shows it selected.
TEST_F(AddItemDialogCommands, NewWritesTheCommodityAndTheTabShowsIt) {
  CSelector& selector = ShowTab("E");
  Selection().SetEditScenarioName("BASE");
  dao::Database& db = Db();
  const testsupport::TableDigests before = testsupport::DigestTables(db);
  // Shared by the refused and the accepted attempt, so both send the same input. Its ASSERT
  // returns from this lambda only, and the caller goes on to press OK.
  const auto fill = [](frmAddItem& dialog) {
    Ui::frmAddItem& ui = dialog.Controls();
    QTest::keyClicks(ui.txtName, "NEWCOM");
    QTest::keyClicks(ui.txtDescription, "new commodity");
    emit ui.tvSets->itemClicked(ui.tvSets->findItems("Energy", Qt::MatchExactly | Qt::MatchRecursive)[0], 0);
    // The type normally brings its default unit. Should none be set, the first unit in the list is
    // taken, since OK stays disabled without one.
    if (ui.cboCommUnits->currentIndex() < 0) {
      ui.cmdChangeUnits->click();
      ui.cboCommUnits->setCurrentIndex(0);
      emit ui.cboCommUnits->activated(0);
    }
    ASSERT_TRUE(ui.cmdOK->isEnabled());
  };

  // The trigger lets the writing begin and fails it at the tblSETS insert, so rows already written
  // to other tables must be taken back for the digests to match. Being temporary, it belongs to
  // this connection and not to the model file.
  db.Execute("CREATE TEMP TRIGGER refuse_sets BEFORE INSERT ON tblSETS BEGIN SELECT RAISE(ABORT, 'refused'); END");
  prompt.Press(ui::Answer::OK);
  testsupport::WhenModalShows<frmAddItem>([&](frmAddItem& dialog) {
    fill(dialog);
    dialog.Controls().cmdOK->click();
    // After the refusal the dialog must stay open, so that the user keeps the input; the test then
    // has to close it with Cancel or the command would never return.
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(prompt.Messages().back().text,
              "Unexpected error in frmAddItem::WriteItem: modDatabase::AddTblSetsRow did not complete.");
    dialog.Controls().cmdCancel->click();
  });
  items::cmdCreate_Click(itemstest::WindowSubject());
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(db)), "");
  // Dropped before the second attempt, which sends the same input and would otherwise be refused
  // again.
  db.Execute("DROP TRIGGER refuse_sets");

  testsupport::WhenModalShows<frmAddItem>([&](frmAddItem& dialog) {
    fill(dialog);
    dialog.Controls().cmdOK->click();
    EXPECT_FALSE(dialog.isVisible());
  });
  items::cmdCreate_Click(itemstest::WindowSubject());
  // Selected by name alone, without the region, so a second row in another region would also fail
  // the comparison.
  EXPECT_EQ(testsupport::QueryRows(db, "SELECT Component, Region, Description FROM tblITEMS WHERE Item = 'NEWCOM'"),
            (std::vector<testsupport::TextRow>{{"E", "REGION1", "new commodity"}}));
  // The id PJ is stored, not the name Petajoule that the box shows.
  EXPECT_EQ(testsupport::QueryRows(db, "SELECT UnitComponent, UnitID FROM tblITEMSUNITS WHERE Item = 'NEWCOM'"),
            (std::vector<testsupport::TextRow>{{"COMM", "PJ"}}));
  EXPECT_EQ(testsupport::QueryRows(db, "SELECT ScenarioName, Region, GroupFlags FROM tblSETS WHERE Item = 'NEWCOM'"),
            (std::vector<testsupport::TextRow>{{"BASE", "REGION1", "5"}}));
  // An energy commodity has no compulsory parameter (a demand commodity would get its COM_PROJ row).
  EXPECT_EQ(testsupport::QueryColumn(db, "SELECT Parameter FROM tblTIDDATA WHERE 'NEWCOM' IN (Item1, Item2, Item3) "
                                         "UNION SELECT Parameter FROM tblTDATA WHERE 'NEWCOM' IN (Item1, Item2, Item3) "
                                         "ORDER BY 1"),
            std::vector<std::string>{});
  EXPECT_EQ(CurrentKey(selector), "NEWCOM!REGION1");
}

}  // namespace

namespace {

// PPGAS of REGION1 measures its activity by its group PPGAS-G of ELC and CO2 (as the process dialog
// makes it); moved to REGION2 as PPGAS2, the group goes along as PPGAS2-G with its members, the
// origin's group is gone, and no row names an item that does not exist.
TEST_F(AddItemDialogCommands, AMovedProcessTakesItsActivityGroupAlong) {
  dao::Database& db = Db();
  // The group is an item like any other, with component D, and its description holds the process
  // name. The move has to rewrite that text as well as the item name.
  db.Execute("INSERT INTO tblITEMS (Component, Item, Region, Description) VALUES ('D', 'PPGAS-G', 'REGION1', "
             "'PCG for PPGAS (Gas combined cycle plant)')");
  db.Execute("INSERT INTO tblSETS (ScenarioName, Region, Item, GroupFlags) VALUES ('BASE', 'REGION1', 'PPGAS-G', 3)");
  // One COM_GMAP row per member: the commodity stands in Item2 and the group in Item3.
  for (const char* member : {"ELC", "CO2"})
    db.Execute("INSERT INTO tblTIDDATA (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, "
               "Parameter, Value) VALUES ('REGION1', '-', '-', ?, 'PPGAS-G', '-', '-', '-', 'BASE', 'COM_GMAP', 1)",
               {dao::Value(member)});
  // This row ties the process to the group, with PPGAS in Item1 and PPGAS-G in Item3, so both
  // names in it have to change together.
  db.Execute("INSERT INTO tblTIDDATA (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, "
             "Parameter, Value) VALUES ('REGION1', '-', 'PPGAS', '-', 'PPGAS-G', '-', '-', '-', 'BASE', "
             "'PRC_ACTUNT', 1)");
  // Checks the seeded rows first, so that a missing item reported after the move comes from the
  // move and not from the set-up.
  ASSERT_EQ(testsupport::RowsNamingMissingItems(db), std::vector<std::string>{});
  CSelector& selector = ShowItem("T", "PPGAS!REGION1");
  Run(selector, Move, [&](frmAddItem& dialog) {
    Ui::frmAddItem& ui = dialog.Controls();
    ui.txtName->setText("PPGAS2");
    const int index = ui.cboRegion->findText("REGION2");
    ASSERT_GE(index, 0);
    ui.cboRegion->setCurrentIndex(index);
    // The name and the region change in the same move, so the group's rows must take both: PPGAS-G
    // of REGION1 becomes PPGAS2-G of REGION2.
    emit ui.cboRegion->activated(index);
    ui.cmdOK->click();
  });
  using Strings = std::vector<std::string>;
  // The pattern covers the old and the new group name, so a single row in the result shows both
  // that PPGAS2-G arrived and that PPGAS-G is gone.
  EXPECT_EQ(testsupport::QueryColumn(db, "SELECT Region || ' ' || Component || ' ' || Description FROM tblITEMS "
                                         "WHERE Item LIKE 'PPGAS*-G'"),
            Strings{"REGION2 D PCG for PPGAS2 (Gas combined cycle plant)"});
  EXPECT_EQ(testsupport::QueryColumn(db, "SELECT ScenarioName || ' ' || Region || ' ' || GroupFlags FROM tblSETS "
                                         "WHERE Item = 'PPGAS2-G'"),
            Strings{"BASE REGION2 3"});
  // Ordered by the joined text, so CO2 comes before ELC although the rows were inserted the other
  // way round. The two member rows and the process's own row make up the whole result.
  EXPECT_EQ(testsupport::QueryColumn(db, "SELECT Region || ' ' || Parameter || ' ' || Item1 || ' ' || Item2 || ' ' || "
                                         "Item3 FROM tblTIDDATA WHERE Item3 LIKE 'PPGAS*' ORDER BY 1"),
            (Strings{"REGION2 COM_GMAP - CO2 PPGAS2-G", "REGION2 COM_GMAP - ELC PPGAS2-G",
                     "REGION2 PRC_ACTUNT PPGAS2 - PPGAS2-G"}));
  EXPECT_EQ(testsupport::RowsNamingMissingItems(db), Strings{});
}

}  // namespace

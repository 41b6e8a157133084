/*
 * Drives the process dialog the way the process tab does: a test selects a tab or an item, runs a
 * command and works the open dialog in a callback, then checks the list, the messages and the
 * tables. One test instead fills a dialog of its own through BeforeShow, and another also runs the
 * general item dialog. Table digests taken before a command and compared afterwards show whether
 * Cancel, Browse or a refused OK left the database alone. Answers to messages have to be queued
 * before the step that brings them up.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QtTest/QTest>

#include "grid/forms/sheet_grid_view.h"
#include "grid/sheet_grid_model.h"
#include "itemdialogs/general/forms/frm_add_item.h"
#include "itemdialogs/process/forms/frm_add_item_times.h"
#include "items/item_commands_test.h"
#include "items/window_subject.h"
#include "platform/settings/user_settings.h"
#include "scenarios/forms/scenario_combo.h"
#include "support/missing_items.h"
#include "support/table_digests.h"
#include "ui_frmAddItemTIMES.h"

namespace {

using processes::kInputGrid;
using processes::kOutputGrid;

// The process dialog as the process tab's commands open it, in a main window with PP1 of REGION1
// in BASE (its comment and memberships), a second region and two commodities.
class ProcessDialogCommands : public itemstest::ItemCommandsTest {
 protected:
  // The rows go in before OpenWithItemDialogs, so the main window opens on a model that already
  // has them. The remembered region is cleared last, so that each test starts without a preferred
  // region.
  void SetUp() override {
    ItemCommandsTest::SetUp();
    model.Region("REGION2")
        .Item("REGION1", "T", "PP1", 1, "power plant")
        .Item("REGION1", "E", "ELC", 1 | 4, "electricity")
        .Item("REGION1", "E", "GAS", 1 | 4, "gas")
        .Unit("REGION1", "PP1", "TACT", "TWh")
        .TimeIndependent({.region = "REGION1", .parameter = "PRC_CAPACT", .items = {"PP1"}}, 31.536);
    // The blanks around the comment matter: the Edit test expects them in the box, and the Copy
    // test expects them after its heading line.
    model.Db().Execute(
        "INSERT INTO tblItemsComments (ScenarioName, Item, Region, Comment) VALUES ('BASE', 'PP1', 'REGION1', ?)",
        {dao::Value("  a comment ")});
    OpenWithItemDialogs();
    processes::KeepRememberedRegion("");
  }
  // The remembered region outlives the dialog that used it, so it is cleared here to keep it out
  // of the next test.
  void TearDown() override {
    processes::KeepRememberedRegion("");
    ItemCommandsTest::TearDown();
  }
  // Runs the command on the selector and hands the open dialog to act. The callbacks passed here
  // finish by closing the dialog with OK, Cancel or its close box.
  void Run(CSelector& selector, void (*command)(CSelector&), std::function<void(frmAddItemTIMES&)> act) {
    RunItemDialog<frmAddItemTIMES>(selector, command, std::move(act));
  }

  static std::string Text(const QString& text) { return text.toStdString(); }
  static std::vector<std::string> Entries(const QComboBox* combo) {
    std::vector<std::string> entries;
    for (int i = 0; i < combo->count(); ++i) entries.push_back(Text(combo->itemText(i)));
    return entries;
  }
  // Gives the current node's key, such as "1T", or "" when no node is current, so that a missing
  // selection fails the comparison instead of following a null pointer.
  static std::string SelectedNode(const QTreeWidget* tree) {
    const QTreeWidgetItem* node = tree->currentItem();
    return node ? ListUtils::ItemKey(node) : "";
  }
};

TEST_F(ProcessDialogCommands, NewOpensOnTheFilteredRegionsAndCancelChangesNothing) {
  CSelector& selector = ShowTab("T");
  TheModel().gcolSelectedRegions.Clear();
  for (const char* region : {"REGION1", "REGION2"}) TheModel().gcolSelectedRegions.Add(region, region);
  // Both regions pass the filter, so it is the remembered one that decides which of them the
  // dialog starts on.
  processes::KeepRememberedRegion("REGION2");
  // The list and the tables are recorded once, ahead of both runs below, so Cancel and the close
  // box are held to the same starting state.
  const std::vector<std::string> listed = ListKeys(selector);
  const testsupport::TableDigests before = testsupport::DigestTables(Db());

  Run(selector, New, [&](frmAddItemTIMES& dialog) {
    Ui::frmAddItemTIMES& ui = dialog.Controls();
    EXPECT_EQ(Text(dialog.windowTitle()), "New Process in scenario BASE");
    EXPECT_EQ(Entries(ui.cboRegion), (std::vector<std::string>{"REGION1", "REGION2"}));
    EXPECT_EQ(Text(ui.cboRegion->currentText()), "REGION2");
    EXPECT_TRUE(ui.cboRegion->isEnabled());
    EXPECT_FALSE(ui.fraCopyFrom->isVisible());
    EXPECT_FALSE(ui.fraChkRetain->isVisible());
    EXPECT_FALSE(ui.cmdChangeComm_0->isVisible());
    EXPECT_EQ(Text(ui.lblIOCommodities_0->text()), "Use Add/Remove Comm to add/remove Input Commodities.");
    EXPECT_EQ(Text(ui.lblIOCommodities_1->text()), "Use Add/Remove Comm to add/remove Output Commodities.");
    // The template's one end node is chosen at once.
    EXPECT_EQ(SelectedNode(ui.tvSets), "1T");
    EXPECT_EQ(dialog.focusWidget(), ui.txtName);
    // The defaults of the template's processes, locked until Change Units.
    EXPECT_EQ(Text(ui.cboTechActUnits->currentText()), "Petajoules");
    EXPECT_EQ(Text(ui.cboTechCapUnits->currentText()), "Petajoules per year");
    EXPECT_EQ(Text(ui.txtCapUnitValue->text()), "1");
    EXPECT_FALSE(ui.cboTechActUnits->isEnabled());
    // Until this click the units and the capacity value are shown but locked.
    ui.cmdChangeUnits->click();
    EXPECT_TRUE(ui.cboTechActUnits->isEnabled());
    EXPECT_TRUE(ui.txtCapUnitValue->isEnabled());

    // Another region empties both grids.
    dialog.Model().grids.AppendRows(kInputGrid, {{"ELC", "electricity", "NRG", false}});
    dialog.Model().grids.AppendRows(kOutputGrid, {{"GAS", "gas", "NRG", true}});
    // The row was added to the dialog's model, so finding it here shows that the window's grid
    // follows the model.
    EXPECT_EQ(ui.vaComm_1->Grid().CellText(1, 1), "GAS");
    ui.cboRegion->setCurrentIndex(0);
    // Qt emits activated only for a choice made by the user. setCurrentIndex alone would leave the
    // dialog unaware of the new region, so the signal is sent by hand.
    emit ui.cboRegion->activated(0);
    EXPECT_TRUE(dialog.Model().grids.CollectGridRows(kInputGrid).empty());
    EXPECT_TRUE(dialog.Model().grids.CollectGridRows(kOutputGrid).empty());
    EXPECT_EQ(ui.vaComm_1->Grid().CellText(1, 1), "");
    // The model takes over the new region at once, without waiting for OK.
    EXPECT_EQ(dialog.Model().OldRegion(), "REGION1");
    ui.cmdCancel->click();
  });
  // The close box is a Cancel too.
  Run(selector, New, [](frmAddItemTIMES& dialog) { dialog.close(); });

  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");
  EXPECT_EQ(ListKeys(selector), listed);
  // REGION1 was picked in the cancelled dialog, and yet the remembered region has to stay REGION2.
  EXPECT_EQ(processes::RememberedRegion(), "REGION2");
}

TEST_F(ProcessDialogCommands, EditShowsTheProcessAndBrowseChangesNothing) {
  // List keys are the item and its region joined by "!".
  CSelector& selector = ShowItem("T", "PP1!REGION1");
  Run(selector, Edit, [&](frmAddItemTIMES& dialog) {
    Ui::frmAddItemTIMES& ui = dialog.Controls();
    EXPECT_EQ(Text(dialog.windowTitle()), "Edit Process PP1 in Region REGION1 in scenario BASE");
    EXPECT_EQ(Text(ui.txtName->text()), "PP1");
    EXPECT_EQ(Text(ui.txtDescription->text()), "power plant");
    EXPECT_EQ(Text(ui.txtComment->toPlainText()), "  a comment ");
    EXPECT_EQ(Entries(ui.cboRegion), std::vector<std::string>{"REGION1"});
    EXPECT_FALSE(ui.cboRegion->isEnabled());
    EXPECT_TRUE(ui.chkRetainParamInstances->isChecked());
    EXPECT_TRUE(ui.fraChkRetain->isVisible());
    EXPECT_EQ(SelectedNode(ui.tvSets), "1T");
    // The flags that SetUp gave PP1 in BASE.
    EXPECT_EQ(dialog.Model().m_lIniGroupFlags, 1);
    EXPECT_EQ(Text(ui.cboTechActUnits->currentText()), "Terawatt-hours");
    // This is the PRC_CAPACT value stored by SetUp, where a new process shows the default 1.
    EXPECT_EQ(Text(ui.txtCapUnitValue->text()), "31.536");
    EXPECT_TRUE(ui.cmdChangeUnits->isEnabled());
    ui.cmdCancel->click();
  });

  // Taken after the Edit run, so the comparison at the end speaks for Browse alone.
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  Run(selector, Browse, [&](frmAddItemTIMES& dialog) {
    Ui::frmAddItemTIMES& ui = dialog.Controls();
    EXPECT_EQ(Text(dialog.windowTitle()), "Browse Process PP1 in Region REGION1 in scenario BASE");
    EXPECT_FALSE(ui.cmdCancel->isVisible());
    EXPECT_TRUE(ui.cmdOK->isVisible());
    // A hidden widget keeps its position, so Cancel's x still tells the place that OK has to reach
    // or pass.
    EXPECT_GE(ui.cmdOK->x(), ui.cmdCancel->x());
    // The element type is spelled out because the controls are of different classes, from which a
    // plain braced list couldn't deduce one.
    for (QWidget* control : std::initializer_list<QWidget*>{ui.txtName, ui.txtDescription, ui.tvSets, ui.lvSets,
                                                             ui.vaComm_0, ui.cmdAdd_1, ui.txtComment,
                                                             ui.cmdChangeUnits, ui.cboTechActUnits})
      EXPECT_FALSE(control->isEnabled()) << Text(control->objectName());
    // In Browse OK only closes the dialog, and Succeeded stays false although OK was the button
    // pressed.
    ui.cmdOK->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.Succeeded());
  });
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");
}

TEST_F(ProcessDialogCommands, TheNameBoxFiltersWhatIsTypedAndTheSizeStaysFixed) {
  CSelector& selector = ShowTab("T");
  // Sizes saved far beyond the dialog's own: if they were restored, the width check below would
  // fail.
  settings::SaveSetting("frmAddItemTIMES", "Width", "3000");
  settings::SaveSetting("frmAddItemTIMES", "Height", "2500");
  prompt.Press(ui::Answer::OK);
  Run(selector, New, [&](frmAddItemTIMES& dialog) {
    Ui::frmAddItemTIMES& ui = dialog.Controls();
    // The digit is refused, as a name must begin with a letter, and uses up the queued answer. The
    // letters that follow arrive in capitals, so "1abc" leaves "ABC".
    QTest::keyClicks(ui.txtName, "1abc");
    EXPECT_EQ(Text(ui.txtName->text()), "ABC");
    // Stopping two characters below the model's width leaves room for the "-G" that a group's PCG
    // name adds to the process name.
    EXPECT_EQ(ui.txtName->maxLength(), TheModel().ItemNameWidth - 2);
    // Equal minimum and maximum sizes are what keeps the window from being resized.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_EQ(dialog.size(), dialog.minimumSize());
    EXPECT_LT(dialog.width(), 3000);
    ui.cmdCancel->click();
  });
  ASSERT_EQ(prompt.Messages().size(), 2u);  // the database status at opening, then the name rule
  EXPECT_EQ(prompt.Messages().back().text, "Name for an Item must begin with an alphabetic character.");
}

// At the dialog's opening size the set list shows whole entries only.
TEST_F(ProcessDialogCommands, TheSetListShowsWholeEntriesAtTheOpeningSize) {
  CSelector& selector = ShowItem("T", "PP1!REGION1");
  Run(selector, Edit, [&](frmAddItemTIMES& dialog) {
    Ui::frmAddItemTIMES& ui = dialog.Controls();
    const int entry = ui.lvSets->sizeHintForRow(0);
    // The remainder and the quotient below need a positive row height.
    ASSERT_GT(entry, 0);
    // contentsRect leaves out the frame, and the header's height is taken off only when a header
    // is shown. What remains is the space for entries.
    const int listed = ui.lvSets->contentsRect().height() - (ui.lvSets->isHeaderHidden() ? 0 : ui.lvSets->header()->height());
    // With entries 20 high, a space of 100 shows five whole ones, while 110 would cut the sixth in
    // half.
    EXPECT_EQ(listed % entry, 0);
    EXPECT_GE(listed / entry, 5);
    ui.cmdCancel->click();
  });
}

// A value that isn't a number brings up a message and sends the focus back to its box, unless the
// user is on the way to Cancel. Without that exception a bad value would stand between the user
// and closing the dialog.
TEST_F(ProcessDialogCommands, TheCapacityValueIsCheckedWhenTheBoxIsLeftExceptForCancel) {
  CSelector& selector = ShowTab("T");
  prompt.Press(ui::Answer::OK);
  Run(selector, New, [&](frmAddItemTIMES& dialog) {
    Ui::frmAddItemTIMES& ui = dialog.Controls();
    dialog.activateWindow();
    // Widgets get focus events only in the active window, so the focus isn't moved until the
    // window has become active.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // The capacity box is disabled until this click, and a disabled widget can't take the focus.
    ui.cmdChangeUnits->click();
    ui.txtCapUnitValue->setFocus(Qt::TabFocusReason);
    ui.txtCapUnitValue->clear();
    QTest::keyClicks(ui.txtCapUnitValue, "1.2.3");
    ui.txtName->setFocus(Qt::TabFocusReason);
    // Lets events that are still waiting run, so that the focus is read after the check has had
    // its say.
    QApplication::processEvents();
    EXPECT_EQ(dialog.focusWidget(), ui.txtCapUnitValue);
    // The box still holds "1.2.3" at this point, so leaving it again would repeat the message if
    // Cancel weren't exempt.
    ui.cmdCancel->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    ui.cmdCancel->click();
  });
  // One message at opening and one about the value. A check on the way to Cancel would make it
  // three.
  ASSERT_EQ(prompt.Messages().size(), 2u);
  EXPECT_EQ(prompt.Messages().back().text, "CAPUNIT value is not a valid number!");
}

TEST_F(ProcessDialogCommands, RemoveTakesTheWholeRowsSelectedInTheGrid) {
  CSelector& selector = ShowTab("T");
  prompt.Press(ui::Answer::OK);
  Run(selector, New, [&](frmAddItemTIMES& dialog) {
    Ui::frmAddItemTIMES& ui = dialog.Controls();
    dialog.Model().grids.AppendRows(kInputGrid, {{"A", "", "", false}, {"B", "", "", true}, {"C", "", "", false}, {"D", "", "", false}});
    grid::SheetGrid& grid = ui.vaComm_0->Grid();
    EXPECT_EQ(grid.MaxRows(), 20);
    // Cells are named by column, then row. Column 4 holds the ticks: it is locked in row 5, the
    // first empty row, and open in row 4, the last one with a commodity.
    EXPECT_TRUE(grid.IsLocked(4, 5));
    EXPECT_FALSE(grid.IsLocked(4, 4));

    // Cells only: the message, nothing removed.
    grid.SetSelection({1, 1, 2, 2});
    // The selection covers parts of rows 1 and 2, which doesn't count as selecting whole rows.
    ui.cmdDelete_0->click();
    EXPECT_EQ(dialog.Model().grids.GetGridCommodityNames(kInputGrid), (std::vector<std::string>{"A", "B", "C", "D"}));

    // Two separate whole rows, as Ctrl and clicks on their headers select them.
    grid.SetSelection({-1, 1, -1, 1});
    // SetSelection marked row 1 as a whole row through column -1. Its one range can't hold a
    // second, separate row, so row 3 is added through the selection model, whose index counts rows
    // from 0.
    grid.Selection().select(grid.Model().index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    ui.cmdDelete_0->click();
    EXPECT_EQ(dialog.Model().grids.GetGridCommodityNames(kInputGrid), (std::vector<std::string>{"B", "D"}));
    // B moved up from row 2 to row 1 and brought its tick in column 4 along. B and D now fill two
    // rows, so row 3 is empty and becomes the active one.
    EXPECT_EQ(grid.CellText(4, 1), "1");
    EXPECT_EQ(grid.CellText(1, 3), "");
    EXPECT_EQ(grid.ActiveCell(), (grid::Cell{1, 3}));
    ui.cmdCancel->click();
  });
  EXPECT_EQ(prompt.Messages().back().text,
            "Multi-select full rows to be removed by clicking in column 0 of each row while holding down the Ctrl key.");
}

TEST_F(ProcessDialogCommands, CopyOffersItsOriginAndTheCopyOptions) {
  dao::Database& db = Db();
  // S1 serves as the second target scenario. PP2, added next, is the other origin to switch to: it
  // has units of its own but no comment.
  db.Execute("INSERT INTO tblScenarios (ScenarioName, Description) VALUES ('S1', 'first')");
  db.Execute("INSERT INTO tblITEMS (Component, Region, Item, Description) VALUES ('T', 'REGION1', 'PP2', 'second')");
  db.Execute("INSERT INTO tblSETS (ScenarioName, Region, Item, GroupFlags) VALUES ('BASE', 'REGION1', 'PP2', 1)");
  db.Execute("INSERT INTO tblITEMSUNITS (Region, Item, UnitComponent, UnitID) VALUES ('REGION1', 'PP2', 'TACT', 'PJ'), "
             "('REGION1', 'PP2', 'TCAP', 'PJa')");
  CSelector& selector = ShowItem("T", "PP1!REGION1");
  // Taken after the rows above went in, so that they don't count as changes.
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  // Run takes a plain function pointer, and a lambda converts to one only if it captures nothing.
  static auto copy = [](CSelector& s) { items::CopyItem(itemstest::WindowSubject(), s); };
  // The heading names the origin and ends in "\r\n"; the comment follows with its blanks intact.
  const std::string copied = "(Copy of comment for Process PP1 in region REGION1 in scenario BASE follows)\r\n  a comment ";

  // Into the origin's own scenario.
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK);
  Run(selector, copy, [&](frmAddItemTIMES& dialog) {
    Ui::frmAddItemTIMES& ui = dialog.Controls();
    EXPECT_EQ(dialog.ExitMode(), items::kCopyItem);
    EXPECT_EQ(Text(dialog.windowTitle()), "Copy Process PP1 in Region REGION1 from scenario BASE to scenario BASE");
    EXPECT_EQ(Text(ui.lblMessage->text()),
              "Target scenario (BASE) is same as origin scenario.  You must enter new Name and Description for this "
              "Process.  You may change Set Memberships, or I/O Commodities or PCG, or edit Comment.");
    EXPECT_TRUE(ui.fraCopyFrom->isVisible());
    EXPECT_TRUE(ui.chkCopyDeclarationOnly->isVisible());
    // With origin and target both BASE this option is shown but locked. The run into S1 below
    // finds it enabled.
    EXPECT_FALSE(ui.chkCopyDeclarationOnly->isEnabled());
    EXPECT_FALSE(ui.chkCopyAsLocalTechnology->isEnabled());
    EXPECT_EQ(Text(ui.chkCopyAsLocalTechnology->text()), "Copy as Local Technology");
    EXPECT_TRUE(ui.chkRetainParamInstances->isChecked());
    EXPECT_EQ(ListUtils::SelectedScenarioName(ui.cboOriginScenario), "BASE");
    // _DELETED is offered as an origin here, while the library isn't linked; the second run
    // expects it to be missing.
    EXPECT_GE(ui.cboOriginScenario->findData("_DELETED"), 0);
    EXPECT_EQ(Text(ui.txtName->text()), "PP1");
    EXPECT_EQ(Text(ui.txtComment->toPlainText()).size(), copied.size() - 1);  // the box keeps LF alone
    // The text box turns "\r\n" into a single line feed and so holds one character less. The model
    // keeps the text as it was built.
    EXPECT_EQ(dialog.Model().CopiedComment(), copied);
    EXPECT_EQ(Text(ui.cboRegion->currentText()), "REGION1");
    EXPECT_FALSE(ui.cboRegion->isEnabled());
    EXPECT_EQ(SelectedNode(ui.tvSets), "1T");

    // Brings up the explanation of the retain option and uses the first of the two queued answers.
    ui.cmdChkRetainDetails->click();

    // Another origin replaces what was typed; it has no comment.
    ui.txtName->setText("TYPED");
    // Only the start of the entry is matched, so the test doesn't depend on what follows the name
    // in the list.
    const int second = ui.cboOriginName->findText("PP2", Qt::MatchStartsWith);
    ASSERT_GE(second, 0);
    ui.cboOriginName->setCurrentIndex(second);
    emit ui.cboOriginName->activated(second);
    EXPECT_EQ(Text(ui.txtName->text()), "PP2");
    EXPECT_EQ(Text(ui.txtDescription->text()), "second");
    EXPECT_EQ(Text(ui.txtComment->toPlainText()), "");

    // A name in use: refused, the dialog stays open.
    ui.txtName->setText("ELC");
    // ELC is a commodity of the same region: a process can't take the name of an item of another
    // kind. The refusal uses the second queued answer.
    ui.cmdOK->click();
    EXPECT_TRUE(dialog.isVisible());
    ui.cmdCancel->click();
  });
  ASSERT_GE(prompt.Messages().size(), 2u);
  // The explanation came before the refusal of ELC, which makes it the last message but one.
  const ui::Message& details = prompt.Messages()[prompt.Messages().size() - 2];
  EXPECT_EQ(details.title,
            "Details re 'Retain TS and TID parameter instances for commodities not explicitly specified in process "
            "topology'");
  EXPECT_EQ(details.text.substr(0, 60), "Ensure checkbox is checked if you prefer to have some parame");
  EXPECT_EQ(prompt.Messages().back().text.substr(0, 57),
            "ELC is already being used in region REGION1 as a Commodit");

  // Into another scenario, with the library linked.
  Selection().SetEditScenarioName("S1");
  // Linking the library takes _DELETED out of the origins, as checked below. The flag is set back
  // once the run is over.
  TheModel().TechnologyLibraryLinked = true;
  Run(selector, copy, [&](frmAddItemTIMES& dialog) {
    Ui::frmAddItemTIMES& ui = dialog.Controls();
    EXPECT_EQ(Text(ui.lblMessage->text()).substr(0, 58), "Target scenario (S1) differs from origin scenario (BASE). ");
    EXPECT_TRUE(ui.chkCopyDeclarationOnly->isEnabled());
    EXPECT_FALSE(ui.chkCopyDeclarationOnly->isChecked());
    ui.chkCopyDeclarationOnly->click();
    EXPECT_TRUE(dialog.Model().m_bCopyDeclarationOnly);
    EXPECT_EQ(ui.cboOriginScenario->findData("_DELETED"), -1);
    // An origin scenario without the process, which empties the region, then BASE again and the process
    // picked in it: the caption names the origin's region.
    for (const char* origin : {"S1", "BASE"}) {
      // The scenario is looked up by the entry's data, so the text shown for it doesn't matter.
      const int entry = ui.cboOriginScenario->findData(origin);
      ui.cboOriginScenario->setCurrentIndex(entry);
      emit ui.cboOriginScenario->activated(entry);
    }
    const int picked = ui.cboOriginName->findText("PP1", Qt::MatchStartsWith);
    ASSERT_GE(picked, 0);
    ui.cboOriginName->setCurrentIndex(picked);
    emit ui.cboOriginName->activated(picked);
    EXPECT_EQ(Text(dialog.windowTitle()), "Copy Process PP1 in Region REGION1 from scenario BASE to scenario S1");
    ui.cmdCancel->click();
  });
  TheModel().TechnologyLibraryLinked = false;
  // Covers both runs: a refused OK followed by Cancel, and a Cancel after the origin was changed
  // several times.
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");
  EXPECT_EQ(testsupport::RowsNamingMissingItems(Db()), std::vector<std::string>{});
}

// With the library linked _DELETED is not offered as origin: a process listed there is copied from
// _DELETED still, never from an empty scenario.
TEST_F(ProcessDialogCommands, ACopyWhoseScenarioIsNotOfferedKeepsItAsTheOrigin) {
  dao::Database& db = Db();
  db.Execute("INSERT INTO tblITEMS (Component, Region, Item, Description) "
             "VALUES ('T', 'REGION1', 'OLDPP', 'old plant')");
  // OLDPP is declared in _DELETED alone, so no other scenario could supply its set membership.
  db.Execute("INSERT INTO tblSETS (ScenarioName, Region, Item, GroupFlags) VALUES ('_DELETED', 'REGION1', 'OLDPP', 1)");
  db.Execute("INSERT INTO tblItemsComments (ScenarioName, Item, Region, Comment) "
             "VALUES ('_DELETED', 'OLDPP', 'REGION1', 'kept')");
  // The output is stored only under _DELETED too, so ELC can reach the grid only if the topology
  // is read from there.
  db.Execute("INSERT INTO tblTIDDATA (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, "
             "Parameter, Value) VALUES ('REGION1', '-', 'OLDPP', 'ELC', '-', '-', '-', '-', '_DELETED', 'TOP-OUT', 1)");
  // The flag has to be set before BeforeShow runs, because that call fills the list of origin
  // scenarios.
  TheModel().TechnologyLibraryLinked = true;
  frmAddItemTIMES dialog(prompt, TheModel(), Selection(), Home().ProgramSettings());
  std::string component = "T", item = "OLDPP", region = "REGION1", scenario = "_DELETED";
  std::int32_t mode = items::kCopyItem, flags = 0;
  // Takes the place of a command, which lets the test name _DELETED as the origin directly.
  dialog.BeforeShow(component, item, region, scenario, mode, flags);
  TheModel().TechnologyLibraryLinked = false;
  Ui::frmAddItemTIMES& ui = dialog.Controls();
  // No entry matches _DELETED, so the combo has no selection and the list of names stays empty.
  // The checks that follow show that the model still holds the scenario and that name,
  // description, comment and grid were filled from it.
  EXPECT_EQ(ui.cboOriginScenario->currentIndex(), -1);
  EXPECT_EQ(ui.cboOriginName->count(), 0);
  EXPECT_EQ(dialog.Model().OldScenario(), "_DELETED");
  EXPECT_EQ(Text(ui.txtName->text()), "OLDPP");
  EXPECT_EQ(Text(ui.txtDescription->text()), "old plant");
  EXPECT_EQ(dialog.Model().CopiedComment(),
            "(Copy of comment for Process OLDPP in region REGION1 in scenario _DELETED follows)\r\nkept");
  EXPECT_EQ(dialog.GetGridCommodityNames(kOutputGrid), std::vector<std::string>{"ELC"});
  EXPECT_EQ(testsupport::RowsNamingMissingItems(Db()), std::vector<std::string>{});
}

// PP1 (making electricity) copied or moved from BASE, whose capacity value is 31.536, or from S2,
// which holds 7, into S1, which holds 5 for it: the capacity value box shows the origin's value,
// which the copy takes along, and OK without a change writes that. Each road is tried on the model
// as it opened.
TEST_F(ProcessDialogCommands, ACopyOrMoveShowsTheCapacityValueItWrites) {
  dao::Database& db = Db();
  db.Execute("INSERT INTO tblScenarios (ScenarioName, Description) VALUES ('S1', 'first'), ('S2', 'second')");
  db.Execute("INSERT INTO tblSETS (ScenarioName, Region, Item, GroupFlags) VALUES ('S2', 'REGION1', 'PP1', 1)");
  // Three different values tell the scenarios apart: 5 in the target S1, 31.536 in BASE and 7 in
  // S2. Seeing 5 in the box or in S1 afterwards would mean that the target's own value had been
  // kept.
  db.Execute("INSERT INTO tblTIDDATA (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, "
             "Parameter, Value) VALUES ('REGION1', '-', 'PP1', '-', '-', '-', '-', '-', 'S1', 'PRC_CAPACT', 5), "
             "('REGION1', '-', 'PP1', 'ELC', '-', '-', '-', '-', 'BASE', 'TOP-OUT', 1), "
             "('REGION1', '-', 'PP1', '-', 'ELC', '-', '-', '-', 'BASE', 'PRC_ACTUNT', 1), "
             "('REGION1', '-', 'PP1', '-', '-', '-', '-', '-', 'S2', 'PRC_CAPACT', 7), "
             "('REGION1', '-', 'PP1', 'ELC', '-', '-', '-', '-', 'S2', 'TOP-OUT', 1), "
             "('REGION1', '-', 'PP1', '-', 'ELC', '-', '-', '-', 'S2', 'PRC_ACTUNT', 1)");
  db.Execute("INSERT INTO tblITEMSUNITS (Region, Item, UnitComponent, UnitID) VALUES ('REGION1', 'PP1', 'TCAP', 'PJa')");
  std::string shown;
  // Works on a plain QDialog and finds the controls by object name, because the process dialog and
  // the item dialog are different classes that share these names.
  const auto showAndOK = [&shown](QDialog& dialog) {
    shown = Text(dialog.findChild<QLineEdit*>("txtCapUnitValue")->text());
    dialog.findChild<QPushButton*>("cmdOK")->click();
    // A refused OK leaves the dialog open. It is then reported and rejected, so that the command
    // can end and the next road be tried.
    if (dialog.isVisible()) {
      ADD_FAILURE() << "the dialog stayed open";
      dialog.reject();
    }
  };
  // The origin scenario S2 picked in the dialog's origin combo; its PP1 is picked with it.
  const auto fromS2 = [](QDialog& dialog) {
    auto* origins = dialog.findChild<QComboBox*>("cboOriginScenario");
    const int s2 = origins->findData("S2");
    // findData gives -1 when S2 isn't offered; going on with that would clear the selection
    // instead of picking an origin.
    ASSERT_GE(s2, 0);
    origins->setCurrentIndex(s2);
    emit origins->activated(s2);
  };
  static auto move = [](CSelector& s) { items::MoveItem(itemstest::WindowSubject(), s); };
  // One way to copy or move PP1 into S1, with the value that the box has to show and that S1 has
  // to hold afterwards.
  struct Road {
    const char* name;
    std::function<void(CSelector&)> run;
    std::string value;  // shown and written
  };
  const Road roads[] = {
      {"the process dialog's Copy",
       [&](CSelector& selector) {
         prompt.Press(ui::Answer::OK);  // a whole process copied from BASE under its name
         RunItemDialog<frmAddItemTIMES>(selector, Copy, [&](frmAddItemTIMES& dialog) { showAndOK(dialog); });
       },
       "31.536"},
      {"the process dialog's Copy from S2 picked in it",
       [&](CSelector& selector) {
         RunItemDialog<frmAddItemTIMES>(selector, Copy, [&](frmAddItemTIMES& dialog) {
           fromS2(dialog);
           showAndOK(dialog);
         });
       },
       "7"},
      {"the item dialog's Move",
       [&](CSelector& selector) {
         RunItemDialog<frmAddItem>(selector, move, [&](frmAddItem& dialog) { showAndOK(dialog); });
       },
       "31.536"},
      {"the item dialog's Move from S2 picked in it",
       [&](CSelector& selector) {
         RunItemDialog<frmAddItem>(selector, move, [&](frmAddItem& dialog) {
           fromS2(dialog);
           showAndOK(dialog);
         });
       },
       "7"},
      {"the item dialog's Copy From option",
       [&](CSelector& selector) {
         RunItemDialog<frmAddItem>(selector, move, [&](frmAddItem& dialog) {
           // The dialog opens through the Move command and is switched to copying here, before the
           // origin is picked.
           dialog.findChild<QRadioButton*>("optCopyFrom")->click();
           fromS2(dialog);
           showAndOK(dialog);
         });
       },
       "7"},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    // Each road overwrites the 5 in S1. Undoing that at the end of the pass gives the next road
    // the same starting values.
    dao::TransactionGuard trial(db);  // rolled back
    // Emptied so that a road whose callback never ran can't pass on the value shown by the one
    // before.
    shown.clear();
    // PP1 listed afresh from BASE (the list still shows the last road's outcome), then S1 editable.
    Selection().SetEditScenarioName("BASE");
    // Changing the group makes the tab read its list again, now that the tables are back as they
    // were.
    ShowTab("T").ChangeGroup();
    CSelector& selector = ShowItem("T", "PP1!REGION1");
    // Done only after PP1 was picked from the BASE list, so that BASE becomes the origin and S1
    // the target.
    Selection().SetEditScenarioName("S1");
    road.run(selector);
    EXPECT_EQ(shown, road.value);
    // Read while the transaction is still open, since the guard undoes the road's writes at the
    // end of the pass.
    EXPECT_EQ(db.Scalar("SELECT Value FROM tblTIDDATA WHERE Parameter = 'PRC_CAPACT' AND Item1 = 'PP1' AND "
                        "ScenarioName = 'S1'")
                  .ToDouble(),
              std::stod(road.value));
    EXPECT_EQ(testsupport::RowsNamingMissingItems(db), std::vector<std::string>{});
  }
}

TEST_F(ProcessDialogCommands, OKWritesTheProcessAndTheTabListsIt) {
  CSelector& selector = ShowTab("T");
  // Cleared first, so that a stamp found after the run can only come from this command.
  ClearStamp();
  Run(selector, New, [&](frmAddItemTIMES& dialog) {
    Ui::frmAddItemTIMES& ui = dialog.Controls();
    ui.txtName->setText("NEWP");
    ui.txtDescription->setText("new plant");
    dialog.Model().grids.AppendRows(kInputGrid, {{"GAS", "gas", "NRG", false}});
    dialog.Model().grids.AppendRows(kOutputGrid, {{"ELC", "electricity", "NRG", false}});
    // An output has to be ticked for the process to have a PCG. Rows count from 0 here, so this is
    // ELC, the only output.
    dialog.Model().grids.SetTick(kOutputGrid, 0, true);
    ui.cmdOK->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(dialog.Succeeded());
  });
  // The new process is in the tab's list and is also its current entry.
  EXPECT_EQ(CurrentKey(selector), "NEWP!REGION1");
  EXPECT_TRUE(Stamped());
  // Three rows are expected: GAS as input, ELC as output, and the activity row for the ticked ELC.
  // That last row names its commodity in Item3, where the other two use Item2.
  EXPECT_EQ(Count("SELECT count(*) FROM tblTIDDATA WHERE Item1 = 'NEWP' AND ((Parameter = 'TOP-IN' AND Item2 = 'GAS') "
                  "OR (Parameter = 'TOP-OUT' AND Item2 = 'ELC') OR (Parameter = 'PRC_ACTUNT' AND Item3 = 'ELC'))"),
            3);

  // A refused OK, then Cancel: as before the command.
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  prompt.Press(ui::Answer::OK);
  CSelector& edited = ShowItem("T", "NEWP!REGION1");
  Run(edited, Edit, [&](frmAddItemTIMES& dialog) {
    Ui::frmAddItemTIMES& ui = dialog.Controls();
    ui.txtDescription->setText("renamed");
    // ELC was the only ticked output, so the process is left without a PCG and OK has to refuse.
    dialog.Model().grids.SetTick(kOutputGrid, 0, false);
    ui.cmdOK->click();
    EXPECT_TRUE(dialog.isVisible());
    ui.cmdCancel->click();
  });
  EXPECT_EQ(prompt.Texts().back(),
            "None of the checkboxes in the PCG column are checked. At least one checkbox must be checked to indicate the "
            "PCG.");
  // The new description was in the box when OK was refused. It must not have reached the tables,
  // any more than the missing tick.
  EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");
  EXPECT_EQ(testsupport::RowsNamingMissingItems(Db()), std::vector<std::string>{});
}

}  // namespace

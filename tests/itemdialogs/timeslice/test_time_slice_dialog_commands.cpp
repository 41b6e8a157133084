#include <gtest/gtest.h>

#include <QtTest/QTest>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "itemdialogs/timeslice/forms/frm_add_item_times_time_slice.h"
#include "items/item_commands_test.h"
#include "support/query_rows.h"
#include "support/table_digests.h"
#include "ui_frmAddItemTIMESTimeSlice.h"
#include "widgets/list_views.h"

namespace {

using Names = std::vector<std::string>;

// The time-slice dialog as the TimeSlice tab's commands open it in a main window, on a copy of the
// demonstration model: REGION1 and REGION2 each hold ANNUAL and the seasons S and W, and the
// database says that every region has the same time slices.
class TimeSliceDialogCommands : public itemstest::ItemCommandsTest {
 protected:
  TimeSliceDialogCommands() : ItemCommandsTest({.templateFile = "DemoModel.mdb", .years = {}}) {}
  void SetUp() override {
    ItemCommandsTest::SetUp();
    OpenWithItemDialogs([this](dao::Database& db) {
      db.Execute("UPDATE tblUniversal SET [Value] = ? WHERE [Key] = 'SameTimeSlicesInEveryRegion'",
                 {dao::Value(SameTimeSlicesInEveryRegion() ? "True" : "False")});
    });
    prompt.Clear();  // the database's status, told at its first opening
    timeslices::RememberLastRegion("");
  }
  virtual bool SameTimeSlicesInEveryRegion() const { return true; }
  void TearDown() override {
    timeslices::RememberLastRegion("");
    ItemCommandsTest::TearDown();
  }
  void Run(CSelector& selector, void (*command)(CSelector&), std::function<void(frmAddItemTIMESTimeSlice&)> act) {
    RunItemDialog<frmAddItemTIMESTimeSlice>(selector, command, std::move(act));
  }

  static std::string Text(const QString& text) { return text.toStdString(); }
  // The order list's rows, the marked one as "*name".
  static Names OrderRows(const QTreeWidget* list) {
    Names rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
      const QTreeWidgetItem* row = list->topLevelItem(i);
      rows.push_back((ListUtils::ItemIcon(row) == 18 ? "*" : "") + Text(row->text(0)));
    }
    return rows;
  }
  static std::string SelectedNode(const QTreeWidget* tree) {
    const QTreeWidgetItem* node = tree->currentItem();
    return node ? ListUtils::ItemKey(node) : "";
  }
  // New's name M, description "Mid-season" and the Seasonal level, as a user enters them.
  static void EnterSeasonM(frmAddItemTIMESTimeSlice& dialog) {
    Ui::frmAddItemTIMESTimeSlice& ui = dialog.Controls();
    ui.txtName->setText("M");
    ui.txtDescription->setText("Mid-season");
    ListUtils::SelectTreeNodeByKey(ui.tvSets, "5W");
    emit ui.tvSets->itemClicked(ui.tvSets->currentItem(), 0);
  }
  // Every table as it was and the tab's list as it was.
  void ExpectNothingChanged(const testsupport::TableDigests& before, const Names& listed, CSelector& selector) {
    EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(Db())), "");
    EXPECT_EQ(ListKeys(selector), listed);
  }
  // The attribute rows of the slice, as "region parameter Item6".
  Names SliceRows(const std::string& slice) {
    return testsupport::QueryColumn(Db(),
                                    "SELECT Region || ' ' || Parameter || ' ' || Item6 FROM tblTIDDATA WHERE Item5 = ? "
                                    "ORDER BY 1",
                                    {dao::Value(slice)});
  }
};

// The same on a copy that says its regions have different time slices.
class TimeSliceDialogCommandsPerRegion : public TimeSliceDialogCommands {
 protected:
  bool SameTimeSlicesInEveryRegion() const override { return false; }
};

TEST_F(TimeSliceDialogCommands, NewOpensOnTheFilteredRegionsAndCancelChangesNothing) {
  CSelector& selector = ShowTab("W");
  const Names listed = ListKeys(selector);
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  Run(selector, New, [&](frmAddItemTIMESTimeSlice& dialog) {
    Ui::frmAddItemTIMESTimeSlice& ui = dialog.Controls();
    EXPECT_EQ(Text(dialog.windowTitle()), "New TimeSlice in scenario BASE");
    EXPECT_EQ(Text(ui.lblMain->text()), "Create New TimeSlice");
    EXPECT_EQ(Text(ui.cboRegion->currentText()), "REGION1");
    EXPECT_TRUE(ui.cboRegion->isEnabled());
    EXPECT_FALSE(ui.chkNameAndDescChangesOnlyToThisRegion->isVisible());
    EXPECT_FALSE(ui.lvSets->isVisible());
    EXPECT_FALSE(ui.cmdOK->isEnabled());
    EXPECT_EQ(dialog.focusWidget(), ui.txtName);
    EXPECT_EQ(Text(ui.lblParentTimeSlice->text()),
              "Parent TimeSlice cannot be specified until Seasonal/Weekly/Day-Night is selected.");
    EXPECT_EQ(Text(ui.lblSameTimeSliceSetting->text()),
              "NOTE: Database has the Same TimeSlices in Every Region, so TimeSlice Changes Apply in All Regions.");
    EXPECT_TRUE(ui.chkApplyTimeSliceToAllRegions->isChecked());
    // A season: the new row is marked at the end of the order and ANNUAL is its parent.
    EnterSeasonM(dialog);
    EXPECT_EQ(OrderRows(ui.lvTimeSliceLevel_0), (Names{"S", "W", "*M"}));
    EXPECT_EQ(Text(ui.cboParentTimeSlice->currentData().toString()), "ANNUAL");
    EXPECT_TRUE(ui.cmdOK->isEnabled());
    ui.cmdCancel->click();
  });
  // The close box is a Cancel too.
  Run(selector, New, [](frmAddItemTIMESTimeSlice& dialog) { dialog.close(); });
  ExpectNothingChanged(before, listed, selector);
}

TEST_F(TimeSliceDialogCommandsPerRegion, EditShowsTheSliceInItsOrderAndRefusesAnotherLevel) {
  CSelector& selector = ShowItem("W", "W!REGION1");
  const Names listed = ListKeys(selector);
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  Run(selector, Edit, [&](frmAddItemTIMESTimeSlice& dialog) {
    Ui::frmAddItemTIMESTimeSlice& ui = dialog.Controls();
    EXPECT_EQ(Text(dialog.windowTitle()), "Edit TimeSlice W in Region REGION1 in scenario BASE");
    EXPECT_EQ(Text(ui.lblMain->text()), "Edit TimeSlice W in Region REGION1 with Description:\r\n    'Winter'");
    EXPECT_EQ(Text(ui.txtName->text()), "W");
    EXPECT_FALSE(ui.cboRegion->isEnabled());
    // REGION2 has a W too.
    EXPECT_TRUE(ui.chkNameAndDescChangesOnlyToThisRegion->isVisible());
    EXPECT_EQ(dialog.focusWidget(), ui.chkNameAndDescChangesOnlyToThisRegion);
    EXPECT_EQ(SelectedNode(ui.tvSets), "5W");
    EXPECT_EQ(OrderRows(ui.lvTimeSliceLevel_0), (Names{"S", "*W"}));
    EXPECT_EQ(Text(ui.cboParentTimeSlice->currentData().toString()), "ANNUAL");
    EXPECT_FALSE(ui.cmdOK->isEnabled());
    prompt.Press(ui::Answer::OK);
    QTreeWidgetItem* weekly = ListUtils::FindItemByKey(ui.tvSets, "9W");
    QTest::mouseClick(ui.tvSets->viewport(), Qt::LeftButton, {}, ui.tvSets->visualItemRect(weekly).center());
    EXPECT_EQ(SelectedNode(ui.tvSets), "5W");
    // Moving the row changes the order: OK may save it.
    ui.cmdMoveUp_0->click();
    EXPECT_EQ(OrderRows(ui.lvTimeSliceLevel_0), (Names{"*W", "S"}));
    EXPECT_TRUE(ui.cmdOK->isEnabled());
    ui.cmdCancel->click();
  });
  EXPECT_EQ(prompt.Texts(), Names{"Changes to TimeSlice Level are not allowed when Copying/Editing a TimeSlice Item."});
  ExpectNothingChanged(before, listed, selector);
}

TEST_F(TimeSliceDialogCommands, BrowseAndCopyOpenWithTheirCaptions) {
  CSelector& selector = ShowItem("W", "S!REGION2");
  const Names listed = ListKeys(selector);
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  Run(selector, Browse, [&](frmAddItemTIMESTimeSlice& dialog) {
    Ui::frmAddItemTIMESTimeSlice& ui = dialog.Controls();
    EXPECT_EQ(Text(dialog.windowTitle()), "Browse TimeSlice S in Region REGION2 in scenario BASE");
    EXPECT_FALSE(ui.cmdCancel->isVisible());
    EXPECT_FALSE(ui.fraInfo->isEnabled());
    EXPECT_FALSE(ui.lvTimeSliceLevel_0->isEnabled());
    EXPECT_TRUE(ui.cmdOK->isEnabled());
    ui.cmdOK->click();
  });
  Run(selector, Copy, [&](frmAddItemTIMESTimeSlice& dialog) {
    Ui::frmAddItemTIMESTimeSlice& ui = dialog.Controls();
    EXPECT_EQ(Text(dialog.windowTitle()), "Copy TimeSlice S in Region REGION2 from scenario BASE to scenario BASE");
    EXPECT_EQ(OrderRows(ui.lvTimeSliceLevel_0), (Names{"S", "W", "*S"}));
    EXPECT_FALSE(ui.cmdOK->isEnabled());
    dialog.close();
  });
  ExpectNothingChanged(before, listed, selector);
}

// New on the TimeSlice tab writes the season M with its rows, in every region (the template region
// "-" too) or in the dialog's region alone as the database's setting says, and Edit renames it.
struct NewSliceCase {
  bool sameTimeSlicesInEveryRegion;
  Names regions;
};

class TimeSliceDialogNewAndEdit : public TimeSliceDialogCommands, public ::testing::WithParamInterface<NewSliceCase> {
 protected:
  bool SameTimeSlicesInEveryRegion() const override { return GetParam().sameTimeSlicesInEveryRegion; }
};

TEST_P(TimeSliceDialogNewAndEdit, NewWritesTheSliceAndEditRenamesIt) {
  Names expected;
  for (const std::string& region : GetParam().regions)
    expected.insert(expected.end(), {region + " G_YRFR -", region + " TS_PARENT ANNUAL"});
  expected.push_back("_GLOBAL TS_ORD_SEASON -");
  CSelector& selector = ShowTab("W");
  ClearStamp();
  Run(selector, New, [](frmAddItemTIMESTimeSlice& dialog) {
    EnterSeasonM(dialog);
    dialog.Controls().cmdOK->click();
  });
  EXPECT_EQ(CurrentKey(selector), "M!REGION1");
  EXPECT_EQ(SliceRows("M"), expected);
  EXPECT_EQ(Count("SELECT Value FROM tblTIDDATA WHERE Region = '_GLOBAL' AND Item5 = 'M' AND Parameter = 'TS_ORD_SEASON'"),
            3);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM tblITEMS WHERE Region = '_GLOBAL' AND Item = 'M'"), 1);
  EXPECT_TRUE(Stamped());

  Run(selector, Edit, [](frmAddItemTIMESTimeSlice& dialog) {
    dialog.Controls().txtName->setText("MS");
    dialog.Controls().cmdOK->click();
  });
  EXPECT_EQ(SliceRows("M"), Names{});
  EXPECT_EQ(SliceRows("MS"), expected);
  EXPECT_EQ(CurrentKey(selector), "MS!REGION1");
}

INSTANTIATE_TEST_SUITE_P(
    Settings, TimeSliceDialogNewAndEdit,
    ::testing::Values(NewSliceCase{true, {"-", "REGION1", "REGION2"}}, NewSliceCase{false, {"REGION1"}}),
    [](const auto& info) { return info.param.sameTimeSlicesInEveryRegion ? "Same" : "PerRegion"; });

// The level tree answers the arrow keys as it answers clicks: the note, the parent list and the
// order list follow the level shown, and OK saves that level.
TEST_F(TimeSliceDialogCommandsPerRegion, TheKeyboardChoosesTheLevelThatOKSaves) {
  CSelector& selector = ShowTab("W");
  const auto pressUntil = [](QTreeWidget* tree, const std::string& key) {
    for (int presses = 0; presses < 6 && SelectedNode(tree) != key; ++presses) QTest::keyClick(tree, Qt::Key_Down);
    ASSERT_EQ(SelectedNode(tree), key);
  };
  Run(selector, New, [&](frmAddItemTIMESTimeSlice& dialog) {
    Ui::frmAddItemTIMESTimeSlice& ui = dialog.Controls();
    ui.txtName->setText("DN");
    ui.txtDescription->setText("Night");
    ui.tvSets->setFocus();
    pressUntil(ui.tvSets, "5W");
    EXPECT_EQ(Text(ui.lblParentTimeSlice->text()), "Seasonal TimeSlice must have ANNUAL as Parent TimeSlice.");
    EXPECT_EQ(OrderRows(ui.lvTimeSliceLevel_0), (Names{"S", "W", "*DN"}));
    pressUntil(ui.tvSets, "17W");
    EXPECT_EQ(ui.tvSets->selectedItems().size(), 1);
    EXPECT_NE(Text(ui.lblParentTimeSlice->text()), "Seasonal TimeSlice must have ANNUAL as Parent TimeSlice.");
    EXPECT_EQ(OrderRows(ui.lvTimeSliceLevel_0), (Names{"*DN"}));
    EXPECT_EQ(Text(ui.cboParentTimeSlice->currentData().toString()), "S");
    ASSERT_TRUE(ui.cmdOK->isEnabled());
    ui.cmdOK->click();
  });
  EXPECT_EQ(CurrentKey(selector), "DN!REGION1");
  EXPECT_EQ(testsupport::QueryColumn(Db(),
                                     "SELECT Region || ' ' || Parameter || ' ' || Item6 FROM tblTIDDATA WHERE Item5 = 'DN' "
                                     "ORDER BY 1"),
            (Names{"REGION1 G_YRFR -", "REGION1 TS_PARENT S", "_GLOBAL TS_ORD_DAYNITE -"}));
  EXPECT_EQ(Count("SELECT GroupFlags FROM tblSETS WHERE Region = 'REGION1' AND Item = 'DN'"), 17);
}

// A day-night slice held by both regions, each under a season of its own, gets another parent in
// an edit: applied to every region holding it, each region ends with the new parent once and its
// own old parent gone; kept to the edited region, the other region keeps its parent.
TEST_F(TimeSliceDialogCommandsPerRegion, AnEditAppliedToEveryRegionGivesEachTheNewParentOnce) {
  const auto choose = [](QComboBox* combo, const char* value) {
    const int index = combo->findData(value);
    ASSERT_GE(index, 0) << value;
    combo->setCurrentIndex(index);
    emit combo->activated(index);
  };
  const auto newNight = [&](CSelector& selector, const char* parent) {
    Run(selector, New, [&](frmAddItemTIMESTimeSlice& dialog) {
      Ui::frmAddItemTIMESTimeSlice& ui = dialog.Controls();
      ui.txtName->setText("DN");
      ui.txtDescription->setText("Night");
      ListUtils::SelectTreeNodeByKey(ui.tvSets, "17W");
      emit ui.tvSets->itemClicked(ui.tvSets->currentItem(), 0);
      choose(ui.cboParentTimeSlice, parent);
      ASSERT_TRUE(ui.cmdOK->isEnabled());
      ui.cmdOK->click();
    });
  };
  const struct {
    const char* name;
    bool onlyThisRegion;
    const char* newName;
    Names rows;
  } cases[] = {
      {"every region, renamed", false, "DX",
       {"REGION1 G_YRFR -", "REGION1 TS_PARENT W", "REGION2 G_YRFR -", "REGION2 TS_PARENT W",
        "_GLOBAL TS_ORD_DAYNITE -"}},
      {"every region, same name", false, "DN",
       {"REGION1 G_YRFR -", "REGION1 TS_PARENT W", "REGION2 G_YRFR -", "REGION2 TS_PARENT W",
        "_GLOBAL TS_ORD_DAYNITE -"}},
      {"the edited region only", true, "DN",
       {"REGION1 G_YRFR -", "REGION1 TS_PARENT W", "REGION2 G_YRFR -", "REGION2 TS_PARENT ANNUAL",
        "_GLOBAL TS_ORD_DAYNITE -"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* slice : {"DN", "DX"})
      for (const char* table : {"tblTIDDATA", "tblSETS", "tblItemsComments"})
        Db().Execute(std::string("DELETE FROM ") + table + " WHERE " +
                         (std::string(table) == "tblTIDDATA" ? "Item5" : "Item") + " = ?",
                     {dao::Value(slice)});
    Db().Execute("DELETE FROM tblITEMS WHERE Item IN ('DN', 'DX')");
    newNight(ShowTab("W"), "S");
    // REGION2's DN, as another database brings it, under ANNUAL.
    for (const auto& [table, slice] : {std::pair{"tblITEMS", "Item"}, {"tblSETS", "Item"}, {"tblTIDDATA", "Item5"}}) {
      Db().Execute(std::string("CREATE TEMP TABLE copied AS SELECT * FROM ") + table + " WHERE Region = 'REGION1' AND " +
                   slice + " = 'DN'");
      Db().Execute("UPDATE copied SET Region = 'REGION2'");
      Db().Execute(std::string("INSERT INTO ") + table + " SELECT * FROM copied");
      Db().Execute("DROP TABLE copied");
    }
    Db().Execute("UPDATE tblTIDDATA SET Item6 = 'ANNUAL' WHERE Region = 'REGION2' AND Parameter = 'TS_PARENT'");
    ASSERT_EQ(SliceRows("DN"), (Names{"REGION1 G_YRFR -", "REGION1 TS_PARENT S", "REGION2 G_YRFR -",
                                      "REGION2 TS_PARENT ANNUAL", "_GLOBAL TS_ORD_DAYNITE -"}));
    CSelector& edited = ShowItem("W", "DN!REGION1");
    Run(edited, Edit, [&](frmAddItemTIMESTimeSlice& dialog) {
      Ui::frmAddItemTIMESTimeSlice& ui = dialog.Controls();
      ASSERT_TRUE(ui.chkNameAndDescChangesOnlyToThisRegion->isVisible());
      if (c.onlyThisRegion) ui.chkNameAndDescChangesOnlyToThisRegion->click();
      ui.txtName->setText(c.newName);
      choose(ui.cboParentTimeSlice, "W");
      ASSERT_TRUE(ui.cmdOK->isEnabled());
      ui.cmdOK->click();
    });
    EXPECT_EQ(SliceRows(c.newName), c.rows);
  }
}

// A parent row that cannot be written undoes the whole command, the dialog's rows included.
TEST_F(TimeSliceDialogCommands, AFailedParentRowUndoesTheDialogsRows) {
  CSelector& selector = ShowTab("W");
  const Names listed = ListKeys(selector);
  Db().Execute("CREATE TEMP TRIGGER planted BEFORE INSERT ON tblTIDDATA WHEN NEW.Parameter = "
                                "'TS_PARENT' BEGIN SELECT RAISE(ABORT, 'planted'); END");
  const testsupport::TableDigests before = testsupport::DigestTables(Db());
  prompt.Press(ui::Answer::OK).Press(ui::Answer::OK);
  Run(selector, New, [](frmAddItemTIMESTimeSlice& dialog) {
    EnterSeasonM(dialog);
    dialog.Controls().cmdOK->click();
  });
  EXPECT_EQ(prompt.Texts().at(0),
            "Unexpected error in modNewTimeSliceTIMES::CreateTSPARENTInstance: 3317 planted Please contact Veltrane!");
  ExpectNothingChanged(before, listed, selector);
}

}  // namespace

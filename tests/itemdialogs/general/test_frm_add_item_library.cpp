// The general item dialog on a library technology: PPCOAL of REGION1 of a copy of the
// demonstration model, linked to a library whose LIBPP maps to it (TOP-OUT of LIBCO2 and LIBELC,
// TOP-IN of LIBCOA), moved by the process tab's Move command (the tab's own: the main window's
// Move button refuses processes in this family).

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "core/settings.h"
#include "database/model_family.h"
#include "grid/forms/sheet_grid_view.h"
#include "itemdialogs/general/forms/frm_add_item.h"
#include "items/item_commands_test.h"
#include "items/window_subject.h"
#include "library/attached_tables.h"
#include "support/library_fixture.h"
#include "support/missing_items.h"
#include "support/query_rows.h"
#include "support/table_digests.h"
#include "ui_frmAddItem.h"

namespace {

using Strings = std::vector<std::string>;

// Seeds a small technology library and the map rows that tie PPCOAL to it, then runs the dialog
// and reads the item, map and data tables afterwards. In the dialog a grid pairs each library flow
// with the local commodity chosen for it; Choose acts as the user on those local rows, and OK
// carries the choices into the map and data rows. Column, MapRows and DataRows turn grid and
// tables into sorted or row-ordered string lists that can be compared whole. Two tests switch the
// model family for their duration and must switch it back.
class AddItemDialogLibrary : public itemstest::ItemCommandsTest {
 protected:
  AddItemDialogLibrary() : ItemCommandsTest({.templateFile = "DemoModel.mdb", .years = {}}) {}
  void SetUp() override {
    ItemCommandsTest::SetUp();
    // The three values differ, so each library row in the grid can be recognised by its number:
    // 0.1, 0.4 and 0.5.
    library.TimeIndependent({.region = "LIBREG", .parameter = "TOP-OUT", .items = {"LIBPP", "LIBCO2"}}, 0.1)
        .TimeIndependent({.region = "LIBREG", .parameter = "TOP-OUT", .items = {"LIBPP", "LIBELC"}}, 0.4)
        .TimeIndependent({.region = "LIBREG", .parameter = "TOP-IN", .items = {"LIBPP", "LIBCOA"}}, 0.5);
    // Closed once its rows are written, before the model's attached tables are pointed at the file
    // by path.
    library.Close();
    OpenWithItemDialogs([](dao::Database& db) {
      // The flag and the map row below belong together: the flag marks PPCOAL as a library
      // technology, and the map row names LIBPP as the one it comes from.
      db.Execute("UPDATE tblITEMS SET IsLibraryTechnology = 1 WHERE Item = 'PPCOAL' AND Region = 'REGION1'");
      db.Execute("INSERT INTO tblMapLibraryTechnologyToDatabase VALUES ('LIBPP', 'BASE', 'REGION1', 'PPCOAL')");
      // Three flows and one parameter without a commodity. PRC_CAPACT has a dash on both sides, so
      // it gives no row in the commodity grid but still has to travel with the map rows.
      for (const auto& [parameter, libraryCommodity, commodity] :
           {std::tuple<const char*, const char*, const char*>{"TOP-OUT", "LIBCO2", "CO2"},
            {"TOP-OUT", "LIBELC", "ELC"},
            {"TOP-IN", "LIBCOA", "COA"},
            {"PRC_CAPACT", "-", "-"}})
        db.Execute("INSERT INTO tblMapLibraryTechnologyParametersToDatabase (Parameter, Item1Library, Item2Library, "
                   "Item3Library, Item4Library, ScenarioName, Region, Item1, Item2, Item3, Item4, Operation) VALUES "
                   "(?, 'LIBPP', ?, '-', '-', 'BASE', 'REGION1', 'PPCOAL', ?, '-', '-', 'L')",
                   {dao::Value(parameter), dao::Value(libraryCommodity), dao::Value(commodity)});
    });
    // The link needs all three steps: the tables must reach the fixture's library, and the model
    // must know both that a library is linked and which region its rows carry.
    library::RepointAttachedTables(Db(), library.Path());
    TheModel().TechnologyLibraryLinked = true;
    TheModel().TechnologyLibraryRegion = testsupport::kLibraryRegion;
  }
  // Every move, copy and edit ends with no row naming an item that is gone, the map rows included.
  void TearDown() override {
    // Runs before the base class tears down, because the check still needs the open database.
    EXPECT_EQ(testsupport::RowsNamingMissingItems(Db()), Strings{});
    ItemCommandsTest::TearDown();
  }
  static void Move(CSelector& selector) { items::MoveItem(itemstest::WindowSubject(), selector); }
  // Fixed to Move, which most of these tests use. The two for the other family call RunItemDialog
  // themselves with Copy or Edit.
  static void Run(CSelector& selector, std::function<void(frmAddItem&)> act) {
    RunItemDialog<frmAddItem>(selector, Move, std::move(act));
  }
  // The user picks the commodity in the local row's list.
  static void Choose(grid::SheetGrid& grid, int row, const std::string& commodity) {
    const std::string list = grid.ComboList(5, row);
    int index = 0;
    // Counts the tab-separated entries up to the wanted one. Entry 0 is passed over, and the text
    // after the last tab is not compared: the index then simply points at it. In a list of COA,
    // ELC and GAS, asking for GAS compares ELC at 1, finds no further tab and ends at 2. The
    // commodity must therefore be in the list.
    for (size_t start = 0, tab; (tab = list.find('\t', start)) != std::string::npos; start = tab + 1, ++index)
      if (index > 0 && list.substr(start, tab - start) == commodity) break;
    grid.SetComboChoice(5, row, index);
    // Setting the choice from code is followed by the listener call, so that the dialog handles it
    // as a change made in the grid.
    grid.Listener()->Change(5, row);
  }
  // Grid rows count from 1, and the texts come back in row order, so library and local rows
  // alternate in the result.
  static Strings Column(const grid::SheetGrid& grid, int col) {
    Strings texts;
    for (int row = 1; row <= grid.MaxRows(); ++row) texts.push_back(grid.CellText(col, row));
    return texts;
  }
  // Joins the library commodity and the local one in one string, so a test sees at once which is
  // mapped to which.
  Strings MapRows(const std::string& technology) {
    return testsupport::QueryColumn(
        Db(),
        "SELECT ScenarioName || ' ' || Region || ' ' || Parameter || ' ' || Item2Library || ' ' || Item2 FROM "
        "tblMapLibraryTechnologyParametersToDatabase WHERE Item1 = ? ORDER BY 1",
        {dao::Value(technology)});
  }

  // "<scenario> <parameter> <Item2>" of the item's data rows in the region, both tables.
  Strings DataRows(const std::string& item, const std::string& region) {
    // UNION ALL keeps duplicates, so a row copied twice would show up as two entries. The numbered
    // parameters let both halves of the query share the same two values.
    return testsupport::QueryColumn(
        Db(),
        "SELECT ScenarioName || ' ' || Parameter || ' ' || Item2 FROM tblTIDDATA WHERE Item1 = ?1 AND Region = ?2 "
        "UNION ALL SELECT ScenarioName || ' ' || Parameter || ' ' || Item2 FROM tblTDATA WHERE Item1 = ?1 AND "
        "Region = ?2 ORDER BY 1",
        {dao::Value(item), dao::Value(region)});
  }

  // A member rather than a local of SetUp, so that the library lives on while the test works with
  // tables attached to its path.
  testsupport::LibraryFixture library;
};

TEST_F(AddItemDialogLibrary, AMovedLibraryTechnologyKeepsItsLinkWithTheChosenCommodities) {
  CSelector& selector = ShowItem("T", "PPCOAL!REGION1");
  Run(selector, [&](frmAddItem& dialog) {
    Ui::frmAddItem& ui = dialog.Controls();
    grid::SheetGrid& grid = ui.vasIOC->Grid();
    EXPECT_TRUE(ui.SSTab1->isTabVisible(0));
    EXPECT_FALSE(ui.tvSets->isEnabled());
    // Each flow takes two rows, the library's and below it the model's, so the local rows that
    // Choose works on are 2, 4 and 6.
    EXPECT_EQ(Column(grid, 1), (Strings{"Library", "BASE", "Library", "BASE", "Library", "BASE"}));
    EXPECT_EQ(Column(grid, 2), (Strings{"TOP-OUT", "TOP-OUT", "TOP-OUT", "TOP-OUT", "TOP-IN", "TOP-IN"}));
    EXPECT_EQ(Column(grid, 3), (Strings{"-", "REGION1", "-", "REGION1", "-", "REGION1"}));
    EXPECT_EQ(Column(grid, 5), (Strings{"LIBCO2", "CO2", "LIBELC", "ELC", "LIBCOA", "COA"}));
    EXPECT_EQ(Column(grid, 8), (Strings{"0.1", "1", "0.4", "1", "0.5", "1"}));
    EXPECT_EQ(grid.RowHeaderText(2), "L");
    EXPECT_EQ(grid.ColumnCaption(8), "2005/Value");
    EXPECT_EQ(grid.FrozenColumns(), 7);
    // Only the commodity of a local row can be chosen; the library's own row above it is locked.
    EXPECT_TRUE(grid.IsLocked(5, 1));
    EXPECT_FALSE(grid.IsLocked(5, 2));
    // rfind with position 0 is a test for a prefix: the list of row 6 begins with COA, the
    // commodity now mapped to LIBCOA.
    EXPECT_EQ(grid.ComboList(5, 6).rfind("COA\t", 0), 0u);
    ui.txtName->setText("PPLIB");
    // The new name reaches the local rows as soon as the box changes, while the library rows keep
    // LIBPP.
    EXPECT_EQ(Column(grid, 4), (Strings{"LIBPP", "PPLIB", "LIBPP", "PPLIB", "LIBPP", "PPLIB"}));

    // A commodity twice for TOP-OUT is refused, its second row's cell made active.
    Choose(grid, 2, "ELC");
    // Drops the messages from opening, so that the count of one below is the duplicate message
    // alone.
    prompt.Clear();
    prompt.Press(ui::Answer::OK);
    ui.cmdOK->click();
    EXPECT_EQ(prompt.Messages().size(), 1u);
    EXPECT_EQ(prompt.Messages().back().title, "Duplicate Commodities for same I/O Parameter");
    EXPECT_EQ(prompt.Messages().back().text,
              "The combo boxes specify duplicate Commodities for I/O Parameter TOP-OUT as follows:\r\n\r\n      ELC"
              "\r\n\r\nChange the combo box settings for I/O Parameter TOP-OUT so that no duplicate Commodities are "
              "specified.");
    EXPECT_EQ(grid.ActiveCell(), (grid::Cell{5, 4}));
    // A choice changed and changed back changes nothing.
    Choose(grid, 2, "CO2");
    EXPECT_FALSE(dialog.Model().ioGrid->CommoditiesChanged());
    // The one lasting change: the local commodity for LIBCOA goes from COA to GAS. The map and
    // data checks after the dialog look for GAS in the TOP-IN row.
    Choose(grid, 6, "GAS");
    EXPECT_TRUE(dialog.Model().ioGrid->CommoditiesChanged());
    EXPECT_TRUE(ui.cmdOK->isEnabled());
    ui.cmdOK->click();
  });
  // The item must still carry the library flag under its new name; otherwise the map rows would
  // belong to a local technology.
  EXPECT_EQ(Count("SELECT count(*) FROM tblITEMS WHERE Item = 'PPLIB' AND Region = 'REGION1' AND IsLibraryTechnology"),
            1);
  EXPECT_EQ(testsupport::QueryColumn(Db(),
                                     "SELECT LibraryTechnology || ' ' || ScenarioName || ' ' || Region FROM "
                                     "tblMapLibraryTechnologyToDatabase WHERE Technology = 'PPLIB'"),
            Strings{"LIBPP BASE REGION1"});
  // Four rows, as seeded: the library side is unchanged, TOP-IN now points to GAS, and PRC_CAPACT
  // came along although the grid never showed it.
  EXPECT_EQ(MapRows("PPLIB"), (Strings{"BASE REGION1 PRC_CAPACT - -", "BASE REGION1 TOP-IN LIBCOA GAS",
                                       "BASE REGION1 TOP-OUT LIBCO2 CO2", "BASE REGION1 TOP-OUT LIBELC ELC"}));
  // The handler's rewrite: every copied data row, the flows' among them, carries the chosen
  // commodities; the origin left BASE.
  EXPECT_EQ(DataRows("PPLIB", "REGION1"), (Strings{"BASE NCAP_COST -", "BASE PRC_ACTUNT -", "BASE PRC_CAPACT -",
                                                   "BASE TOP-IN GAS", "BASE TOP-OUT CO2", "BASE TOP-OUT ELC"}));
  // The move takes the rows of scenario BASE. The POLICY row stays with the old name, so PPCOAL
  // does not vanish altogether.
  EXPECT_EQ(DataRows("PPCOAL", "REGION1"), Strings{"POLICY ACT_BND -"});
  EXPECT_EQ(MapRows("PPCOAL"), Strings{});
}

// PPCOAL of REGION1 moved to REGION2, where a local PPCOAL of its own lives.
TEST_F(AddItemDialogLibrary, AMoveToAnotherRegionRefillsTheGridAndTakesEveryRowThere) {
  CSelector& selector = ShowItem("T", "PPCOAL!REGION1");
  // Kept from before the move, to show afterwards that the PPCOAL already living in REGION2 is
  // unchanged. It must not be empty, or that comparison would prove nothing.
  const Strings region2 = DataRows("PPCOAL", "REGION2");
  ASSERT_FALSE(region2.empty());
  Run(selector, [&](frmAddItem& dialog) {
    Ui::frmAddItem& ui = dialog.Controls();
    grid::SheetGrid& grid = ui.vasIOC->Grid();
    ui.txtName->setText("PPLIB2");
    // Chosen before the region changes, because the change refills the grid and the choice has to
    // survive it.
    Choose(grid, 6, "GAS");
    // Inside the callback this name is the combo index and hides the list of rows of the same name
    // outside.
    const int region2 = ui.cboRegion->findText("REGION2");
    ASSERT_GE(region2, 0);
    ui.cboRegion->setCurrentIndex(region2);
    emit ui.cboRegion->activated(region2);
    // Only the local rows take the new region; the library rows show a dash throughout.
    EXPECT_EQ(Column(grid, 3), (Strings{"-", "REGION2", "-", "REGION2", "-", "REGION2"}));
    EXPECT_EQ(Column(grid, 4), (Strings{"LIBPP", "PPLIB2", "LIBPP", "PPLIB2", "LIBPP", "PPLIB2"}));
    EXPECT_EQ(grid.CellText(5, 6), "GAS");
    ui.cmdOK->click();
  });
  EXPECT_EQ(MapRows("PPLIB2"), (Strings{"BASE REGION2 PRC_CAPACT - -", "BASE REGION2 TOP-IN LIBCOA GAS",
                                        "BASE REGION2 TOP-OUT LIBCO2 CO2", "BASE REGION2 TOP-OUT LIBELC ELC"}));
  EXPECT_EQ(Count("SELECT count(*) FROM tblITEMS WHERE Item = 'PPLIB2' AND Region = 'REGION2' AND "
                  "IsLibraryTechnology"),
            1);
  EXPECT_EQ(testsupport::QueryColumn(Db(),
                                     "SELECT LibraryTechnology || ' ' || ScenarioName || ' ' || Region FROM "
                                     "tblMapLibraryTechnologyToDatabase WHERE Technology = 'PPLIB2'"),
            Strings{"LIBPP BASE REGION2"});
  // Every row of the origin, read in its own region, reaches the new region with the chosen
  // commodities; the origin leaves BASE of its region, and REGION2's own PPCOAL is not touched.
  EXPECT_EQ(DataRows("PPLIB2", "REGION2"), (Strings{"BASE NCAP_COST -", "BASE PRC_ACTUNT -", "BASE PRC_CAPACT -",
                                                    "BASE TOP-IN GAS", "BASE TOP-OUT CO2", "BASE TOP-OUT ELC"}));
  // Nothing may be left under the new name in the old region, which would happen if the rows were
  // renamed there first and only partly moved.
  EXPECT_EQ(DataRows("PPLIB2", "REGION1"), Strings{});
  EXPECT_EQ(DataRows("PPCOAL", "REGION1"), Strings{"POLICY ACT_BND -"});
  EXPECT_EQ(MapRows("PPCOAL"), Strings{});
  // The set membership is counted for each region: the moved item loses its row in REGION1, while
  // the count further down still finds the one in REGION2.
  EXPECT_EQ(Count("SELECT count(*) FROM tblSETS WHERE Item = 'PPCOAL' AND ScenarioName = 'BASE' AND "
                  "Region = 'REGION1'"),
            0);
  EXPECT_EQ(DataRows("PPCOAL", "REGION2"), region2);
  EXPECT_EQ(Count("SELECT count(*) FROM tblSETS WHERE Item = 'PPCOAL' AND ScenarioName = 'BASE' AND "
                  "Region = 'REGION2'"),
            1);
}

// PPGAS of REGION1 moved to REGION2 as PPGAS2: every data row goes along, flows included.
TEST_F(AddItemDialogLibrary, AMoveOfALocalTechnologyFillsNoGridAndWritesNoMapRow) {
  CSelector& selector = ShowItem("T", "PPGAS!REGION1");
  // Both lists are read before the move: the first is what must arrive under the new name, the
  // second what must stay untouched.
  const Strings origin = DataRows("PPGAS", "REGION1");
  const Strings region2 = DataRows("PPGAS", "REGION2");
  Run(selector, [&](frmAddItem& dialog) {
    Ui::frmAddItem& ui = dialog.Controls();
    EXPECT_FALSE(ui.SSTab1->isTabVisible(0));
    // For a local technology the grid has no rows at all, so OK has no commodity choices to apply
    // and the rows go over as they are.
    EXPECT_EQ(ui.vasIOC->Grid().MaxRows(), 0);
    ui.txtName->setText("PPGAS2");
    const int index = ui.cboRegion->findText("REGION2");
    ASSERT_GE(index, 0);
    ui.cboRegion->setCurrentIndex(index);
    emit ui.cboRegion->activated(index);
    ui.cmdOK->click();
  });
  EXPECT_EQ(Count("SELECT count(*) FROM tblMapLibraryTechnologyToDatabase WHERE Technology = 'PPGAS2'"), 0);
  EXPECT_EQ(Count("SELECT count(*) FROM tblMapLibraryTechnologyParametersToDatabase WHERE Item1 = 'PPGAS2'"), 0);
  EXPECT_EQ(Count("SELECT count(*) FROM tblITEMS WHERE Item = 'PPGAS2' AND Region = 'REGION2' AND "
                  "NOT IsLibraryTechnology"),
            1);
  // Pins the list read at the start to known rows, so that the equality below cannot hold between
  // two empty or incomplete lists.
  EXPECT_EQ(origin, (Strings{"BASE NCAP_COST -", "BASE PRC_ACTUNT -", "BASE PRC_CAPACT -", "BASE TOP-IN GAS",
                             "BASE TOP-OUT CO2", "BASE TOP-OUT ELC"}));
  EXPECT_EQ(DataRows("PPGAS2", "REGION2"), origin);
  // Empty, unlike PPCOAL above: every row of PPGAS in this region belonged to BASE.
  EXPECT_EQ(DataRows("PPGAS", "REGION1"), Strings{});
  EXPECT_EQ(DataRows("PPGAS", "REGION2"), region2);
}

// The other family, faked: Copy offers "Copy as Local Technology".
TEST_F(AddItemDialogLibrary, InTheOtherFamilyACopyBecomesLocalOnlyAfterItsQuestion) {
  CSelector& selector = ShowItem("T", "PPCOAL!REGION1");
  // The family is set for the program and not for the fixture, so it has to be set back after the
  // dialog. The item is shown first, while the usual family still holds.
  modMARKAL_TIMES::SetModelFamily(ProgramSettings().Family, true);
  // The copy therefore goes from BASE to POLICY under the same name, which is the case in which
  // the origin is affected too.
  Selection().SetEditScenarioName("POLICY");
  dao::Database& db = Db();
  RunItemDialog<frmAddItem>(selector, Copy, [&](frmAddItem& dialog) {
    Ui::frmAddItem& ui = dialog.Controls();
    ASSERT_TRUE(ui.chkCopyAsLocalTechnology->isVisible());
    ASSERT_TRUE(ui.chkCopyAsLocalTechnology->isEnabled());
    // Unticking after the memberships changed puts them back, once.
    ui.chkCopyAsLocalTechnology->setChecked(true);
    EXPECT_TRUE(ui.lvSets->isEnabled());
    // Guards the click on entry 0, which needs at least one membership in the list.
    ASSERT_FALSE(dialog.Model().sets.Entries().empty());
    // Changes a membership, so that unticking the box has something to put back.
    dialog.Model().sets.lvSets_ItemClick(0);
    prompt.Clear();
    prompt.Press(ui::Answer::OK);
    ui.chkCopyAsLocalTechnology->setChecked(false);
    // Compares the whole list of texts, so a second message for the same untick would fail here as
    // well.
    EXPECT_EQ(prompt.Texts(), Strings{"Since you are no longer Copying as/Changing to a Local Technology, Set "
                                      "Memberships will revert to those for the Library Technology being "
                                      "copied/edited."});
    // The memberships are back at the flags the dialog opened with, and the list is locked again
    // as for a library technology.
    EXPECT_EQ(dialog.Model().sets.GroupFlags(), dialog.Model().m_lIniGroupFlags);
    EXPECT_FALSE(ui.lvSets->isEnabled());

    // Under the origin's name the question says that the origin becomes local too; No keeps the
    // dialog open with nothing written.
    ui.chkCopyAsLocalTechnology->setChecked(true);
    // Taken while the dialog is open and just before OK, so the comparison covers exactly the
    // attempt that ends with No.
    const testsupport::TableDigests before = testsupport::DigestTables(db);
    prompt.Clear();
    // The answers are used in the order they are queued: OK goes to the first question, No to the
    // one about local or library.
    prompt.Press(ui::Answer::OK).Press(ui::Answer::No);  // a copy of BASE under its name is asked about first
    ui.cmdOK->click();
    ASSERT_FALSE(prompt.Messages().empty());
    EXPECT_EQ(prompt.Messages().back().title, "Copy as Local Technology, or as Library Technology?");
    EXPECT_EQ(prompt.Messages().back().text.rfind("If you copy this as a Local Technology, the Library Technology in "
                                                  "the 'Copy From' scenario will also be changed",
                                                  0),
              0u);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(testsupport::ChangedTables(before, testsupport::DigestTables(db)), "");
    // The second press of OK asks both questions again, so both answers are queued anew, this time
    // ending with Yes.
    prompt.Press(ui::Answer::OK).Press(ui::Answer::Yes);
    ui.cmdOK->click();
  });
  // Reached even if an ASSERT inside the callback fails, since that leaves only the callback.
  modMARKAL_TIMES::SetModelFamily(ProgramSettings().Family, false);
  // No region 1 row may keep the flag: the origin became local along with the copy, as the
  // question announced.
  EXPECT_EQ(Count("SELECT count(*) FROM tblITEMS WHERE Item = 'PPCOAL' AND Region = 'REGION1' AND IsLibraryTechnology"),
            0);
  EXPECT_EQ(Count("SELECT count(*) FROM tblMapLibraryTechnologyParametersToDatabase WHERE Region = 'REGION1'"), 0);
  EXPECT_EQ(Count("SELECT count(*) FROM tblMapLibraryTechnologyToDatabase WHERE Region = 'REGION1'"), 0);
  // The data rows lose their link as well; N is the operator expected on every row once nothing
  // comes from the library.
  EXPECT_EQ(Count("SELECT count(*) FROM tblTIDDATA WHERE Item1 = 'PPCOAL' AND Region = 'REGION1' AND "
                  "LibraryOperator <> 'N'"),
            0);
}

// The other family, faked: Edit exchanges the commodities of the two TOP-OUT instances; the data
// rows follow through the work scenario without colliding.
TEST_F(AddItemDialogLibrary, InTheOtherFamilyAnEditsChoicesReachTheDataRows) {
  dao::Database& db = Db();
  // Gives the CO2 row the value 2 and leaves the ELC row at its own, so that after the exchange
  // the values tell which row went where. With equal values a swap and no change would look the
  // same.
  db.Execute("UPDATE tblTIDDATA SET LibraryOperator = 'L', [Value] = CASE Item2 WHEN 'CO2' THEN 2 ELSE [Value] END "
             "WHERE Item1 = 'PPCOAL' AND Region = 'REGION1'");
  CSelector& selector = ShowItem("T", "PPCOAL!REGION1");
  modMARKAL_TIMES::SetModelFamily(ProgramSettings().Family, true);
  RunItemDialog<frmAddItem>(selector, Edit, [&](frmAddItem& dialog) {
    Ui::frmAddItem& ui = dialog.Controls();
    grid::SheetGrid& grid = ui.vasIOC->Grid();
    ASSERT_EQ(Column(grid, 5), (Strings{"LIBCO2", "CO2", "LIBELC", "ELC", "LIBCOA", "COA"}));
    // For a moment both TOP-OUT rows hold ELC. That is allowed, as duplicates are looked for at
    // OK, and the next choice resolves it.
    Choose(grid, 2, "ELC");
    Choose(grid, 4, "CO2");
    ui.cmdOK->click();
  });
  modMARKAL_TIMES::SetModelFamily(ProgramSettings().Family, false);
  // The library side keeps its order and the local side is crossed over: LIBCO2 now maps to ELC
  // and LIBELC to CO2.
  EXPECT_EQ(MapRows("PPCOAL"), (Strings{"BASE REGION1 PRC_CAPACT - -", "BASE REGION1 TOP-IN LIBCOA COA",
                                        "BASE REGION1 TOP-OUT LIBCO2 ELC", "BASE REGION1 TOP-OUT LIBELC CO2"}));
  // The value stays with its row while the commodity changes: the row that was CO2 with 2 is now
  // ELC with 2, and the former ELC row is CO2 with 1. Renaming one directly to the other would
  // have met a row of that name already there.
  EXPECT_EQ(testsupport::QueryColumn(db, "SELECT Parameter || ' ' || Item2 || ' ' || [Value] FROM tblTIDDATA WHERE "
                                         "Item1 = 'PPCOAL' AND Region = 'REGION1' AND Parameter = 'TOP-OUT' ORDER BY 1"),
            (Strings{"TOP-OUT CO2 1.0", "TOP-OUT ELC 2.0"}));
  // The work scenario holds rows only during the exchange, so none may remain in it afterwards.
  EXPECT_EQ(Count("SELECT count(*) FROM tblTIDDATA WHERE ScenarioName = '_TMPSCEN'"), 0);
}

}  // namespace

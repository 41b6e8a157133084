// OK in the library parameter editor: the commodity checks and the save into map and data rows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library_editor_model.h"
#include "support/query_rows.h"

namespace {

using Strings = std::vector<std::string>;

class LibraryEditorSaving : public librarytest::LibraryEditorTest {
 protected:
  void SetUp() override {
    LibraryEditorTest::SetUp();
    // Loading tests leave the grid without a listener. Here the editor listens to it, so that
    // entries typed into cells reach the editor.
    grid.SetListener(&editor);
  }
  // Map rows: parameter, Item2, operation and the first three numbers; data rows of T1: scenario,
  // parameter, Item2, tag and the first three values (or the value).
  Strings MapRows() {
    // Each map row becomes one text. The ifnull calls matter because in SQL a single Null operand
    // would turn the whole concatenation into Null. Sorting by that text puts FLO_DELIV at index
    // 0, NCAP_COST at 1 and PRC_CAPACT at 2 while each has one row, and the tests index by that.
    return testsupport::QueryColumn(
        Db(), "SELECT Parameter || ' ' || Item2 || ' ' || ifnull(Operation, 'Null') || ' ' || ifnull(T2005, 'Null') "
              "|| ' ' || ifnull(T2010, 'Null') || ' ' || ifnull(T2015, 'Null') FROM "
              "tblMapLibraryTechnologyParametersToDatabase ORDER BY 1");
  }
  Strings DataRows() {
    // ORDER BY applies to the whole union, so time series and time-independent rows are mixed by
    // scenario and then parameter. The tests rely on this when they take the first, second or last
    // row.
    return testsupport::QueryColumn(
        Db(), "SELECT ScenarioName || ' ' || Parameter || ' ' || Item2 || ' ' || LibraryOperator || ' ' || "
              "ifnull(T2005, 'Null') || ' ' || ifnull(T2010, 'Null') || ' ' || ifnull(T2015, 'Null') FROM tblTDATA "
              "WHERE Item1 = 'T1' UNION ALL SELECT ScenarioName || ' ' || Parameter || ' ' || Item2 || ' ' || "
              "LibraryOperator || ' ' || [Value] FROM tblTIDDATA WHERE Item1 = 'T1' ORDER BY 1");
  }
  std::string Stamp() { return Db().Scalar("SELECT ModifyDate FROM tblScenarios WHERE ScenarioName = 'S1'").TextOr(); }
  // Two more FLO_DELIV instances of T1 (library commodities LIBC2, LIBC3) on GAS and TOTAL_COM.
  void MoreCommodityInstances() {
    // Called before Load, since the grid shows the map rows found at loading. "L" with no numbers
    // means that both instances take the library's values.
    Map("FLO_DELIV", "LIBC2", "GAS", "L", {});
    Map("FLO_DELIV", "LIBC3", "TOTAL_COM", "L", {});
  }
};

TEST_F(LibraryEditorSaving, DuplicateCommoditiesOfOneTechnologyAndParameter) {
  MoreCommodityInstances();
  Load(0);
  ASSERT_EQ(editor.InstanceCount(), 5);  // FLO_DELIV ×3, NCAP_COST, PRC_CAPACT
  // Instance n fills grid rows 3n-2 to 3n and its commodity is in column 5 of the third row, so
  // the three FLO_DELIV combos are at rows 3, 6 and 9. With row 3 on ELC already, these two
  // entries make three equal ones.
  Enter(5, 6, "ELC");
  Enter(5, 9, "ELC");
  prompt.Press(ui::Answer::OK);
  editor.cmdOK_Click();
  EXPECT_EQ(prompt.Messages().back().title,
            "Duplicate Commodities for same Scenario, I/O Parameter, Region, Technology combination");
  EXPECT_EQ(prompt.Texts().back(),
            "The combo boxes specify duplicate Commodities. There are 3 instances for Scenario S1, I/O Parameter "
            "FLO_DELIV, Region REGION1, Technology T1 that specify the Commodity ELC. The first duplicate instance has "
            "focus.\r\n\r\nChange the combo box settings for Scenario S1, I/O Parameter FLO_DELIV, Region REGION1, "
            "Technology T1 so that no duplicate Commodities are specified.");
  // The count of 3 includes the instance at row 3, but the focus goes to row 6, the first one that
  // repeats an earlier commodity.
  EXPECT_EQ(grid.ActiveCell(), (grid::Cell{5, 6}));
  EXPECT_FALSE(editor.DataUpdated);

  // Columns 6 and 7 are not compared; "-" never clashes.
  Enter(5, 9, "TOTAL_COM");
  // With row 9 back on TOTAL_COM, rows 3 and 6 still share ELC. A different text in column 6 must
  // not make them count as distinct.
  grid.SetCellText(6, 6, "OTHER");
  prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(editor.CheckNoDuplicateCommodities());
  Enter(5, 6, "GAS");
  // Now ELC, GAS and TOTAL_COM occur once each. No answer is queued because no message is
  // expected.
  EXPECT_TRUE(editor.CheckNoDuplicateCommodities());
}

TEST_F(LibraryEditorSaving, ACommodityLinkedAlreadyIsRefusedForSelectedGridRowsOnly) {
  MoreCommodityInstances();
  Load(0);
  Enter(5, 3, "GAS");  // FLO_DELIV LIBC on ELC to GAS, which LIBC2's instance has
  // Mode 0 puts all of T1's instances in the grid, where the duplicate check can see both sides of
  // such a clash. Selected grid rows may be just some of the instances, so there the stored links
  // have to be looked up as well.
  EXPECT_TRUE(editor.CheckCommoditiesNotAlreadyMapped());

  data.SetMaxCols(14);
  // Three data rows plus the add row at the end.
  data.SetMaxRows(4);
  const char* rows[3][2] = {{"ELC", "×"}, {"GAS", "L"}, {"TOTAL_COM", "L"}};
  for (int r = 1; r <= 3; ++r) {
    const std::vector<std::string> cells = {"S1", "FLO_DELIV", "", "REGION1", "-", "T1", rows[r - 1][0], "-", "-"};
    for (size_t c = 0; c < cells.size(); ++c) data.SetCellText(static_cast<int>(c) + 1, r, cells[c]);
    data.SetCellText(13, r, rows[r - 1][1]);
  }
  // A column of -1 selects whole rows; the editor refuses a selection of partial ones.
  data.SetSelection({-1, 1, -1, 3});
  Load(3);
  ASSERT_EQ(editor.InstanceCount(), 3);
  // A combo set back is not looked up; two changed to linked commodities name the first.
  Enter(5, 3, "GAS");
  // The combo is compared with the text it had at loading, so going to GAS and back to ELC leaves
  // nothing to look up.
  Enter(5, 3, "ELC");
  EXPECT_TRUE(editor.CheckCommoditiesNotAlreadyMapped());
  Enter(5, 6, "TOTAL_COM");
  // The lookup goes by the stored links, not by the grid. TOTAL_COM counts as taken although row 9
  // has just given it up, and ELC is still linked by row 3, which gives the 2 instances of the
  // message.
  Enter(5, 9, "ELC");
  prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(editor.CheckCommoditiesNotAlreadyMapped());
  EXPECT_EQ(prompt.Messages().back().title,
            "Scenario, I/O Parameter, Region, Technology, Commodity combination(s) already in local database");
  const std::string first = "Scenario S1, I/O Parameter FLO_DELIV, Region REGION1, Technology T1, Commodity TOTAL_COM";
  EXPECT_EQ(prompt.Texts().back(),
            "There is (are) 2 instance(s) where the combo boxes specify Commodities that would create Scenario, I/O "
            "Parameter, Region, Technology, Commodity combination(s) already in the local database as Library "
            "Technology Parameter(s).\r\n\r\nThe first such instance is for " + first +
                ". This parameter instance is already in the local database as a Library Technology Parameter.\r\n\r\n"
                "Change the combo box setting for " + first +
                " to a Commodity that is not already in the local database.\r\n\r\nNOTE: Changes to combo box "
                "settings that are allowed when you invoke 'Edit Library Technology Parameters' for the TS or TID "
                "spreads are more restricted than when you invoke for the Technology/Parameter Items listview.");
  EXPECT_EQ(grid.ActiveCell(), (grid::Cell{5, 6}));
}

TEST_F(LibraryEditorSaving, OnlyChangedInstancesAreWrittenByTheirOperation) {
  // Starts the instance from "L" without numbers, so that the save has to change both its
  // operation and its numbers.
  Db().Execute("UPDATE tblMapLibraryTechnologyParametersToDatabase SET Operation = 'L', T2005 = NULL, T2010 = NULL, "
               "T2015 = NULL WHERE Parameter = 'FLO_DELIV'");
  // A fixed old date makes it visible if saving were to touch the scenario's stamp.
  Db().Execute("UPDATE tblScenarios SET ModifyDate = '2001-01-01 00:00:00' WHERE ScenarioName = 'S1'");
  const std::string stamp = Stamp();
  Load(0);
  // Instance 1: "L" to "×" with 2 everywhere; instance 3: "+" 1.5 to 2.5; instance 2 untouched.
  Enter(8, 2, "×");
  for (int col = 9; col <= 18; ++col) Enter(col, 2, "2");
  Enter(9, 8, "2.5");
  EXPECT_TRUE(editor.Controls().cmdOKEnabled);
  editor.cmdOK_Click();
  EXPECT_TRUE(editor.DataUpdated);
  EXPECT_TRUE(editor.Controls().closeRequested);
  // NCAP_COST keeps its "L" and its Nulls, as none of its cells changed.
  EXPECT_EQ(MapRows(), (Strings{"FLO_DELIV ELC × 2.0 2.0 2.0", "NCAP_COST - L Null Null Null",
                                "PRC_CAPACT - + 2.5 Null Null"}));
  // Library values 10 and 20 times 2 give 20 and 40. 2015 stays Null because the library has no
  // value there, even though the number is 2. PRC_CAPACT is 31.5 + 2.5 = 34. NCAP_COST had no data
  // row and gets none while it is unchanged.
  EXPECT_EQ(DataRows(), (Strings{"S1 FLO_DELIV ELC × 20.0 40.0 Null", "S1 PRC_CAPACT - + 34.0"}));
  EXPECT_EQ(Stamp(), stamp);

  // "O" with empty numbers: Null in both rows; a missing data row is added.
  Load(0);
  // "O" puts the row's own numbers in place of the library values 5 and 6, so empty numbers end up
  // as Null data.
  Enter(8, 5, "O");
  editor.cmdOK_Click();
  EXPECT_EQ(MapRows()[1], "NCAP_COST - O Null Null Null");
  EXPECT_EQ(DataRows()[1], "S1 NCAP_COST - O Null Null Null");
}

TEST_F(LibraryEditorSaving, CommodityChangesAreStagedAndMovedBack) {
  // A plain local row of GAS gives way to the linked row.
  Db().Execute("INSERT INTO tblTDATA (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, "
               "Parameter, LibraryOperator, T2005) VALUES ('REGION1', '-', 'T1', 'GAS', '-', '-', '-', '-', 'S1', "
               "'FLO_DELIV', 'N', 99)");
  Load(0);
  Enter(5, 3, "GAS");
  editor.cmdOK_Click();
  ASSERT_TRUE(editor.DataUpdated);
  // The operation was stored as "x". Saving the instance writes the sign that the grid shows, "×".
  EXPECT_EQ(MapRows()[0], "FLO_DELIV GAS × 2.0 2.0 2.0");
  // The values are again 10 × 2 and 20 × 2. The 99 of the plain row is gone with that row.
  EXPECT_EQ(DataRows()[0], "S1 FLO_DELIV GAS × 20.0 40.0 Null");
  EXPECT_EQ(Db().Scalar("SELECT count(*) FROM tblTDATA WHERE ScenarioName = '_TMPSCEN'").ToLong(), 0);

  // Two instances exchange their commodities.
  Map("FLO_DELIV", "LIBC2", "ELC", "L", {});
  Db().Execute("INSERT INTO tblTDATA (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, "
               "Parameter, LibraryOperator, T2005) VALUES ('REGION1', '-', 'T1', 'ELC', '-', '-', '-', '-', 'S1', "
               "'FLO_DELIV', 'L', 5)");
  Load(0);
  // Each new commodity is still held by the other instance's data row, so writing either one
  // straight into S1 would meet an existing key. Staging both under _TMPSCEN frees the keys before
  // the rows move back.
  Enter(5, 3, "ELC");
  Enter(5, 6, "GAS");
  editor.cmdOK_Click();
  ASSERT_TRUE(editor.DataUpdated);
  EXPECT_EQ(testsupport::QueryColumn(Db(), "SELECT Item2Library || ' ' || Item2 FROM "
                                           "tblMapLibraryTechnologyParametersToDatabase WHERE Parameter = 'FLO_DELIV' "
                                           "ORDER BY 1"),
            (Strings{"LIBC ELC", "LIBC2 GAS"}));
  // Data follows the instance, not the commodity: LIBC brings its 20 to ELC. LIBC2 is on "L" and
  // its library value is empty, so the 5 planted in its old row does not survive.
  EXPECT_EQ(testsupport::QueryColumn(Db(), "SELECT Item2 || ' ' || ifnull(T2005, 'Null') FROM tblTDATA WHERE "
                                           "Parameter = 'FLO_DELIV' AND ScenarioName = 'S1' ORDER BY 1"),
            (Strings{"ELC 20.0", "GAS Null"}));
}

TEST_F(LibraryEditorSaving, AnInstanceThatCannotBeStoredIsLeftWholeAndTheOthersSaved) {
  Db().Execute("INSERT INTO tblTDATA (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, "
               "Parameter, LibraryOperator, T2005) VALUES ('REGION1', '-', 'T1', 'GAS', '-', '-', '-', '-', 'S1', "
               "'FLO_DELIV', 'N', 99)");
  // A key planted so that FLO_DELIV cannot be stored under "÷".
  Db().Execute("CREATE UNIQUE INDEX planted ON tblTDATA (Parameter, LibraryOperator)");
  Db().Execute("INSERT INTO tblTDATA (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, "
               "Parameter, LibraryOperator) VALUES ('REGION1', '-', 'T2', '-', '-', '-', '-', '-', 'BASE', "
               "'FLO_DELIV', '÷')");
  // Taken after the planting. The planted row belongs to T2, so DataRows, which reads T1 only,
  // does not show it.
  const Strings before = DataRows();
  Load(0);
  // "÷" meets the planted key, and GAS would displace the "N" row there. The third entry changes
  // another instance, which has to be saved all the same.
  Enter(8, 2, "÷");
  Enter(5, 3, "GAS");
  Enter(9, 8, "3");
  prompt.Press(ui::Answer::OK);
  editor.cmdOK_Click();
  EXPECT_EQ(prompt.Messages().back().title, "Duplicate Parameter Instance");
  EXPECT_EQ(prompt.Texts().back(), "Saving the parameter instance:\r\n   'S1', 'FLO_DELIV', 'REGION1', 'T1', 'ELC', '-', "
                                   "'-', \r\nas:\r\n   'S1', 'FLO_DELIV', 'REGION1', 'T1', 'GAS', '-', '-', \r\nwould "
                                   "create a duplicate entry. Therefore this instance will not be saved.");
  EXPECT_TRUE(editor.DataUpdated);
  // Still the stored "x" and not "×", which shows that the map row was not written at all.
  EXPECT_EQ(MapRows()[0], "FLO_DELIV ELC x 2.0 2.0 2.0");
  Strings after = DataRows();
  EXPECT_EQ(after[0], before[0]);  // the FLO_DELIV rows, the "N" row of GAS included
  EXPECT_EQ(after[1], before[1]);
  // 31.5 + 3 = 34.5, saved although the instance before it was refused.
  EXPECT_EQ(after.back(), "S1 PRC_CAPACT - + 34.5");

  // A map row whose update is refused: the save-error notice, its data row as before.
  Db().Execute("DROP INDEX planted");
  // RAISE(ABORT) undoes only the refused statement and leaves the transaction open. Restoring the
  // instance's data row is therefore up to the editor.
  Db().Execute("CREATE TRIGGER refuse BEFORE UPDATE ON tblMapLibraryTechnologyParametersToDatabase WHEN "
               "OLD.Parameter = 'PRC_CAPACT' BEGIN SELECT RAISE(ABORT, 'refused'); END");
  Load(0);
  Enter(9, 8, "4");
  prompt.Press(ui::Answer::OK);
  editor.cmdOK_Click();
  EXPECT_EQ(prompt.Messages().back().title, "Error Saving Parameter Instance");
  EXPECT_EQ(prompt.Texts().back().rfind("Error# ", 0), 0u);
  // Without the undo this would read 35.5, from 31.5 + 4.
  EXPECT_EQ(DataRows().back(), "S1 PRC_CAPACT - + 34.5");
}

TEST_F(LibraryEditorSaving, AFailedMoveBackSavesNothingAndAMissingLinkIsTold) {
  // A linked row of GAS in S1 that the staged row cannot join.
  Db().Execute("INSERT INTO tblTDATA (Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, "
               "Parameter, LibraryOperator, T2005) VALUES ('REGION1', '-', 'T1', 'GAS', '-', '-', '-', '-', 'S1', "
               "'FLO_DELIV', 'L', 99)");
  const Strings maps = MapRows(), rows = DataRows();
  Load(0);
  Enter(5, 3, "GAS");
  // A valid change of another instance. The move back covers all the staged rows together, so its
  // failure has to take this one along too.
  Enter(9, 8, "3");
  prompt.Press(ui::Answer::OK);
  editor.cmdOK_Click();
  EXPECT_EQ(prompt.Texts().back().rfind("Error# ", 0), 0u);
  EXPECT_NE(prompt.Texts().back().find(" occurred whilst moving the saved parameter instances back to scenario 'S1'. "
                                       "Nothing has been saved."),
            std::string::npos);
  EXPECT_FALSE(editor.DataUpdated);
  // The window stays open after a failed move back, unlike after a single refused instance, where
  // the rest is saved.
  EXPECT_FALSE(editor.Controls().closeRequested);
  EXPECT_EQ(MapRows(), maps);
  EXPECT_EQ(DataRows(), rows);
  EXPECT_EQ(Db().Scalar("SELECT count(*) FROM tblTDATA WHERE ScenarioName = '_TMPSCEN'").ToLong(), 0);

  // The link gone since loading.
  Db().Execute("DELETE FROM tblMapLibraryTechnologyParametersToDatabase WHERE Parameter = 'PRC_CAPACT'");
  // The editor keeps what it loaded here, so the deletion that follows is noticed only when the
  // instance is saved.
  Load(0);
  Db().Execute("DELETE FROM tblMapLibraryTechnologyParametersToDatabase WHERE Parameter = 'NCAP_COST'");
  Enter(8, 5, "O");
  prompt.Press(ui::Answer::OK);
  editor.cmdOK_Click();
  EXPECT_EQ(prompt.Texts().back(), "The link of the parameter instance:\r\n   'S1', 'NCAP_COST', 'REGION1', 'T1', '-', "
                                   "'-', '-', \r\nwas not found. Therefore this instance will not be saved.");
  EXPECT_TRUE(editor.DataUpdated);
}

}  // namespace

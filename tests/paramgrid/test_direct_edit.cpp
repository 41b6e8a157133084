// The direct edit of key cells and "View Descriptions": which cells open a drop-down, what it
// offers, how a pick is saved, and the pick list with descriptions.

#include <tuple>

#include "database/filter_criterion.h"
#include "grid/grid_dialog_ports.h"
#include "grid_controller_testing.h"

namespace {

using gridtest::kEditColour;
using gridtest::kIE;
using gridtest::kItem1;
using gridtest::kEdit;

// Item positions follow one another in the grid, so Item3 is column 8, Item5 column 10 and Item6
// column 11.
constexpr int kItem2 = 7;
// A set of the test's commodities alone, so that the template's own commodities stay out of the lists.
constexpr int kOwnSet = 1 << 20;
// Set as AddColor in SetUp. It differs from kEditColour, so the background tells an open drop-down
// cell from a closed one.
constexpr grid::Colour kAddColour = 0xFFFFC0;

// A controller whose one-row filter test and unit check are stand-ins.
class StandInTable : public CTable {
 public:
  explicit StandInTable(grid::ControllerInputs inputs) : CTable(std::move(inputs)) {}
  // Answer of the one-row filter test. Set to false, it makes a changed row count as having left
  // the filter, whatever its contents.
  bool rowPassesFilter = true;
  std::vector<std::string> unitChecks;  // "parameter region item1 item2"

 private:
  bool RowMatchesFilter(const std::string&, const std::string&, const std::string&, const std::string&,
                        const std::vector<std::string>&) const override {
    return rowPassesFilter;
  }
  // Records the key it is called with and always answers true, so a test can see whether the check
  // ran and for which row, while the save goes on undisturbed. items must have at least two
  // entries.
  bool UnitConflictCheck(const std::string& parameter, const std::string& region,
                         const std::vector<std::string>& items) override {
    unitChecks.push_back(parameter + " " + region + " " + items[0] + " " + items[1]);
    return true;
  }
};

// Commodities A, B, C and the demand group DG of REGION1, in a set of their own that NCAP_COM's
// second position takes. NCAP_COM (cluster 32: process, then
// commodity) rows of P1: A and B in S, C in BASE.
class DirectEdit : public gridtest::GridControllerTest {
 protected:
  // Order matters in one place: the items and their sets come first and NCAP_COM is then pointed
  // at the new set, which decides what its second position offers.
  void SetUp() override {
    GridControllerTest::SetUp();
    for (const auto& [component, item, flags, description] :
         std::vector<std::tuple<std::string, std::string, int, std::string>>{{"E", "A", kOwnSet, "Coal"},
                                                                            {"E", "B", kOwnSet, ""},
                                                                            {"E", "C", kOwnSet, "Gas"},
                                                                            {"D", "DG", kOwnSet, "Demand group"},
                                                                            {"W", "ANNUAL", 3, ""},
                                                                            {"W", "SUMMER", 5, ""},
                                                                            {"W", "WINTER", 5, ""}}) {
      // An item the template already has is left as it is, description included.
      Exec("INSERT INTO tblITEMS (Component, Region, Item, Description) VALUES (?, 'REGION1', ?, ?) "
           "ON CONFLICT (Region, Item) DO NOTHING",
           {component, item, description});
      Exec("INSERT INTO tblSETS (ScenarioName, Region, Item, GroupFlags) VALUES ('BASE', 'REGION1', ?, ?) "
           "ON CONFLICT DO NOTHING",
           {item, flags});
    }
    // Bit 20 alone, 1048576, so the template's commodities share no bit with it and drop out of
    // the lists.
    Exec("UPDATE tblPARAMDATA SET GroupFlags2 = ? WHERE Parameter = 'NCAP_COM'", {kOwnSet});
    // Ends with a comma because each statement adds its own value column: T2005 for the time
    // series, Value for the time-independent table.
    const char* keys = "(Region, Region2, Item1, Item2, Item3, Item4, Item5, Item6, ScenarioName, Parameter, ";
    Exec(std::string("INSERT INTO tblTDATA ") + keys +
         "T2005) VALUES ('REGION1', '-', 'P1', 'A', '-', '-', '-', '-', 'S', 'NCAP_COM', 1), "
         "('REGION1', '-', 'P1', 'B', '-', '-', '-', '-', 'S', 'NCAP_COM', 2), "
         "('REGION1', '-', 'P1', 'C', '-', '-', '-', '-', 'BASE', 'NCAP_COM', 3)");
    // Counting along the key columns, ANNUAL lands in Item5 and SUMMER in Item6, the two
    // time-slice positions of TS_PARENT.
    Exec(std::string("INSERT INTO tblTIDDATA ") + keys +
         "Value) VALUES ('REGION1', '-', '-', '-', '-', '-', 'ANNUAL', 'SUMMER', 'S', 'TS_PARENT', 1)");
    dataMode_ = kEdit;
    selection_.SetEditScenarioName("S");
    settings_.Options.EditColor = kEditColour;
    settings_.Options.AddColor = kAddColour;
    // An old date in every scenario, so that the new date written by a save is certain to differ.
    Db().Execute("UPDATE tblScenarios SET ModifyDate = '2001-01-01 00:00:00'");
  }
  // The grid has only a plain pointer to events_, so it is detached before the base takes the
  // controllers down.
  void TearDown() override {
    grid.SetListener(nullptr);
    GridControllerTest::TearDown();
  }
  std::unique_ptr<CTable> MakeTable() override {
    return std::make_unique<StandInTable>(Inputs());
  }

  // The process tab's flow grid with P1 selected, its events passed to it.
  StandInTable& Load(const std::string& component = "T", bool tid = false, int cluster = 32,
                     const gridtest::Selection& selection = {{"REGION1", {"P1"}}}) {
    auto& table = static_cast<StandInTable&>(Table(component, tid, cluster));
    Select(selection);
    table.ChangeItem();
    // Connected once the rows are loaded: from here on clicks and changes in the grid reach this
    // controller. Pick needs this, as it calls the grid's listener directly.
    events_ = std::make_unique<gridtest::ControllerEvents>(table);
    grid.SetListener(events_.get());
    return table;
  }
  // Loaded with a column filter applied (Item1 "P1") whose one-row test refuses every changed row.
  StandInTable& LoadFilteredRowLeavingTheFilter() {
    // The rows are loaded, the filter is set, and ChangeItem loads them again under it. The
    // one-row test is turned to false last, so it affects the later pick.
    StandInTable& table = Load();
    gridtest::SetFilterRows(table, {{{"Item1", modUtilities::FilterExpressionToSql("P1", 0)}}});
    table.SetFilterApplied(true);
    table.ChangeItem();
    table.rowPassesFilter = false;
    return table;
  }
  // Searches the stored rows by scenario, NCAP_COM and second item; the add row is not included.
  // Returns 0 when there is none, which is no record row, so callers should not expect a cell
  // there.
  int Row(const std::string& scenario, const std::string& item2) const {
    for (int r = 1; r <= grid.RecordCount(); ++r)
      if (grid.CellText(1, r) == scenario && grid.CellText(2, r) == "NCAP_COM" && grid.CellText(kItem2, r) == item2)
        return r;
    return 0;
  }
  // The drop-down list a click on the cell opens; empty when it opens none.
  std::string ClickList(int col, int row) {
    // The kind of the cell is looked at after the click, since the click itself is what turns it
    // into a drop-down.
    grid.UserClick(col, row);
    return grid.CellKindAt(col, row) == grid::CellKind::ComboList ? grid.ComboList(col, row) : "";
  }
  // The user's pick in the open drop-down: the grid's change event follows.
  void Pick(int col, int row, const std::string& value) {
    // Text and change flag are set before the event, as the controller's handler reads the grid in
    // the state a real pick leaves behind.
    grid.SetCellText(col, row, value);
    grid.SetChangeFlag(col, row, true);
    grid.Listener()->Change(col, row);
  }
  void Exec(const std::string& sql, const dao::Params& params = {}) { Db().Execute(sql, params); }
  dao::Value Scalar(const std::string& sql) { return Db().Scalar(sql); }
  // Counts rows of scenario S alone, so the BASE row with C does not enter the result.
  long long NcapComRows(const std::string& item2) {
    return Scalar("SELECT count(*) FROM tblTDATA WHERE Parameter = 'NCAP_COM' AND ScenarioName = 'S' AND Item2 = '" +
                  item2 + "'")
        .ToLong();
  }

  std::unique_ptr<gridtest::ControllerEvents> events_;
};

TEST_F(DirectEdit, TheCellsThatOpenAndWhatTheyOffer) {
  // Each entry of a list ends with a tab. Values held by another row with otherwise the same key
  // are left out: for A in S, B is taken, but C is free because its row belongs to BASE. With BASE
  // edited, A and B are free in the same way.
  const struct {
    const char* name;
    std::string editScenario;
    // The changes add up over the cases, so the excluded-set case puts Component2 back to 'E'. It
    // also gives C the flags 1048578, which is 1048576 + 2: still in the test's set, but now hit
    // by the exclusion flag 2.
    std::string change;  // SQL run before the grid loads
    std::string scenario, item2;  // the row
    int col;
    std::string list;
  } cases[] = {
      {"a BASE row while S is edited", "S", "", "BASE", "C", kItem2, ""},
      {"a BASE row with BASE edited", "BASE", "", "BASE", "C", kItem2, "A\tB\tC\t"},
      {"the sibling's value is left out, the own kept", "S", "", "S", "A", kItem2, "A\tC\t"},
      {"a demand position offers demand and energy commodities", "S",
       "UPDATE tblPARAMDATA SET Component2 = 'D' WHERE Parameter = 'NCAP_COM'", "S", "A", kItem2, "A\tC\tDG\t"},
      {"the excluded sets are left out", "S",
       "UPDATE tblSETS SET GroupFlags = 1048578 WHERE Item = 'C'; "
       "UPDATE tblPARAMDATA SET Component2 = 'E', GroupFlagsExcl2 = 2 WHERE Parameter = 'NCAP_COM'",
       "S", "A", kItem2, "A\t"},
      {"the tab's own items: those selected in the row's region", "S", "", "S", "A", kItem1, "P1\t"},
      {"an unused position beeps", "S", "", "S", "A", 8, ""},
      {"the I/E code", "S", "", "S", "A", kIE, "-1\t0\t1\t2\t3\t4\t5\t11\t12\t13\t14\t15\t"},
      {"not a key column", "S", "", "S", "A", 13, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    selection_.SetEditScenarioName(c.editScenario);
    if (!c.change.empty()) Db().Execute(c.change);
    Load();
    // The prompt counts over the whole test, so the difference is compared. Column 8 holds the
    // unused Item3 and is the one case that beeps; the other cells that stay closed do so
    // silently.
    const int beeps = prompt.BeepCount();
    EXPECT_EQ(ClickList(c.col, Row(c.scenario, c.item2)), c.list);
    EXPECT_EQ(prompt.BeepCount() - beeps, c.col == 8 ? 1 : 0);
  }
}

TEST_F(DirectEdit, AnIncompleteItemOffersNoneFirst) {
  // Turns the B row into an incomplete one. B is then held by no row of S and becomes available
  // again.
  Db().Execute("UPDATE tblTDATA SET Item2 = '-none-' WHERE Item2 = 'B'");
  Load();
  // A is taken by the other row of S.
  EXPECT_EQ(ClickList(kItem2, Row("S", "-none-")), "-none-\tB\tC\t");
}

TEST_F(DirectEdit, AColumnFilterNarrowsTheList) {
  auto& table = Load();
  // Without the filter the list for this cell would be A and C; the criterion on Item2 removes C.
  gridtest::SetFilterRows(table, {{{"Item2", modUtilities::FilterExpressionToSql("A", 0)}}});
  table.SetFilterApplied(true);
  table.ChangeItem();
  EXPECT_EQ(ClickList(kItem2, Row("S", "A")), "A\t");
}

TEST_F(DirectEdit, TimeSliceParentsAreEditedInTheirSecondTimeSliceColumnOnly) {
  Load("W", true, 61, {{"REGION1", {"ANNUAL"}}});
  const int row = RowOf("S", "TS_PARENT", "REGION1");
  // Row 0 would mean that the TS_PARENT row was not loaded, and the clicks below would prove
  // nothing.
  ASSERT_NE(row, 0);
  // The refusal is a message box, so its answer has to be queued before the click.
  prompt.Press(ui::Answer::OK);
  EXPECT_EQ(ClickList(10, row), "");
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].text,
            "For the TS_PARENT parameter, Direct Cell Edit and View Descriptions are only allowed in the second "
            "TimeSlice column.");
  // Item6 opens, and ANNUAL is offered too although it already stands in this row's Item5.
  EXPECT_EQ(ClickList(11, row), "ANNUAL\tSUMMER\tWINTER\t");
}

TEST_F(DirectEdit, APickIsSavedAsAChangeAndTheCellClosesOnTheNextClick) {
  auto& table = Load();
  // A comment with exactly the key of the A row, to see whether it follows when that key changes.
  Db().Execute(
      "INSERT INTO tblTDataComments (ScenarioName, Parameter, Region, Region2, Item1, Item2, Item3, Item4, Item5, "
      "Item6, Comment) VALUES ('S', 'NCAP_COM', 'REGION1', '-', 'P1', 'A', '-', '-', '-', '-', 'kept')");
  const int row = Row("S", "A");
  ASSERT_EQ(ClickList(kItem2, row), "A\tC\t");
  EXPECT_FALSE(grid.IsLocked(kItem2, row));
  EXPECT_EQ(grid.BackColour(kItem2, row), kAddColour);
  // Index 0 is A, the cell's own value, in the list A, C.
  EXPECT_EQ(grid.ComboIndex(kItem2, row), 0);

  // C exists in BASE already, but the scenario is part of the key, so this is no duplicate.
  Pick(kItem2, row, "C");
  EXPECT_EQ(NcapComRows("C"), 1);
  EXPECT_EQ(NcapComRows("A"), 0);
  EXPECT_EQ(Scalar("SELECT Item2 FROM tblTDataComments").TextOr(), "C");  // the comment goes along
  EXPECT_NE(Scalar("SELECT ModifyDate FROM tblScenarios WHERE ScenarioName = 'S'").TextOr(), "2001-01-01 00:00:00");
  // The unit check sees the row with its new commodity C, not the A it had before.
  EXPECT_EQ(table.unitChecks, (std::vector<std::string>{"NCAP_COM REGION1 P1 C"}));

  // Still pending on its own cell; a click elsewhere closes it.
  grid.UserClick(kItem2, row);
  EXPECT_EQ(grid.CellKindAt(kItem2, row), grid::CellKind::ComboList);
  // Column 13 is not a key column, so this click closes the open cell without opening another.
  grid.UserClick(13, row);
  EXPECT_EQ(grid.CellKindAt(kItem2, row), grid::CellKind::Edit);
  EXPECT_TRUE(grid.IsLocked(kItem2, row));
  EXPECT_EQ(grid.BackColour(kItem2, row), kEditColour);

  // The I/E code is saved without a unit check.
  ASSERT_NE(ClickList(kIE, row), "");
  Pick(kIE, row, "3");
  EXPECT_EQ(Scalar("SELECT IEOptCode FROM tblTDATA WHERE Item2 = 'C' AND ScenarioName = 'S'").ToLong(), 3);
  // Still the one entry from the commodity pick.
  EXPECT_EQ(table.unitChecks.size(), 1u);
}

TEST_F(DirectEdit, ARowThatLeavesTheFilterIsNotedAfterItsSave) {
  auto& table = LoadFilteredRowLeavingTheFilter();
  const int row = Row("S", "A");
  ASSERT_EQ(ClickList(kItem1, row), "P1\t");
  prompt.Press(ui::Answer::OK);
  // The same value is picked again, and even so the pick goes through the full course of save,
  // note and unit check.
  Pick(kItem1, row, "P1");
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].text,
            "The record created by this direct cell edit has been saved to the database.\n\nNote: It does not satisfy "
            "the current multiple-row Filter, and so will not be displayed if you re-apply the current Filter.");
  EXPECT_EQ(prompt.Messages()[0].icon, ui::Icon::Information);
  EXPECT_EQ(table.unitChecks, (std::vector<std::string>{"NCAP_COM REGION1 P1 A"}));
}

TEST_F(DirectEdit, APickThatDuplicatesAKeyIsRefusedAndNothingFollows) {
  auto& table = LoadFilteredRowLeavingTheFilter();
  const int row = Row("S", "A");
  ASSERT_NE(ClickList(kItem2, row), "");
  prompt.Press(ui::Answer::OK);
  // S already holds a row for P1 and B, so changing A to B would give two rows the same key.
  Pick(kItem2, row, "B");
  // The one-row filter test would answer false here as well; that its note does not appear shows
  // the sequence stops at the failed save.
  ASSERT_EQ(prompt.Messages().size(), 1u);  // no "has been saved" note
  EXPECT_EQ(prompt.Messages()[0].text.rfind("Unexpected error in CTable::ChangeData: 3022", 0), 0u);
  EXPECT_TRUE(table.unitChecks.empty());
  EXPECT_EQ(NcapComRows("A"), 1);
  EXPECT_EQ(Row("S", "A"), row);  // reloaded: the grid shows what is stored
  // The refused pick leaves no drop-down open.
  EXPECT_EQ(grid.CellKindAt(kItem2, row), grid::CellKind::Edit);
}

// The pick list of View Descriptions, through a scripted popup and picker.
class ViewDescriptions : public DirectEdit {
 protected:
  // The base SetUp fills the database; here the picker is replaced by one that keeps each request
  // and answers with pick. pick is read when the picker is called, so a test sets it before the
  // right click.
  void SetUp() override {
    DirectEdit::SetUp();
    dialogs_.choice = [this](const grid::ChoiceRequest& request) {
      requests.push_back(request);
      return pick;
    };
  }
  // A right click on the cell with the popup's View Descriptions chosen.
  void ViewFrom(CTable& table, int col, int row, int action) {
    // The popup runs inside UserRightClick. It copies the menu state for later checks and sets the
    // chosen action: the tests pass 2 for key cells of stored rows and 1 for the add row.
    dialogs_.popup = [&table, action, this](const grid::PopupState& state) {
      popup = state;
      table.SetPopupAction(action);
    };
    grid.UserRightClick(col, row, 0, 0);
  }
  std::vector<grid::ChoiceRequest> requests;
  grid::ChoiceReply pick;
  grid::PopupState popup;
};

TEST_F(ViewDescriptions, AKeyCellListsItsEntriesWithTheirDescriptions) {
  auto& table = Load();
  const int row = Row("S", "A");
  pick = {false, "C"};
  // The picker gets the same entries as the direct edit would offer in this cell, A and C, with B
  // left out as taken.
  ViewFrom(table, kItem2, row, 2);
  EXPECT_TRUE(*popup["mnuPopupTableViewDirect"].visible);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].caption, "Commodities Item Selection in region REGION1");
  // Names are padded to a fixed width so that the descriptions line up.
  EXPECT_EQ(requests[0].lines, (std::vector<std::string>{"A                 Coal", "C                 Gas"}));
  // Counted from 0: the cell's current value A is the first line.
  EXPECT_EQ(requests[0].currentIndex, 0);
  EXPECT_EQ(NcapComRows("C"), 1);  // the pick is saved as a change
  EXPECT_EQ(table.unitChecks.size(), 1u);

  // The I/E code: four places, the code's action.
  requests.clear();
  pick = {true, ""};
  // The row is looked up under C, because the pick above changed its key.
  ViewFrom(table, kIE, Row("S", "C"), 2);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].caption, "Interpolate/Extrapolate Option Selection");
  EXPECT_EQ(requests[0].lines[0], "-1    No interpolation and no extrapolation");
  EXPECT_EQ(requests[0].currentIndex, 1);  // "0"
}

TEST_F(ViewDescriptions, TheAddRowParameterAndItsRegionAndAnEmptyList) {
  // Without group flags the other parameters of cluster 32 drop out of the add row's list, which
  // leaves NCAP_COM as its single entry.
  Db().Execute("UPDATE tblPARAMDATA SET GroupFlags1 = 0 WHERE Cluster1 = 32 AND Parameter <> 'NCAP_COM'");
  auto& table = Load();
  // The add row is the last row of the grid.
  const int addRow = grid.MaxRows();
  ASSERT_EQ(grid.ComboList(2, addRow), "NCAP_COM\t");
  pick = {false, "NCAP_COM"};
  ViewFrom(table, 2, addRow, 1);
  EXPECT_TRUE(*popup["mnuPopupTableView"].visible);
  EXPECT_TRUE(*popup["mnuPopupTableAdd"].visible);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].caption, "Add Row Parameter Selection");
  // Read from the database, since the description comes from the template and not from this test.
  const std::string description =
      Scalar("SELECT Description FROM tblPARAMDATA WHERE Parameter = 'NCAP_COM'").TextOr();
  EXPECT_EQ(requests[0].lines, (std::vector<std::string>{"NCAP_COM              " + description}));
  // In the add row the pick ends up as the text of the cell.
  EXPECT_EQ(grid.CellText(2, addRow), "NCAP_COM");

  // Column 4 is the region. It answers with a message instead of a list.
  prompt.Press(ui::Answer::OK);
  ViewFrom(table, 4, addRow, 1);
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].text,
            "The 'View Descriptions' facility is not yet operational for Region/Region2 column in ZORVEL.");

  // An empty list only beeps.
  grid.SetComboList({kItem2, addRow, kItem2, addRow}, "");
  const int beeps = prompt.BeepCount();
  ViewFrom(table, kItem2, addRow, 1);
  EXPECT_EQ(prompt.BeepCount() - beeps, 1);
  // Still the parameter request alone: neither the region column nor the empty list reached the
  // picker.
  EXPECT_EQ(requests.size(), 1u);
}

}  // namespace

// Rows of a data grid: what a changed cell writes, and how every row shows what kind of row it
// is (marks, details button, decimals, locks, colours).

#include <functional>

#include "grid_controller_testing.h"

namespace {

using gridtest::k2005;
using gridtest::k2010;
using gridtest::kDecimals;
using gridtest::kEditColour;
using gridtest::kHasComment;
using gridtest::kOperator;
using gridtest::kBrowse;
using gridtest::kEdit;
using gridtest::kResults;
using RowMarks = gridtest::GridControllerTest;

constexpr int kItem3 = 8;
constexpr grid::Colour kBrowseColour = 0xC0C0C0, kFilterColour = 0x80FFFF;

class RowMarksTest : public RowMarks {
 protected:
  void SetUp() override {
    RowMarks::SetUp();
    settings_.Options.EditColor = kEditColour;
    settings_.Options.BrowseColor = kBrowseColour;
    settings_.Options.FilterColor = kFilterColour;
    Db().Execute("UPDATE tblScenarios SET ModifyDate = '2001-01-01 00:00:00'");
  }
  // The process tab's time-series grid in Edit Data with P1 of both regions, S (or BASE) edited.
  CTable& EditP1(const std::string& editScenario) {
    dataMode_ = kEdit;
    selection_.SetEditScenarioName(editScenario);
    CTable& table = Table("T", false, 31);
    Select({{"REGION1", {"P1"}}, {"REGION2", {"P1"}}});
    table.ChangeItem();
    return table;
  }
  std::string ModifyDate(const std::string& scenario) {
    return Db()
        .Scalar("SELECT ModifyDate FROM tblScenarios WHERE ScenarioName = ?", {scenario})
        .TextOr();
  }
  // Types a value into a cell as a user does, then the grid's change event.
  void Type(CTable& table, int col, int row, const std::string& text) {
    grid.SetCellText(col, row, text);
    table.ChangeData(col, col, row);
  }
};

TEST_F(RowMarksTest, AChangedCellIsStoredInTheEditedScenario) {
  Db().Execute("UPDATE tblTDATA SET LibraryOperator = 'L' WHERE ScenarioName = 'S' AND Region = 'REGION1'");
  CTable& table = EditP1("S");
  ASSERT_EQ(grid.MaxRows(), 5);  // two ACT_BND of S, two NCAP_COST of BASE, the add row

  // A row of S tagged "L": stored, tagged "U", stamped.
  int row = RowOf("S", "ACT_BND", "REGION1");
  EXPECT_EQ(grid.RowHeaderText(row), "LM");
  Type(table, k2010, row, "7.5");
  EXPECT_EQ(StoredTs("T2010", "S", "ACT_BND", "REGION1").ToDouble(), 7.5);
  EXPECT_EQ(StoredTs("LibraryOperator", "S", "ACT_BND", "REGION1").TextOr(), "U");
  EXPECT_EQ(grid.RowHeaderText(row), "UM");
  EXPECT_NE(ModifyDate("S"), "2001-01-01 00:00:00");
  EXPECT_EQ(ModifyDate("BASE"), "2001-01-01 00:00:00");

  // Tagged "N": the tag stays.
  row = RowOf("S", "ACT_BND", "REGION2");
  Type(table, k2005, row, "8");
  EXPECT_EQ(StoredTs("T2005", "S", "ACT_BND", "REGION2").ToDouble(), 8.0);
  EXPECT_EQ(StoredTs("LibraryOperator", "S", "ACT_BND", "REGION2").TextOr(), "N");
  EXPECT_EQ(grid.RowHeaderText(row), "M");

  // A value the field cannot hold is reported and the grid shows what is stored.
  prompt.Press(ui::Answer::OK);
  Type(table, k2005, row, "abc");
  ASSERT_EQ(prompt.Messages().size(), 1u);
  EXPECT_EQ(prompt.Messages()[0].text.rfind("Unexpected error in CTable::ChangeData: ", 0), 0u);
  EXPECT_EQ(grid.CellText(k2005, RowOf("S", "ACT_BND", "REGION2")), "8.0000");
  EXPECT_EQ(StoredTs("T2005", "S", "ACT_BND", "REGION2").ToDouble(), 8.0);

  // A value typed into the add row stays there.
  const long long rows = Db().Scalar("SELECT Count(*) FROM tblTDATA").ToLong();
  Type(table, k2005, grid.MaxRows(), "1");
  EXPECT_EQ(Db().Scalar("SELECT Count(*) FROM tblTDATA").ToLong(), rows);
}

TEST_F(RowMarksTest, AChangedRowOfAnotherScenarioBecomesARowOfTheEditedOne) {
  gridtest::TabSelector parameters("P", settings_, false, 8, dataMode_);
  tabs_.lookup = [&](std::string_view component) -> selector::SelectorState* {
    if (component == "T") return selector_.get();
    return component == "P" ? &parameters : nullptr;
  };
  CTable& table = EditP1("S");
  Type(table, k2005, RowOf("BASE", "NCAP_COST", "REGION1"), "9");
  // The tabs that list the row's process and parameter hear of it.
  EXPECT_TRUE(selector_->RegisteredModifiedKeys().Contains("P1!REGION1"));
  EXPECT_TRUE(parameters.RegisteredModifiedKeys().Contains("NCAP_COST"));
  EXPECT_EQ(StoredTs("T2005", "BASE", "NCAP_COST", "REGION1").ToDouble(), 1.0);
  EXPECT_EQ(StoredTs("T2005", "S", "NCAP_COST", "REGION1").ToDouble(), 9.0);
  EXPECT_EQ(StoredTs("IEOptCode", "S", "NCAP_COST", "REGION1").ToLong(), 0);
  const int added = RowOf("S", "NCAP_COST", "REGION1");
  ASSERT_GT(added, 0);
  EXPECT_GT(RowOf("BASE", "NCAP_COST", "REGION1"), 0);
  EXPECT_EQ(grid.RowHeaderText(added), "M");
  EXPECT_NE(ModifyDate("S"), "2001-01-01 00:00:00");

  // S has that key now: refused, nothing written or stamped.
  Db().Execute("UPDATE tblScenarios SET ModifyDate = '2001-01-01 00:00:00'");
  prompt.Press(ui::Answer::OK);
  Type(table, k2005, RowOf("BASE", "NCAP_COST", "REGION1"), "10");
  EXPECT_EQ(prompt.Texts(), std::vector<std::string>{"NCAP_COST, P1 already exists, you cannot add it again!"});
  EXPECT_EQ(StoredTs("T2005", "S", "NCAP_COST", "REGION1").ToDouble(), 9.0);
  EXPECT_EQ(ModifyDate("S"), "2001-01-01 00:00:00");
  EXPECT_EQ(parameters.RegisteredModifiedKeys().Count(), 1u);  // nothing registered again
  EXPECT_EQ(grid.CellText(k2005, RowOf("BASE", "NCAP_COST", "REGION1")), "1.0000");

  // With BASE edited, a BASE row (tagged "L") is saved in place and shows no "M".
  CTable& base = EditP1("BASE");
  const int row = RowOf("BASE", "NCAP_COST", "REGION2");
  Type(base, k2005, row, "3.25");
  EXPECT_EQ(StoredTs("T2005", "BASE", "NCAP_COST", "REGION2").ToDouble(), 3.25);
  EXPECT_EQ(grid.RowHeaderText(row), "U");
}

TEST_F(RowMarksTest, EveryRowShowsItsMarksDecimalsLocksAndColours) {
  Db().Execute("UPDATE tblTDATA SET LibraryOperator = 'L', HasComment = 1 WHERE ScenarioName = 'S' "
                                "AND Region = 'REGION1'");
  Db().Execute("UPDATE tblTDATA SET T2005 = NULL WHERE ScenarioName = 'BASE' AND Region = 'REGION2'");
  Db().Execute(
      "INSERT INTO tblTDATA (Region, Item1, Item3, ScenarioName, Parameter, T2005) "
      "VALUES ('REGION1', 'P1', '-none-', 'BASE', 'NCAP_FOM', 1)");
  Db().Execute("UPDATE tblPARAMDATA SET Decimals = 2 WHERE Parameter = 'ACT_BND'");
  struct Row {
    std::string scenario, parameter, region, header, caption, value;
    bool editable;
  };
  const std::vector<Row> rows = {
      {"S", "ACT_BND", "REGION1", "LM", "C", "4.00", true},
      {"S", "ACT_BND", "REGION2", "M", "?", "5.00", true},
      {"BASE", "NCAP_COST", "REGION1", "", "?", "1.0000", false},
      {"BASE", "NCAP_COST", "REGION2", "L?", "?", "", false},  // tagged "L", every year empty
      {"BASE", "NCAP_FOM", "REGION1", "?", "?", "1.0000", false},  // "-none-" in Item3
  };
  for (int mode : {kEdit, kBrowse}) {
    CTable& table = EditP1("S");
    dataMode_ = mode;
    table.ChangeItem();
    for (const Row& each : rows) {
      const int r = RowOf(each.scenario, each.parameter, each.region);
      SCOPED_TRACE(each.parameter + " " + each.region + " mode " + std::to_string(mode));
      ASSERT_GT(r, 0);
      EXPECT_EQ(grid.RowHeaderText(r), each.header);
      EXPECT_EQ(grid.CellKindAt(kDecimals, r), grid::CellKind::Button);
      EXPECT_EQ(grid.ButtonCaption(kDecimals, r), each.caption);
      EXPECT_EQ(grid.CellText(k2005, r), each.value);
      const bool editable = mode == kEdit && each.editable;
      EXPECT_EQ(grid.IsLocked(k2005, r), !editable);
      EXPECT_TRUE(grid.IsLocked(kItem3, r));
      EXPECT_EQ(grid.BackColour(k2005, r), mode == kEdit && each.editable ? kEditColour : kBrowseColour);
      std::string tag;
      EXPECT_EQ(table.IsEditableRow(r, tag), editable);
    }
    EXPECT_EQ(table.IsAddRow(grid.MaxRows()), mode == kEdit);
  }

  // The Results mode: no marks, nothing unlocked.
  dataMode_ = kResults;
  selection_.SetSelectedCaseNames({});
  CTable& results = Table("T", false, 31);
  EXPECT_FALSE(results.IsAddRow(0));
  std::string tag;
  EXPECT_FALSE(results.IsEditableRow(1, tag));

  // Filters applied: the filter colours for the rows that cannot be edited and the grid lines.
  dataMode_ = kEdit;
  CTable& table = EditP1("S");
  Model().CurrentRowCompOption = "Show All Rows";
  gridtest::SetFilterRows(table, {{{"Item1", "= \"P1\""}}});
  table.SetFilterApplied(true);
  table.ChangeItem();
  EXPECT_EQ(grid.BackColour(k2005, RowOf("BASE", "NCAP_COST", "REGION1")), kFilterColour);
  EXPECT_EQ(grid.BackColour(k2005, RowOf("S", "ACT_BND", "REGION1")), kEditColour);
  EXPECT_EQ(grid.GridLineColour(), 0xC0FFFF);
  EXPECT_EQ(grid.CellText(kOperator, 1).empty(), false);
  EXPECT_EQ(grid.CellText(kHasComment, RowOf("S", "ACT_BND", "REGION1")), "True");
}

}  // namespace

namespace {

TEST(AddRowCursor, TheCursorGoesToTheNextColumnThatNeedsAChoice) {
  // Item1 (position 1, column 6) and Item2 (position 2, column 7) are drop-down columns.
  auto lists = [](long params, int combos, long item1Entries, long item2Entries) {
    grid::AddRowLists l;
    l.paramListCount = params;
    l.keyComboCount = combos;
    l.keyComboPositions = {1, 2};
    l.keyListCounts[2] = item1Entries;
    l.keyListCounts[3] = item2Entries;
    return l;
  };
  struct Case {
    const char* what;
    grid::AddRowLists lists;
    int lastColumn;
    bool memory;
    int column;
  } cases[] = {
      {"no parameter to offer", lists(0, -1, 0, 0), 2, false, 1},
      {"no parameter chosen", lists(5, -1, 0, 0), 2, false, 2},
      {"no drop-down key column", lists(5, 0, 0, 0), 2, false, 12},
      {"an empty list stops at the column last handled", lists(5, 2, 0, 3), 2, false, 2},
      {"a single entry is passed over", lists(5, 2, 1, 3), 2, false, 7},
      {"many entries: that column", lists(5, 2, 3, 3), 2, false, 6},
      {"columns handled already are passed over", lists(5, 2, 3, 3), 6, false, 7},
      {"everything decided: the first value column", lists(5, 2, 1, 1), 2, false, 13},
      {"memory: on to the value columns", lists(5, 2, 3, 3), 2, true, 13},
      {"memory: an empty list later stops at the last choice", lists(5, 2, 3, 0), 2, true, 6},
  };
  for (const Case& each : cases)
    EXPECT_EQ(grid::NextAddRowColumn(each.lists, each.lastColumn, each.memory, 12), each.column) << each.what;
}

}  // namespace

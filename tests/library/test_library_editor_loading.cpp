// The library parameter editor's grid and loading, driven without a window.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/sheet_grid_model.h"
#include "library_editor_model.h"

namespace {

using Strings = std::vector<std::string>;
using library::kFirstValueColumn;
using library::kOperationColumn;

class LibraryEditorLoading : public librarytest::LibraryEditorTest {
 protected:
  // The data grid of modes 2 and 3 with its add row last: columns 1 scenario, 2 parameter,
  // 4 region, 6 .. 11 the items, 12 a value, 13 LibraryOperator, 14 HasComment.
  void DataRows(const std::vector<Strings>& rows) {
    data.SetMaxCols(14);
    data.SetMaxRows(static_cast<int>(rows.size()) + 1);
    for (size_t r = 0; r < rows.size(); ++r) {
      const Strings& row = rows[r];  // scenario, parameter, Item1, Item2, tag
      const int gridRow = static_cast<int>(r) + 1;
      data.SetCellText(1, gridRow, row[0]);
      data.SetCellText(2, gridRow, row[1]);
      data.SetCellText(4, gridRow, "REGION1");
      data.SetCellText(5, gridRow, "-");
      data.SetCellText(6, gridRow, row[2]);
      data.SetCellText(7, gridRow, row[3]);
      for (int col = 8; col <= 11; ++col) data.SetCellText(col, gridRow, "-");
      data.SetCellText(13, gridRow, row[4]);
    }
  }
  void SelectRows(const std::vector<std::pair<int, int>>& ranges) {
    data.ClearSelection();
    for (const auto& [first, last] : ranges)
      data.Selection().select(QItemSelection(data.Model().index(first - 1, 0), data.Model().index(last - 1, 13)),
                              QItemSelectionModel::Select);
  }
  Strings LibraryParameters() const {
    Strings parameters;
    for (int row = 1; row <= grid.MaxRows(); row += 3) parameters.push_back(grid.CellText(2, row));
    return parameters;
  }
};

TEST_F(LibraryEditorLoading, ATechnologyShowsEachInstanceInThreeColouredRows) {
  Load(0);
  ASSERT_FALSE(editor.NothingToEdit());
  EXPECT_EQ(grid.MaxRows(), 9);
  EXPECT_EQ(grid.MaxCols(), 18);
  EXPECT_EQ(grid.FrozenColumns(), 8);
  for (int row = 1; row <= 9; ++row) {
    const bool second = row >= 4 && row <= 6;
    EXPECT_EQ(grid.BackColour(1, row), second ? library::kSecondInstanceColour : library::kFirstInstanceColour) << row;
    EXPECT_EQ(grid.IsFontBold(3, row), row % 3 == 1) << row;
  }
  EXPECT_EQ(grid.ColumnCaption(9), "2005/Value");
  EXPECT_EQ(grid.ColumnCaption(10), "2010");
  EXPECT_EQ(grid.ColumnCaption(8), "Op");
  EXPECT_EQ(editor.Controls().lblMessage,
            "The spread displays Library Technology Parameters for Library Technology T1, in region REGION1 and "
            "editable scenario S1.\r\nFor any parameter, alter row 2 operation and associated numeric values, and "
            "row 3 Commodity setting, as appropriate.");
  EXPECT_FALSE(editor.Controls().cmdOKEnabled);

  // Ordered by parameter; only the operation cells and the numbers they unlock are open.
  EXPECT_EQ(LibraryParameters(), (Strings{"FLO_DELIV", "NCAP_COST", "PRC_CAPACT"}));
  for (int row = 1; row <= 9; ++row)
    for (int col = 1; col <= 18; ++col) {
      const bool open = (row % 3 == 2 && col == 8) || (row == 2 && col >= 9) || (row == 8 && col == 9) ||
                        (row == 3 && col == 5);
      EXPECT_EQ(grid.IsLocked(col, row), !open) << col << " " << row;
    }
  EXPECT_EQ(grid.CellKindAt(kOperationColumn, 5), grid::CellKind::ComboList);
  EXPECT_EQ(grid.ComboList(kOperationColumn, 5), "L\t×\t÷\t+\tO\t");
  EXPECT_TRUE(grid.IsFontBold(kOperationColumn, 5));
  EXPECT_EQ(grid.BackColour(kOperationColumn, 5), library::kWhite);

  // The time series: library values (Null empty), numbers, local values with four decimals.
  EXPECT_EQ(RowTexts(1, 1, 11), (Strings{"Library", "FLO_DELIV", "-", "LIBTECH", "LIBC", "-", "-", "", "10.0000",
                                         "20.0000", ""}));
  EXPECT_EQ(RowTexts(2, 8, 10), (Strings{"×", "2.0000", "2.0000"}));
  EXPECT_EQ(RowTexts(3, 1, 11), (Strings{"S1", "FLO_DELIV", "REGION1", "T1", "ELC", "-", "-", "", "20.0000",
                                         "40.0000", ""}));
  EXPECT_EQ(grid.CellValue(10, 1).ToDouble(), 20.0);

  // "L": the numbers empty; no local row: its cells empty.
  EXPECT_EQ(RowTexts(5, 8, 10), (Strings{"L", "", ""}));
  EXPECT_EQ(RowTexts(4, 9, 10), (Strings{"5.0000", "6.0000"}));
  EXPECT_EQ(RowTexts(6, 9, 10), (Strings{"", ""}));
  EXPECT_EQ(grid.CellKindAt(5, 6), grid::CellKind::Edit);
  EXPECT_EQ(grid.CellText(5, 6), "-");

  // Time-independent: column 9 of the library and local rows; every number of the operation row.
  EXPECT_EQ(RowTexts(7, 9, 10), (Strings{"31.5000", ""}));
  EXPECT_EQ(RowTexts(8, 8, 10), (Strings{"+", "1.5000", ""}));
  EXPECT_EQ(RowTexts(9, 9, 10), (Strings{"33.0000", ""}));
}

TEST_F(LibraryEditorLoading, StoredOperationsAreReadLeniently) {
  const struct {
    dao::Value stored;
    const char* shown;
  } cases[] = {{"x", "×"}, {"X", "×"}, {"×", "×"}, {"/", "÷"}, {"\\", "÷"}, {"÷", "÷"}, {"+", "+"},
               {"o", "O"}, {"0", "O"}, {"O", "O"}, {"L", "L"}, {dao::Value::Null(), "L"}, {"?", "L"}};
  for (const auto& c : cases) {
    Db().Execute("UPDATE tblMapLibraryTechnologyParametersToDatabase SET Operation = ? WHERE Parameter = 'FLO_DELIV'",
                 {c.stored});
    Load(0);
    EXPECT_EQ(grid.CellText(kOperationColumn, 2), c.shown) << c.stored.TextOr("Null");
    // "L" empties and locks the numbers; any other code leaves them open.
    const bool takesLibrary = std::string(c.shown) == "L";
    EXPECT_EQ(grid.CellText(12, 2), takesLibrary ? "" : "2.0000") << c.stored.TextOr("Null");
    EXPECT_EQ(grid.IsLocked(12, 2), takesLibrary) << c.stored.TextOr("Null");
  }
}

TEST_F(LibraryEditorLoading, TheCommodityChoiceStartsWithTheCurrentCommodity) {
  Load(0);
  EXPECT_EQ(grid.CellKindAt(5, 3), grid::CellKind::ComboList);
  EXPECT_EQ(grid.ComboList(5, 3), "ELC\tELC\tGAS\tTOTAL_COM\t");

  // Not a candidate itself: still first. A candidate of other memberships in S1: listed twice.
  Db().Execute("UPDATE tblMapLibraryTechnologyParametersToDatabase SET Item2 = 'OLD' WHERE Parameter = 'FLO_DELIV'");
  Db().Execute("INSERT INTO tblSETS (ScenarioName, Region, Item, GroupFlags) VALUES ('S1', 'REGION1', 'GAS', 3)");
  Load(0);
  EXPECT_EQ(grid.ComboList(5, 3), "OLD\tELC\tGAS\tGAS\tTOTAL_COM\t");
  EXPECT_EQ(grid.CellText(5, 3), "OLD");
  EXPECT_EQ(RowTexts(3, 9, 10), (Strings{"", ""}));  // no local row of OLD

  // Only the selected scenarios count.
  selection.SetSelectedScenarioNames({"S1"});
  Load(0);
  EXPECT_EQ(grid.ComboList(5, 3), "OLD\tGAS\t");
}

TEST_F(LibraryEditorLoading, NothingToEditIsToldAndTheWindowCloses) {
  prompt.Press(ui::Answer::OK);
  Load(0, "T9");
  EXPECT_EQ(prompt.Texts().back(), "There are no Library Technology Parameter records for Library Technology T9 in "
                                   "region REGION1, and editable scenario S1.");
  EXPECT_EQ(prompt.Messages().back().title, "No Records Exist");
  EXPECT_TRUE(editor.Controls().closeRequested);
  EXPECT_FALSE(editor.DataUpdated);

  prompt.Press(ui::Answer::OK);
  Load(1, "ELC");
  EXPECT_EQ(prompt.Texts().back(),
            "There are no Library Technology Parameter records for parameter ELC, and editable scenario S1.");

  // Mode 1 with a parameter: its instances only.
  Load(1, "PRC_CAPACT");
  EXPECT_FALSE(editor.Controls().closeRequested);
  EXPECT_EQ(LibraryParameters(), Strings{"PRC_CAPACT"});

  // A library table that cannot be read: the loader's error, and the window closes.
  Db().Detach(library::kLibrarySchema);
  prompt.Press(ui::Answer::OK);
  Load(0);
  EXPECT_EQ(prompt.Texts().back().rfind("Unexpected error in frmEditLibTechParams::LoadLibraryTechnologyParams: ", 0),
            0u);
  EXPECT_TRUE(editor.Controls().closeRequested);
}

TEST_F(LibraryEditorLoading, SelectedGridRowsOfTheEditableScenarioThatAreLinked) {
  DataRows({{"S1", "FLO_DELIV", "T1", "ELC", "×"},
            {"S1", "ACT_COST", "T1", "-", "N"},
            {"BASE", "FLO_DELIV", "T1", "ELC", "L"},
            {"S1", "ACT_BND", "T1", "-", "U"},
            {"S1", "FIXOM", "T1", "-", "L"},
            {"S1", "NCAP_COST", "T1", "-", "L"}});

  prompt.Press(ui::Answer::OK);
  Load(2);
  EXPECT_EQ(prompt.Texts().back(), "You have not selected any rows to edit.");
  EXPECT_EQ(prompt.Messages().back().title, "No Rows Selected");
  EXPECT_TRUE(editor.Controls().closeRequested);

  // A partial block among whole rows.
  SelectRows({{1, 2}});
  data.Selection().select(QItemSelection(data.Model().index(3, 2), data.Model().index(4, 4)),
                          QItemSelectionModel::Select);
  prompt.Press(ui::Answer::OK);
  Load(2);
  EXPECT_EQ(prompt.Messages().back().title, "Invalid Selection");
  EXPECT_EQ(prompt.Texts().back(),
            "Your selection contains one or more partial rows. Please make sure you have selected only whole rows.");

  // The whole sheet: neither BASE rows, "N" rows nor the add row; rows without a map row skipped.
  SelectRows({{1, 7}});
  Load(2);
  EXPECT_FALSE(editor.Controls().closeRequested);
  EXPECT_EQ(LibraryParameters(), (Strings{"FLO_DELIV", "NCAP_COST"}));
  EXPECT_EQ(editor.Controls().lblMessage.rfind("The spread displays Library Technology Parameters for the selected "
                                               "Time Series Data row(s), and editable scenario S1.",
                                               0),
            0u);

  // Three collected rows of which one is linked: three grid rows; overlapping blocks count once.
  SelectRows({{1, 4}, {3, 5}});
  Load(2);
  EXPECT_EQ(grid.MaxRows(), 3);
  EXPECT_EQ(LibraryParameters(), Strings{"FLO_DELIV"});

  // None of them linked.
  SelectRows({{4, 5}});
  prompt.Press(ui::Answer::OK);
  Load(3);
  EXPECT_EQ(prompt.Texts().back(), "There are no Library Technology Parameter records for the selected Time "
                                   "Independent Data rows, and editable scenario S1.");
}

TEST_F(LibraryEditorLoading, TheEditableTextsAndAnInstancesChanges) {
  database::PeriodColumns& periods = TheModel().Periods;
  periods.PeriodCount = 5;
  periods.PeriodColumnNames.resize(5);
  periods.PeriodYears.resize(5);
  DataRows({{"S1", "FLO_DELIV", "T1", "ELC", "×"}, {"S1", "NCAP_COST", "T1", "-", "L"}});
  SelectRows({{1, 2}});
  Load(2);
  ASSERT_EQ(editor.InstanceCount(), 2);
  const Strings texts = editor.CollectEditableCellTexts();
  EXPECT_EQ(texts, (Strings{"×", "2.0000", "2.0000", "2.0000", "2.0000", "2.0000", "ELC",  //
                            "L", "", "", "", "", "", "-"}));
  EXPECT_EQ(editor.LoadedTexts(), texts);
  EXPECT_FALSE(editor.InstanceValuesChanged(0, texts));
  Strings changed = texts;
  changed[6] = "GAS";
  EXPECT_TRUE(editor.InstanceValuesChanged(0, changed));
  EXPECT_FALSE(editor.InstanceValuesChanged(1, changed));
}

}  // namespace

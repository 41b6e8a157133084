// Editing in the library parameter editor, driven through its grid's events without a window.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library_editor_model.h"

namespace {

using Strings = std::vector<std::string>;

class LibraryEditorEditing : public librarytest::LibraryEditorTest {
 protected:
  void SetUp() override {
    LibraryEditorTest::SetUp();
    grid.SetListener(&editor);
    Load(0);
  }
  // Enters a number and leaves the cell for the one below.
  void EnterAndLeave(int col, int row, const std::string& text) {
    Enter(col, row, text);
    grid.UserLeavesCell(col, row + 1);
  }
  void Key(int qtKey) { grid.UserKeyDown(qtKey, 0); }
};

TEST_F(LibraryEditorEditing, OperationsNumbersAndTheLocalValues) {
  // "L": the numbers empty and locked, the library values in the local row.
  Enter(8, 2, "L");
  EXPECT_EQ(RowTexts(2, 9, 12), (Strings{"", "", "", ""}));
  EXPECT_TRUE(grid.IsLocked(9, 2));
  EXPECT_EQ(RowTexts(3, 9, 12), (Strings{"10.0000", "20.0000", "", "40.0000"}));
  EXPECT_TRUE(editor.Controls().cmdOKEnabled);

  // "+": open and empty, the local row empty until numbers come.
  Enter(8, 2, "+");
  EXPECT_FALSE(grid.IsLocked(18, 2));
  EXPECT_EQ(grid.BackColour(18, 2), library::kWhite);
  EXPECT_EQ(RowTexts(3, 9, 12), (Strings{"", "", "", ""}));
  EnterAndLeave(9, 2, "1");
  EnterAndLeave(12, 2, "1234");
  EXPECT_EQ(RowTexts(3, 9, 12), (Strings{"11.0000", "", "", "1,274.0000"}));

  // "÷" by 0 shows nothing; "O" copies the numbers.
  Enter(8, 2, "÷");
  EnterAndLeave(10, 2, "0");
  EXPECT_EQ(RowTexts(3, 9, 10), (Strings{"10.0000", ""}));
  Enter(8, 2, "O");
  EXPECT_EQ(RowTexts(3, 9, 12), (Strings{"1.0000", "0.0000", "", "1,234.0000"}));
}

TEST_F(LibraryEditorEditing, F2FillsTheLaterYearsOfItsOperationRowOnly) {
  EnterAndLeave(11, 2, "3");
  grid.SetActiveCell(11, 2);
  Key(Qt::Key_F2);
  EXPECT_EQ(RowTexts(2, 9, 18), (Strings{"2.0000", "2.0000", "3.0000", "3.0000", "3.0000", "3.0000", "3.0000",
                                         "3.0000", "3.0000", "3.0000"}));
  EXPECT_EQ(grid.CellText(12, 3), "120.0000");  // recomputed: 40 × 3
  EXPECT_EQ(grid.CellText(12, 5), "");          // another instance untouched

  // A time-independent instance: only recomputed.
  Enter(9, 8, "2");
  grid.SetActiveCell(9, 8);
  Key(Qt::Key_F2);
  EXPECT_EQ(RowTexts(8, 9, 10), (Strings{"2.0000", ""}));
  EXPECT_EQ(grid.CellText(9, 9), "33.5000");
}

TEST_F(LibraryEditorEditing, DeleteClearsTheNumbersOfSelectedRowsOnly) {
  grid.SetSelection({-1, 1, -1, 3});
  Key(Qt::Key_Delete);
  EXPECT_EQ(RowTexts(2, 8, 10), (Strings{"×", "", ""}));
  EXPECT_EQ(RowTexts(1, 9, 10), (Strings{"10.0000", "20.0000"}));
  EXPECT_EQ(RowTexts(3, 9, 10), (Strings{"20.0000", "40.0000"}));  // recomputed only when a number cell is left
  EXPECT_EQ(grid.CellText(9, 8), "1.5000");
  EXPECT_TRUE(editor.Controls().cmdOKEnabled);

  // The active cell alone.
  grid.ClearSelection();
  grid.SetActiveCell(9, 8);
  Key(Qt::Key_Delete);
  EXPECT_EQ(grid.CellText(9, 8), "");
}

TEST_F(LibraryEditorEditing, OKFollowsWhatDiffersFromTheLoadedTexts) {
  Enter(9, 2, "5");
  EXPECT_TRUE(editor.Controls().cmdOKEnabled);
  Enter(9, 2, "2");
  EXPECT_FALSE(editor.Controls().cmdOKEnabled);
  Enter(5, 3, "GAS");
  EXPECT_TRUE(editor.Controls().cmdOKEnabled);
  Enter(5, 3, "ELC");
  EXPECT_FALSE(editor.Controls().cmdOKEnabled);
}

TEST_F(LibraryEditorEditing, TheValueCheckPaintsAndCountsTheBadNumbers) {
  Enter(8, 2, "÷");
  EnterAndLeave(10, 2, "0");
  prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(editor.CheckOperationValues());
  EXPECT_EQ(prompt.Messages().back().title, "1 error(s) found");
  EXPECT_EQ(prompt.Texts().back(), "Your data contains 1 error(s).\r\n\r\nYou cannot: \r\n   divide by zero or\r\n   "
                                   "divide by null or\r\n   multiply by null or\r\n   add a null");
  EXPECT_EQ(grid.BackColour(10, 2), library::kWarningColour);
  EXPECT_EQ(grid.ActiveCell(), (grid::Cell{10, 2}));
  EXPECT_EQ(grid.CellText(10, 2), "0.0000");

  // A painted cell whitens when its operation changes; "O" passes with empty numbers.
  Enter(8, 2, "O");
  EXPECT_EQ(grid.BackColour(10, 2), library::kWhite);
  grid.SetSelection({-1, 2, -1, 2});
  Key(Qt::Key_Delete);
  EXPECT_TRUE(editor.CheckOperationValues());

  // "+" with ten empty numbers: ten errors.
  Enter(8, 2, "+");
  prompt.Press(ui::Answer::OK);
  EXPECT_FALSE(editor.CheckOperationValues());
  EXPECT_EQ(prompt.Messages().back().title, "10 error(s) found");
  EXPECT_EQ(grid.ActiveCell(), (grid::Cell{9, 2}));
}

}  // namespace

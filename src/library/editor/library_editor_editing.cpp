// Editing in the library parameter editor: the grid's events, the local values recomputed from
// the library values, the operation and the numbers, the F2 and Delete commands, the OK button
// following the changes, and the check of the numbers that OK runs.

#include <string>
#include <vector>

#include "core/value_helpers.h"
#include "grid/sheet_grid.h"
#include "library/editor/library_editor.h"
#include "library/library_operations.h"
#include "platform/dao/db_error.h"
#include "platform/prompt/prompt.h"

namespace library {

namespace {

constexpr int kDeleteKey = 46, kF2Key = 113;

// Rows 3k + 2 leave the remainder 2, so row 5, column 9 is a number cell, while row 5, column 8 is
// the operation itself. The lock is not considered: cells under "L" qualify too.
bool IsNumberCell(int col, int row) { return row % 3 == 2 && col > kFixedColumns; }

// A cell's value as the checks and the arithmetic read it: a number, or Empty for an empty cell.
dao::Value Unformatted(const grid::SheetGrid& grid, int col, int row) {
  // Null, Empty and empty text all become Empty, so the arithmetic needs just one test for a
  // missing value.
  const dao::Value value = grid.CellValue(col, row);
  return value.IsNullOrEmpty() || value.TextOr("").empty() ? dao::Value() : value;
}

}  // namespace

bool CollectionsDiffer(const std::vector<std::string>& first, const std::vector<std::string>& second) {
  return first != second;
}

// Only the OK button follows here; the local row is recomputed when the cell is left, in
// LeaveCell.
void LibraryEditor::Change(int col, int row) { UpdateOKEnabled(); }

void LibraryEditor::ComboSelChange(int col, int row) {
  // The commodity has no part in the arithmetic, so only the comparison with the loaded texts is
  // needed.
  if (col == kCommodityColumn) return UpdateOKEnabled();
  // The number cells are locked and emptied, or unlocked, before the local row is worked out from
  // them.
  ApplyOperationToNumberCells(row);
  RecomputeLocalValues(row);
}

// `cancel` is not touched, so an unsuitable number does not hold the user in the cell. The local
// value just becomes empty, and CheckOperationValues reports the number later.
void LibraryEditor::LeaveCell(int col, int row, int newCol, int newRow, bool& cancel) {
  if (IsNumberCell(col, row)) RecomputeLocalValues(row);
}

void LibraryEditor::KeyDown(int& keyCode, int shift) {
  // While a cell is being edited, Delete is left to the cell's own editor, where it removes
  // characters.
  if (keyCode == kDeleteKey && shift == 0 && !vasELP().IsEditing()) {
    ClearSelectedNumbers();
    keyCode = 0;
  } else if (keyCode == kF2Key && shift == 0) {
    FillValueToLaterYears();
    keyCode = 0;
  }
}

// The comparison is with the loaded texts and not with the last state, so typing an old value back
// disables OK again.
void LibraryEditor::UpdateOKEnabled() {
  mblnChanged = CollectionsDiffer(mcolLoadedTexts, CollectEditableCellTexts());
  controls_.cmdOKEnabled = mblnChanged;
  // Calling an empty std::function throws, hence the test.
  if (onControlsChanged) onControlsChanged();
}

// `row` must be an operation row: the library values are read from the row above and the results
// written to the row below.
void LibraryEditor::RecomputeLocalValues(int row) {
  grid::SheetGrid& grid = vasELP();
  const std::string op = grid.CellText(kOperationColumn, row);
  // A time-independent instance uses the first value column alone. The instance number comes from
  // the row: row 5 gives (5 - 1) / 3 = 1.
  const int last = IsTimeIndependent((row - 1) / 3) ? kFirstValueColumn : LastColumn();
  for (int col = kFirstValueColumn; col <= last; ++col) {
    const dao::Value lib = Unformatted(grid, col, row - 1), num = Unformatted(grid, col, row);
    std::string local;
    if (op == kTakeLibrary) {
      local = modUtilities::NullToEmpty(lib);
    } else if (op == kOverride) {
      local = modUtilities::NullToEmpty(num);
    } else if (lib.IsEmpty() || num.IsEmpty() || !lib.IsNumeric() || !num.IsNumeric()) {
      local = "";
    } else if (op == kAdd || op == kMultiply || op == kDivide) {
      // Zero is caught before the division is tried and gives an empty local value.
      if (op == kDivide && num.ToDouble() == 0) {
        local = "";
      } else {
        local = modLibraryUtils::LinkedInstanceValue(op, lib.ToDouble(), num.ToDouble(), dao::Value()).ToText();
      }
    } else {
      continue;  // another code leaves the cell as it is
    }
    grid.SetCellText(col, row + 1, local);
  }
  grid.WidenColumnsToText(kFirstValueColumn, last);
}

// Copies the active number to all later periods, overwriting what they hold; an empty cell
// therefore empties them. With column 13 as the last, F2 in column 11 writes columns 12 and 13. A
// time-independent instance has no later periods, so there only the local value and the OK button
// are refreshed.
void LibraryEditor::FillValueToLaterYears() {
  grid::SheetGrid& grid = vasELP();
  const grid::Cell active = grid.ActiveCell();
  if (!IsNumberCell(active.col, active.row)) return;
  const std::string value = modUtilities::NullToEmpty(Unformatted(grid, active.col, active.row));
  if (!IsTimeIndependent((active.row - 1) / 3))
    for (int col = active.col + 1; col <= LastColumn(); ++col) grid.SetCellText(col, active.row, value);
  RecomputeLocalValues(active.row);
  UpdateOKEnabled();
}

// The guard lets a selection span any rows and columns: library values, operations and local
// values inside it stay untouched.
void LibraryEditor::ClearNumberCell(int col, int row) {
  if (IsNumberCell(col, row)) vasELP().SetCellText(col, row, "");
}

void LibraryEditor::ClearSelectedNumbers() {
  grid::SheetGrid& grid = vasELP();
  const std::vector<grid::Block> blocks = grid.SelectedBlocks();
  // Without a selected block, Delete acts on the active cell.
  if (blocks.empty()) {
    const grid::Cell active = grid.ActiveCell();
    ClearNumberCell(active.col, active.row);
  }
  for (const grid::Block& block : blocks) {
    // A block start of -1 stands for all rows or all columns and is widened to the grid's full
    // range, since the loops need real indexes.
    const int row1 = block.row1 == -1 ? 1 : block.row1, row2 = block.row1 == -1 ? grid.MaxRows() : block.row2;
    const int col1 = block.col1 == -1 ? 1 : block.col1, col2 = block.col1 == -1 ? grid.MaxCols() : block.col2;
    for (int row = row1; row <= row2; ++row)
      for (int col = col1; col <= col2; ++col) ClearNumberCell(col, row);
  }
  UpdateOKEnabled();
}

bool LibraryEditor::CheckOperationValues() {
  grid::SheetGrid& grid = vasELP();
  int errors = 0;
  grid::Cell first;
  for (int k = 0; k < mnInstanceCount; ++k) {
    const int row = 3 * k + 2;
    const std::string op = grid.CellText(kOperationColumn, row);
    // These two operations need no operand: "L" has its numbers emptied, and an override may be
    // left empty.
    if (op == kTakeLibrary || op == kOverride) continue;
    const int last = IsTimeIndependent(k) ? kFirstValueColumn : LastColumn();
    for (int col = kFirstValueColumn; col <= last; ++col) {
      const dao::Value number = Unformatted(grid, col, row);
      // Zero is an error only under "÷"; under "×" and "+" it passes.
      if (number.IsNumeric() && !(op == kDivide && number.ToDouble() == 0)) continue;
      grid.SetBackColour({col, row, col, row}, mlngWarningColour);
      // The scan goes on after the first error so that all are painted and counted. The first is
      // the topmost row's leftmost one, which becomes the active cell.
      if (errors++ == 0) first = {col, row};
    }
  }
  if (errors == 0) return true;
  grid.SetActiveCell(first.col, first.row);
  const std::string count = std::to_string(errors);
  Prompt().Say("Your data contains " + count +
                   " error(s).\r\n\r\nYou cannot: \r\n   divide by zero or\r\n   divide by null or\r\n   "
                   "multiply by null or\r\n   add a null",
               ui::Buttons::OK, ui::Icon::Exclamation, count + " error(s) found");
  grid.SetFocus();
  return false;
}

}  // namespace library

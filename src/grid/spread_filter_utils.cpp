/*
 * Filters the keys typed into criteria cells and checks the cells' text through a callback that
 * rewrites it in place. Single-cell, whole-grid and right-click validation all go through
 * NormaliseFilterCell, which stores the accepted form or shows the reason for refusal. They share
 * the caller's guard flag: while it is set, validation answers true without looking at a cell. The
 * selection helpers work on blocks in which -1 stands for whole rows or columns.
 */
#include "grid/spread_filter_utils.h"

#include <string_view>

#include "platform/prompt/prompt.h"

namespace modSpreadFilterUtils {

namespace {

constexpr int kBackspace = 8, kTab = 9, kEnter = 13;
constexpr int kCaseOffset = 'a' - 'A';

bool IsLower(int key) { return key >= 'a' && key <= 'z'; }
bool IsUpperOrDigit(int key) { return (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'); }

void DropWithBeep(ui::Prompt& prompt, int& key) {
  prompt.Beep();
  key = 0;
}

// A column outside the list takes kind 0: with ten kinds, column 9 reads the last entry and column
// 10 gives 0, and an empty list gives 0 for every column.
int KindOf(const ColumnKinds& kinds, int col) {
  return col >= 0 && col < static_cast<int>(kinds.size()) ? kinds[static_cast<size_t>(col)] : 0;
}

bool Contains(const grid::Block& block, int col, int row) {
  const bool inCols = block.col1 == -1 || (col >= block.col1 && col <= block.col2);
  const bool inRows = block.row1 == -1 || (row >= block.row1 && row <= block.row2);
  return inCols && inRows;
}

// The cell's criterion replaced by its normalised form; false, after the warning, when it is
// refused. Which cell is then edited is the caller's choice.
bool NormaliseFilterCell(ui::Prompt& prompt, grid::SheetGrid& grid, int col, int row, bool& guard,
                         const CriterionCheck& check, const ColumnKinds& kinds) {
  // The check works on this copy, so the grid keeps the typed text when the criterion is refused;
  // the copy then holds the reason, which is why it is passed to Say as the message.
  std::string criterion = grid.CellText(col, row);
  if (!check(criterion, KindOf(kinds, col))) {
    // The guard is up while the message is open, so that a validation started meanwhile with the
    // same flag returns at once instead of opening a second message.
    guard = true;
    prompt.Say(criterion, ui::Buttons::OK, ui::Icon::Exclamation, "Invalid Criteria");
    guard = false;
    return false;
  }
  grid.SetCellText(col, row, criterion);
  return true;
}

}  // namespace

const ColumnKinds kItemsFilterKinds = {0, 0, 1, 2, 0, 1, 3, 0, 1, 3};

const std::vector<std::string> kEasyFillExamples = {"= \"E01\"",
                                                    "Between \"E01\" And \"E70\"",
                                                    "In (\"E01\", \"E21\", \"E31\")",
                                                    "Like \"??P[D-G]*\"",
                                                    "",
                                                    "<> \"E01\"",
                                                    "Not Between \"E01\" And \"E70\"",
                                                    "Not In (\"E01\", \"E21\", \"E31\")",
                                                    "Not Like \"??P[D-G]*\"",
                                                    "",
                                                    "> \"E01\"",
                                                    ">= \"E01\"",
                                                    "< \"E01\"",
                                                    "<= \"E01\""};
const std::vector<std::string> kEasyFillDescriptionExamples = {"Like \"??P[D-G]*\"", "Not Like \"??P[D-G]*\""};

void ClearFilterGridCells(grid::SheetGrid& grid) {
  if (grid.IsEditing()) return;
  const std::vector<grid::Block> blocks = grid.SelectedBlocks();
  if (blocks.empty()) {
    const grid::Cell active = grid.ActiveCell();
    if (active.col > 0 && active.row > 0) grid.SetCellText(active.col, active.row, "");
    return;
  }
  // A block may carry -1 for whole rows or columns; it is handed on as it is.
  for (const grid::Block& block : blocks) grid.ClearBlockText(block.col1, block.row1, block.col2, block.row2);
}

void CriteriaKeyPress(ui::Prompt& prompt, int& keyAscii, bool keepCase) {
  static constexpr std::string_view kSigns = " \"*.&_()-?[]<>=,";
  if (IsLower(keyAscii)) {
    // Letters are moved by the distance between the cases, 32 in ASCII: "e" (101) becomes "E"
    // (69).
    if (!keepCase) keyAscii -= kCaseOffset;
    return;
  }
  // The range is tested before the cast to char, because a larger code could wrap onto an accepted
  // sign: 290 would become 34, the double quote.
  if (IsUpperOrDigit(keyAscii) || keyAscii == kTab || keyAscii == kBackspace || keyAscii == kEnter ||
      (keyAscii > 0 && keyAscii < 128 && kSigns.find(static_cast<char>(keyAscii)) != std::string_view::npos))
    return;
  DropWithBeep(prompt, keyAscii);
}

void NameKeyPress(ui::Prompt& prompt, int& keyAscii) {
  if (IsLower(keyAscii)) {
    keyAscii -= kCaseOffset;
    return;
  }
  if (IsUpperOrDigit(keyAscii) || keyAscii == kBackspace || keyAscii == ' ' || keyAscii == '_' || keyAscii == '+')
    return;
  DropWithBeep(prompt, keyAscii);
}

bool ValidateFilterCell(ui::Prompt& prompt, grid::SheetGrid& grid, int col, int row, bool& guard,
                        const CriterionCheck& check, const ColumnKinds& kinds) {
  // A set guard counts as valid, and the text is then neither checked nor rewritten. StartEdit
  // names no cell and the cursor is not moved here, unlike in ValidateAllFilterCells, so the
  // caller should pass the active cell.
  if (guard || NormaliseFilterCell(prompt, grid, col, row, guard, check, kinds)) return true;
  grid.StartEdit();
  return false;
}

bool ValidateAllFilterCells(ui::Prompt& prompt, grid::SheetGrid& grid, bool& guard, const CriterionCheck& check,
                            const ColumnKinds& kinds) {
  if (guard) return true;
  // Cells before the first refused one have already been rewritten to their stored form when the
  // loop stops.
  for (int row = 1; row <= grid.MaxRows(); ++row)
    for (int col = 1; col <= grid.MaxCols(); ++col)
      if (!NormaliseFilterCell(prompt, grid, col, row, guard, check, kinds)) {
        grid.SetActiveCell(col, row);
        grid.StartEdit();
        return false;
      }
  return true;
}

void LeaveFilterCell(ui::Prompt& prompt, grid::SheetGrid& grid, int col, int row, bool& guard,
                     const CriterionCheck& check, const ColumnKinds& kinds,
                     const std::function<void(bool zoomEnabled)>& showMenu) {
  if (col == 0 || row == 0) return;
  bool inSelection = false;
  // Whole-row and whole-column blocks count too, as Contains reads -1 as a match for any number.
  for (const grid::Block& block : grid.SelectedBlocks()) inSelection = inSelection || Contains(block, col, row);
  if (!inSelection) {
    const grid::Cell active = grid.ActiveCell();
    // A click on the active cell itself skips the check, as the cursor does not leave it; so does
    // an active cell on a heading, which holds no criterion.
    if (!(active == grid::Cell{col, row}) && active.col > 0 && active.row > 0 &&
        !ValidateFilterCell(prompt, grid, active.col, active.row, guard, check, kinds))
      return;
    grid.SetActiveCell(col, row);
  }
  // A click inside the selection leaves both selection and cursor alone, so the menu can act on
  // the selected blocks.
  showMenu(!inSelection);
}

void ShrinkWholeLineSelection(grid::SheetGrid& grid) {
  grid::Block block = grid.SelBlock();
  // A block with real numbers on both axes is already plain, and the selection is not set again.
  if (block.row1 != -1 && block.col1 != -1) return;
  // Row 3 selected whole in a grid of 10 columns comes as columns -1 to -1 and leaves as columns 1
  // to 10 of row 3. Both axes are replaced when the whole grid is selected.
  if (block.col1 == -1) block.col1 = 1, block.col2 = grid.MaxCols();
  if (block.row1 == -1) block.row1 = 1, block.row2 = grid.MaxRows();
  grid.SetSelection(block);
}

}  // namespace modSpreadFilterUtils

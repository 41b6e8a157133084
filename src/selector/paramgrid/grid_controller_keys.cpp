// The grid controller's row-header double click and keys: adding the completed add row, deleting
// rows, clearing values, and the arithmetic functions' keys.
#include <algorithm>

#include "core/data_modes.h"
#include "selector/paramgrid/grid_controller.h"
#include "grid/grid_functions.h"
#include "grid/sheet_grid.h"
#include "grid/sheet_grid_key_codes.h"
#include "platform/prompt/prompt.h"

namespace {

using core::kEditData;
constexpr int kKeyRight = 39;
constexpr int kKeyDown = 40;
constexpr int kKeyInsert = 45;
constexpr int kKeyDelete = 46;
constexpr int kKeyV = 86;

}  // namespace

// Column 0 is the row header; double clicks elsewhere are left alone. On the add row the gesture
// completes the new record, on a data row it deletes. KeyDown calls this with column 0 so that its
// keys pass the same checks.
void CTable::SpreadDblClick(int Col, int Row) {
  if (Col != 0) return;
  if (DataMode() != kEditData) {
    ui::Inform(Prompt(), "You must be in edit mode to add or delete data.");
    return;
  }
  grid::SheetGrid& sheet = *m_vasTable;
  if (IsAddRow(Row)) {
    const std::string parameter = sheet.CellText(2, Row);
    const std::string region = sheet.CellText(4, Row);
    std::vector<std::string> items;
    // Columns 6 to 11 hold the six items. Region2 in column 5 is not demanded here.
    for (int c = 6; c <= 11; ++c) items.push_back(sheet.CellText(c, Row));
    if (parameter.empty() || region.empty() ||
        std::any_of(items.begin(), items.end(), [](const std::string& item) { return item.empty(); })) {
      ui::Inform(Prompt(), "Add row is not yet complete.");
      return;
    }
    // Both checks come before AddRecord, so a refusal leaves the typed add row in place for
    // correction.
    if (!UnitConflictCheck(parameter, region, items) || !m_copier.CheckBiTradeRow(Row)) return;
    m_rows.AddRecord(Row);
    ChangeItem();
    // MaxRows is read after the reload, which has laid out a fresh add row below the records.
    sheet.SetActiveCell(m_addRow.GetNextAddRowCol(), sheet.MaxRows());
    return;
  }
  if (Row == 0) return;
  const std::string scenario = sheet.CellText(1, Row);
  if (!IsEditableScenario(scenario)) {
    ui::Inform(Prompt(), "You cannot delete data for scenario " + scenario + " while editing scenario " +
                             m_inputs.selection.EditScenarioName() + ".");
    return;
  }
  m_rows.RemoveRecord();
}

// KeyCode is a reference: it is set to 0 after a paste, an arrow that completes the add row and a
// record deletion. The order of the tests matters, since the add row's keys are taken before the
// function and delete keys.
void CTable::KeyDown(int& KeyCode, int Shift) {
  grid::SheetGrid& sheet = *m_vasTable;
  const grid::Block selected = sheet.SelBlock();
  const int C = selected.col1, R = selected.row1;
  const bool onAddRow = IsAddRow(R);
  const database::OpenModel& openModel = Model();
  // With the I/E column and 10 periods the years fill columns 13 to 22, without it 12 to 21. A TID
  // grid has its single value in column 12, hence the fixed 11 below.
  const int keyColumns = openModel.Flags.IEColumn ? 12 : 11;
  const int lastKeyColumn = m_bTID ? 11 : keyColumns;
  const int lastYearColumn = openModel.Periods.PeriodCount + keyColumns;

  if (KeyCode == kKeyV && Shift == grid::kCtrlMask) {
    if (onAddRow && C == -1) {
      m_rows.PasteClipboard();
      KeyCode = 0;
    }
    return;
  }
  if (KeyCode == kKeyInsert && onAddRow && (C == -1 || C > 11)) {
    SpreadDblClick(0, R);
    return;
  }
  // Down completes the row from any value column, but Right waits for the last year, because
  // before that it just moves on to the next one.
  if (onAddRow && ((KeyCode == kKeyDown && C > lastKeyColumn) || (KeyCode == kKeyRight && C >= lastYearColumn))) {
    SpreadDblClick(0, R);
    KeyCode = 0;
    return;
  }
  if (grid::IsFunctionCode(KeyCode)) {
    m_rows.ApplyFunctionToSelection(KeyCode);
    return;
  }
  if (KeyCode != kKeyDelete) return;
  if (DataMode() != kEditData) {
    ui::Inform(Prompt(), "You must be in edit mode to perform deletions.");
    return;
  }
  std::string sOperator;
  const std::vector<grid::Block> blocks = sheet.SelectedBlocks();
  if (blocks.empty()) {
    if (C > lastKeyColumn && IsEditableRow(R, sOperator)) {
      sheet.SetCellText(C, R, "");
      ChangeData(C, C, R);
    }
    return;
  }
  // Whole records are tried first; cells are cleared only when RemoveRecord returns false.
  if (m_rows.RemoveRecord()) {
    KeyCode = 0;
    return;
  }
  for (const grid::Block& block : blocks) {
    // A row1 of -1 stands for whole columns. With 500 records it becomes rows 1 to 500, which
    // leaves out the add row after them.
    const int row1 = block.row1 == -1 ? 1 : block.row1;
    const int row2 = block.row1 == -1 ? static_cast<int>(sheet.RecordCount()) : block.row2;
    // The LibraryOperator and HasComment columns lie just past m_nDataCols and must not be
    // cleared.
    const int lastCol = std::min(block.col2, m_nDataCols);
    for (int r = row1; r <= row2; ++r) {
      if (IsAddRow(r) || !IsEditableRow(r, sOperator)) continue;
      for (int c = block.col1; c <= lastCol; ++c) sheet.SetCellText(c, r, "");
      ChangeData(block.col1, lastCol, r);
    }
  }
}


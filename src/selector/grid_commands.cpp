/*
 * Routes grid events and menu commands to the controllers of the current tab's two grids. Event
 * handlers pick the grid by the side that fired, most popup entries take the last clicked one
 * through ActiveGrid, and the Functions menu goes by keyboard focus. Several commands are replayed
 * as grid input: they make up a click, double-click or key code and send it to the controller as
 * the real event would be. No controller is cached here, so grids replaced on a tab change are
 * picked up at the next call.
 */
#include "selector/grid_commands.h"

#include <exception>

#include "core/error_text.h"
#include "platform/prompt/prompt.h"
#include "selector/grid_page.h"
#include "selector/grid_target.h"
#include "selector/home_commands.h"
#include "selector/selector_state.h"

namespace selector {

namespace {

enum PopupActionCode { kAddRowDescriptions = 1, kCellDescriptions = 2, kDetails = 3 };

constexpr int kDeleteKey = 46;
constexpr int kFirstFunctionKey = 113;  // F2
constexpr int kFunctionsMenuAddConstant = 9;
constexpr int kFirstFunctionOfBothGrids = 6;

GridTarget* GridOf(GridPage& page, GridSide side) {
  return side == GridSide::TimeSeries ? page.TimeSeriesGrid() : page.TimeIndependentGrid();
}

GridTarget* OtherGrid(GridPage& page, GridSide side) {
  return GridOf(page, side == GridSide::TimeSeries ? GridSide::TimeIndependent : GridSide::TimeSeries);
}

}  // namespace

GridTarget* ActiveGrid(GridPage& page) {
  GridTarget* timeSeries = GridOf(page, GridSide::TimeSeries);
  GridTarget* timeIndependent = GridOf(page, GridSide::TimeIndependent);
  // Both grids are required even though one is returned, because the choice compares their last
  // clicks.
  if (!timeSeries || !timeIndependent) return nullptr;
  return timeIndependent->LastClicked() > timeSeries->LastClicked() ? timeIndependent : timeSeries;
}

// --- Events ---

void Grid_Change(GridPage& page, GridSide side, int Col, int Row) {
  if (GridTarget* grid = GridOf(page, side)) grid->ChangeData(Col, Col, Row);
}

void Grid_Click(ui::Prompt& prompt, GridPage& page, GridSide side, int Col, int Row) {
  if (GridTarget* grid = GridOf(page, side)) {
    ui::BusyCursor busy(prompt);
    grid->Click(Col, Row);
  }
}

void Grid_ColWidthChange(GridPage& page, GridSide side, int Col1, int /*Col2*/) {
  GridTarget* firing = GridOf(page, side);
  GridTarget* other = OtherGrid(page, side);
  // The grid that fired gets true and its partner false. The width reset of the Tools menu passes
  // false to both, since neither grid fired there.
  if (firing) firing->ColWidthChange(Col1, true);
  if (other) other->ColWidthChange(Col1, false);
}

void Grid_DataFill(GridPage& page, GridSide side, int Col, int Row, int DataType, bool GetData, bool& Cancel) {
  if (GridTarget* grid = GridOf(page, side)) grid->DataFill(Col, Row, DataType, GetData, Cancel);
}

void Grid_DblClick(GridPage& page, GridSide side, int Col, int Row) {
  if (GridTarget* grid = GridOf(page, side)) grid->SpreadDblClick(Col, Row);
}

// KeyCode stays a reference all the way down, so a change the controller makes to it reaches the
// caller.
void Grid_KeyDown(GridPage& page, GridSide side, int& KeyCode, int Shift) {
  if (GridTarget* grid = GridOf(page, side)) grid->KeyDown(KeyCode, Shift);
}

void Grid_RightClick(ui::Prompt& prompt, GridPage& page, GridSide side, int ClickType, int Col, int Row, int MouseX,
                     int MouseY) {
  GridTarget* grid = GridOf(page, side);
  if (!grid || ClickType != 0) return;
  try {
    grid->RightClick(Col, Row, MouseX, MouseY);
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    prompt.Say(
        "On some machines, RightClicking on the TS or TID data spread generates an error:\n    Error number: " +
            std::to_string(info.number) + "  Error description: " + info.description +
            "\nVeltrane has spent considerable resources trying to track down this error, without success thus far.",
        ui::Buttons::OK, ui::Icon::Exclamation);
  }
}

void Grid_TextTipFetch(GridPage& page, GridSide side, int Col, int Row, std::string& TipText, bool& ShowTip) {
  if (GridTarget* grid = GridOf(page, side)) grid->TextTipFetch(Col, Row, TipText, ShowTip);
}

// --- The grid popup ---

void mnuPopupTableViewDirect_Click(GridPage& page) {
  if (GridTarget* grid = ActiveGrid(page)) grid->SetPopupAction(kCellDescriptions);
}

void mnuPopupTableView_Click(GridPage& page) {
  if (GridTarget* grid = ActiveGrid(page)) grid->SetPopupAction(kAddRowDescriptions);
}

void mnuPopupTableDetails_Click(GridPage& page) {
  if (GridTarget* grid = ActiveGrid(page)) grid->SetPopupAction(kDetails);
}

// Acts as a click on cell (0, 0) of the active grid. Grid_Click takes a side and not a grid, so
// the side is found again by comparing pointers.
void mnuPopupTableSize_Click(ui::Prompt& prompt, GridPage& page) {
  GridTarget* grid = ActiveGrid(page);
  if (!grid) return;
  Grid_Click(prompt, page,
             grid == GridOf(page, GridSide::TimeSeries) ? GridSide::TimeSeries : GridSide::TimeIndependent, 0, 0);
}

void mnuPopupTableHideEmptyNumericColumns_Click(GridPage& page) {
  // Goes to the time-series grid whichever grid was clicked last, unlike the region entry below.
  if (GridTarget* grid = GridOf(page, GridSide::TimeSeries)) grid->PopupHideEmptyNumericColumns();
}

void mnuPopupTableHideIEColumn_Click(GridPage& page) {
  if (GridTarget* grid = GridOf(page, GridSide::TimeSeries)) grid->PopupHideIEColumn();
}

void mnuPopupTableHideRegionColumn_Click(GridPage& page) {
  if (GridTarget* grid = ActiveGrid(page)) grid->PopupHideRegionCol();
}

void mnuPopupTableChangeUtoLforLibParams_Click(GridPage& page) {
  if (GridTarget* grid = ActiveGrid(page)) grid->ChangeUtoLforLibParams();
}

void mnuPopupTableCopyLocalParamsToRegions_Click(GridPage& page) {
  if (GridTarget* grid = ActiveGrid(page)) grid->CopyLocalParamsToRegions();
}

void mnuPopupTableEditLibTechParams_Click(GridPage& page) {
  if (GridTarget* grid = ActiveGrid(page)) grid->EditLibraryTechParams();
}

std::string OperatorOfFilterEntry(int index) {
  static const char* const codes[] = {"", "L", "\u00D7", "+", "O", "U"};
  // The table's order must match the menu's entries. Index 1 gives "L" and index 5 "U"; an index
  // outside 0 to 5 gives the same code as entry 0.
  return index >= 0 && index < 6 ? codes[index] : "";
}

void mnuPopupTableFilterParamRecordsOptions_Click(GridPage& page, int index) {
  if (GridTarget* grid = ActiveGrid(page)) grid->FilterParamRecordsByOperator(OperatorOfFilterEntry(index));
}

void mnuPopupTableAdd_Click(GridPage& page) {
  GridTarget* grid = ActiveGrid(page);
  // Column 0 is the row header and the last row is the add row, so this starts a new row just as
  // the user's own double-click would.
  if (grid && page.DataMode() == kEditData) grid->SpreadDblClick(0, grid->MaxRows());
}

void mnuPopupTableDelete_Click(GridPage& page) {
  if (GridTarget* grid = ActiveGrid(page)) {
    // KeyDown takes the key by reference, so a constant cannot be passed directly.
    int key = kDeleteKey;
    grid->KeyDown(key, 0);
  }
}

// --- Functions ---

void mnuFunctionsItem_Click(ui::Prompt& prompt, GridPage& page, int index) {
  // Add Constant sits at menu index 9 but has the key of entry 8, which keeps the key codes
  // consecutive: 113 + 8 = 121, F10. Other indexes are used unchanged, so index 0 gives 113, F2.
  const int entry = index == kFunctionsMenuAddConstant ? 8 : index;
  // Tested on the entry, after the shift above. Entries from 6 on, that is from F8 (113 + 6 =
  // 119), work on either grid; lower ones need the time-series grid.
  const bool bothGrids = entry >= kFirstFunctionOfBothGrids;
  int key = kFirstFunctionKey + entry;
  // Focus decides here and not the last click, so a grid clicked earlier gets no key once the
  // focus has left it. The function itself runs in the controller's KeyDown.
  switch (page.FocusedGrid()) {
    case GridFocus::TimeSeries:
      Grid_KeyDown(page, GridSide::TimeSeries, key, 0);
      break;
    case GridFocus::TimeIndependent:
      if (bothGrids)
        Grid_KeyDown(page, GridSide::TimeIndependent, key, 0);
      else
        ui::Inform(prompt, "This function is not valid for Time Independent Data!");
      break;
    case GridFocus::None:
      ui::Inform(prompt, bothGrids
                             ? "Neither data grid has not got the focus. Click directly on either grid and retry."
                             : "The Time Series data grid has not got the focus. Click directly on it and retry.");
      break;
  }
}

}  // namespace selector

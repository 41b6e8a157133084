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

GridTarget* GridOf(GridSide side) {
  GridPage* page = CurrentGridPage();
  if (!page) return nullptr;
  return side == GridSide::TimeSeries ? page->TimeSeriesGrid() : page->TimeIndependentGrid();
}

GridTarget* OtherGrid(GridSide side) {
  return GridOf(side == GridSide::TimeSeries ? GridSide::TimeIndependent : GridSide::TimeSeries);
}

}  // namespace

GridTarget* ActiveGrid() {
  GridTarget* timeSeries = GridOf(GridSide::TimeSeries);
  GridTarget* timeIndependent = GridOf(GridSide::TimeIndependent);
  if (!timeSeries || !timeIndependent) return nullptr;
  return timeIndependent->LastClicked() > timeSeries->LastClicked() ? timeIndependent : timeSeries;
}

// --- Events ---

void Grid_Change(GridSide side, int Col, int Row) {
  if (GridTarget* grid = GridOf(side)) grid->ChangeData(Col, Col, Row);
}

void Grid_Click(GridSide side, int Col, int Row) {
  if (GridTarget* grid = GridOf(side)) {
    ui::BusyCursor busy;
    grid->Click(Col, Row);
  }
}

void Grid_ColWidthChange(GridSide side, int Col1, int /*Col2*/) {
  GridTarget* firing = GridOf(side);
  GridTarget* other = OtherGrid(side);
  if (firing) firing->ColWidthChange(Col1, true);
  if (other) other->ColWidthChange(Col1, false);
}

void Grid_DataFill(GridSide side, int Col, int Row, int DataType, bool GetData, bool& Cancel) {
  if (GridTarget* grid = GridOf(side)) grid->DataFill(Col, Row, DataType, GetData, Cancel);
}

void Grid_DblClick(GridSide side, int Col, int Row) {
  if (GridTarget* grid = GridOf(side)) grid->SpreadDblClick(Col, Row);
}

void Grid_KeyDown(GridSide side, int& KeyCode, int Shift) {
  if (GridTarget* grid = GridOf(side)) grid->KeyDown(KeyCode, Shift);
}

void Grid_RightClick(GridSide side, int ClickType, int Col, int Row, int MouseX, int MouseY) {
  GridTarget* grid = GridOf(side);
  if (!grid || ClickType != 0) return;
  try {
    grid->RightClick(Col, Row, MouseX, MouseY);
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    ui::CurrentPrompt().Say(
        "On some machines, RightClicking on the TS or TID data spread generates an error:\n    Error number: " +
            std::to_string(info.number) + "  Error description: " + info.description +
            "\nVeltrane has spent considerable resources trying to track down this error, without success thus far.",
        ui::Buttons::OK, ui::Icon::Exclamation);
  }
}

void Grid_TextTipFetch(GridSide side, int Col, int Row, std::string& TipText, bool& ShowTip) {
  if (GridTarget* grid = GridOf(side)) grid->TextTipFetch(Col, Row, TipText, ShowTip);
}

// --- The grid popup ---

void mnuPopupTableViewDirect_Click() {
  if (GridTarget* grid = ActiveGrid()) grid->SetPopupAction(kCellDescriptions);
}

void mnuPopupTableView_Click() {
  if (GridTarget* grid = ActiveGrid()) grid->SetPopupAction(kAddRowDescriptions);
}

void mnuPopupTableDetails_Click() {
  if (GridTarget* grid = ActiveGrid()) grid->SetPopupAction(kDetails);
}

void mnuPopupTableSize_Click() {
  GridTarget* grid = ActiveGrid();
  if (!grid) return;
  Grid_Click(grid == GridOf(GridSide::TimeSeries) ? GridSide::TimeSeries : GridSide::TimeIndependent, 0, 0);
}

void mnuPopupTableHideEmptyNumericColumns_Click() {
  if (GridTarget* grid = GridOf(GridSide::TimeSeries)) grid->PopupHideEmptyNumericColumns();
}

void mnuPopupTableHideIEColumn_Click() {
  if (GridTarget* grid = GridOf(GridSide::TimeSeries)) grid->PopupHideIEColumn();
}

void mnuPopupTableHideRegionColumn_Click() {
  if (GridTarget* grid = ActiveGrid()) grid->PopupHideRegionCol();
}

void mnuPopupTableChangeUtoLforLibParams_Click() {
  if (GridTarget* grid = ActiveGrid()) grid->ChangeUtoLforLibParams();
}

void mnuPopupTableCopyLocalParamsToRegions_Click() {
  if (GridTarget* grid = ActiveGrid()) grid->CopyLocalParamsToRegions();
}

void mnuPopupTableEditLibTechParams_Click() {
  if (GridTarget* grid = ActiveGrid()) grid->EditLibraryTechParams();
}

std::string OperatorOfFilterEntry(int index) {
  static const char* const codes[] = {"", "L", "\u00D7", "+", "O", "U"};
  return index >= 0 && index < 6 ? codes[index] : "";
}

void mnuPopupTableFilterParamRecordsOptions_Click(int index) {
  if (GridTarget* grid = ActiveGrid()) grid->FilterParamRecordsByOperator(OperatorOfFilterEntry(index));
}

void mnuPopupTableAdd_Click() {
  GridTarget* grid = ActiveGrid();
  if (grid && CurrentGridPage()->DataMode() == kEditData) grid->SpreadDblClick(0, grid->MaxRows());
}

void mnuPopupTableDelete_Click() {
  if (GridTarget* grid = ActiveGrid()) {
    int key = kDeleteKey;
    grid->KeyDown(key, 0);
  }
}

// --- Functions ---

void mnuFunctionsItem_Click(int index) {
  GridPage* page = CurrentGridPage();
  if (!page) return;
  const int entry = index == kFunctionsMenuAddConstant ? 8 : index;
  const bool bothGrids = entry >= kFirstFunctionOfBothGrids;
  int key = kFirstFunctionKey + entry;
  switch (page->FocusedGrid()) {
    case GridFocus::TimeSeries:
      Grid_KeyDown(GridSide::TimeSeries, key, 0);
      break;
    case GridFocus::TimeIndependent:
      if (bothGrids)
        Grid_KeyDown(GridSide::TimeIndependent, key, 0);
      else
        ui::Inform("This function is not valid for Time Independent Data!");
      break;
    case GridFocus::None:
      ui::Inform(bothGrids ? "Neither data grid has not got the focus. Click directly on either grid and retry."
                       : "The Time Series data grid has not got the focus. Click directly on it and retry.");
      break;
  }
}

}  // namespace selector

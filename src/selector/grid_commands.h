#pragma once
// The main window's handlers of the data page's two grids: their events, the grid popup, the
// Functions menu and the Tools entries of the grids (the Tools entries are declared with the
// other commands in home_commands.h). Every handler reaches the grids only through the current
// tab's pair of the installed grid page (grid_page.h) and does nothing without one.

#include <string>

namespace selector {

class GridTarget;

// The grid of the popup entries and the chart and Excel commands: the time-independent one only
// when it was clicked strictly later. nullptr when either is missing.
GridTarget* ActiveGrid();

// --- The events of vasT and vasTID, each passed to its grid's controller ---
enum class GridSide { TimeSeries, TimeIndependent };
void Grid_Change(GridSide side, int Col, int Row);
void Grid_Click(GridSide side, int Col, int Row);
void Grid_ColWidthChange(GridSide side, int Col1, int Col2);
void Grid_DataFill(GridSide side, int Col, int Row, int DataType, bool GetData, bool& Cancel);
void Grid_DblClick(GridSide side, int Col, int Row);
void Grid_KeyDown(GridSide side, int& KeyCode, int Shift);
// Only ClickType 0; an error is shown and the handler ends.
void Grid_RightClick(GridSide side, int ClickType, int Col, int Row, int MouseX, int MouseY);
void Grid_TextTipFetch(GridSide side, int Col, int Row, std::string& TipText, bool& ShowTip);

// --- The grid popup's own entries ---
void mnuPopupTableViewDirect_Click();
void mnuPopupTableView_Click();
void mnuPopupTableSize_Click();
void mnuPopupTableHideEmptyNumericColumns_Click();
void mnuPopupTableHideIEColumn_Click();
void mnuPopupTableHideRegionColumn_Click();
void mnuPopupTableChangeUtoLforLibParams_Click();
void mnuPopupTableCopyLocalParamsToRegions_Click();
void mnuPopupTableEditLibTechParams_Click();
// "All", "L only", "x only", "+ only", "O only", "U only" (indexes 0 to 5); the window moves the
// check mark.
void mnuPopupTableFilterParamRecordsOptions_Click(int index);
// Edit Data only: the add row's header double-clicked.
void mnuPopupTableAdd_Click();
// The Delete key on the active grid.
void mnuPopupTableDelete_Click();
void mnuPopupTableDetails_Click();

// The operator code of a "Filter Parameter Records by Operator" entry.
std::string OperatorOfFilterEntry(int index);

}  // namespace selector

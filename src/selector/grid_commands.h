#pragma once
// The main window's handlers of the data page's two grids: their events, the grid popup, the
// Functions menu and the Tools entries of the grids (the Tools entries are declared with the
// other commands in home_commands.h). Every handler reaches the grids only through the current
// tab's pair of the grid page it is given (grid_page.h) and does nothing without a tab.

#include <string>

#include "platform/prompt/prompt.h"

namespace selector {

class GridPage;
class GridTarget;

// The grid of the popup entries and the chart and Excel commands: the time-independent one only
// when it was clicked strictly later. nullptr when either is missing.
GridTarget* ActiveGrid(GridPage& page);

// --- The events of vasT and vasTID, each passed to its grid's controller ---
enum class GridSide { TimeSeries, TimeIndependent };
void Grid_Change(GridPage& page, GridSide side, int Col, int Row);
void Grid_Click(ui::Prompt& prompt, GridPage& page, GridSide side, int Col, int Row);
void Grid_ColWidthChange(GridPage& page, GridSide side, int Col1, int Col2);
void Grid_DataFill(GridPage& page, GridSide side, int Col, int Row, int DataType, bool GetData, bool& Cancel);
void Grid_DblClick(GridPage& page, GridSide side, int Col, int Row);
void Grid_KeyDown(GridPage& page, GridSide side, int& KeyCode, int Shift);
// Only ClickType 0; an error is shown and the handler ends.
void Grid_RightClick(ui::Prompt& prompt, GridPage& page, GridSide side, int ClickType, int Col, int Row, int MouseX,
                     int MouseY);
void Grid_TextTipFetch(GridPage& page, GridSide side, int Col, int Row, std::string& TipText, bool& ShowTip);

// --- The grid popup's own entries ---
void mnuPopupTableViewDirect_Click(GridPage& page);
void mnuPopupTableView_Click(GridPage& page);
void mnuPopupTableSize_Click(ui::Prompt& prompt, GridPage& page);
void mnuPopupTableHideEmptyNumericColumns_Click(GridPage& page);
void mnuPopupTableHideIEColumn_Click(GridPage& page);
void mnuPopupTableHideRegionColumn_Click(GridPage& page);
void mnuPopupTableChangeUtoLforLibParams_Click(GridPage& page);
void mnuPopupTableCopyLocalParamsToRegions_Click(GridPage& page);
void mnuPopupTableEditLibTechParams_Click(GridPage& page);
// "All", "L only", "x only", "+ only", "O only", "U only" (indexes 0 to 5); the window moves the
// check mark.
void mnuPopupTableFilterParamRecordsOptions_Click(GridPage& page, int index);
// Edit Data only: the add row's header double-clicked.
void mnuPopupTableAdd_Click(GridPage& page);
// The Delete key on the active grid.
void mnuPopupTableDelete_Click(GridPage& page);
void mnuPopupTableDetails_Click(GridPage& page);

// The operator code of a "Filter Parameter Records by Operator" entry.
std::string OperatorOfFilterEntry(int index);

}  // namespace selector

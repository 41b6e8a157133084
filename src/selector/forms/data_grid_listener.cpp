/*
 * Passes each event of one data grid to the Grid_ handler for it, adding the page and the grid's
 * side so that one set of handlers serves both grids. Click and right click also take the prompt
 * from the page's services. The constructor sets the object as the grid's listener and the
 * destructor clears it, so page and grid must both outlive it.
 */
#include "selector/forms/data_grid_listener.h"

#include "grid/sheet_grid.h"
#include "selector/forms/data_page.h"
#include "services/services.h"

namespace selector {

DataGridListener::DataGridListener(DataPage& page, GridSide side, grid::SheetGrid& grid)
    : page_(page), side_(side), grid_(grid) {
  grid_.SetListener(this);
}

DataGridListener::~DataGridListener() { grid_.SetListener(nullptr); }

void DataGridListener::Change(int col, int row) { Grid_Change(page_, side_, col, row); }

void DataGridListener::Click(int col, int row) { Grid_Click(page_.Services().Prompt(), page_, side_, col, row); }

void DataGridListener::DblClick(int col, int row) { Grid_DblClick(page_, side_, col, row); }

void DataGridListener::RightClick(int clickType, int col, int row, int x, int y) {
  Grid_RightClick(page_.Services().Prompt(), page_, side_, clickType, col, row, x, y);
}

void DataGridListener::KeyDown(int& keyCode, int shift) { Grid_KeyDown(page_, side_, keyCode, shift); }

void DataGridListener::ColWidthChange(int col1, int col2) { Grid_ColWidthChange(page_, side_, col1, col2); }

// The two unnamed arguments are not passed on and keep the values the grid gave them.
void DataGridListener::TextTipFetch(int col, int row, bool& /*multiLine*/, int& /*tipWidth*/, std::string& tipText,
                                    bool& showTip) {
  Grid_TextTipFetch(page_, side_, col, row, tipText, showTip);
}

void DataGridListener::DataFill(int col, int row, int dataType, bool getData, bool& cancel) {
  Grid_DataFill(page_, side_, col, row, dataType, getData, cancel);
}

}  // namespace selector

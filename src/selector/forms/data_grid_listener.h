#pragma once
// What the data page hears of one of its two grids, vasT or vasTID, from its making to its end:
// each event goes to the grid handlers (selector/grid_commands.h) for the grid's side, on the page.

#include <string>

#include "grid/sheet_grid_listener.h"
#include "selector/grid_commands.h"

namespace grid {
class SheetGrid;
}

namespace selector {

class DataPage;

class DataGridListener : public grid::SheetGridListener {
 public:
  // Listens to `grid` until its end.
  DataGridListener(DataPage& page, GridSide side, grid::SheetGrid& grid);
  ~DataGridListener() override;
  DataGridListener(const DataGridListener&) = delete;
  DataGridListener& operator=(const DataGridListener&) = delete;

  void Change(int col, int row) override;
  void Click(int col, int row) override;
  void DblClick(int col, int row) override;
  void RightClick(int clickType, int col, int row, int x, int y) override;
  void KeyDown(int& keyCode, int shift) override;
  void ColWidthChange(int col1, int col2) override;
  void TextTipFetch(int col, int row, bool& multiLine, int& tipWidth, std::string& tipText, bool& showTip) override;
  void DataFill(int col, int row, int dataType, bool getData, bool& cancel) override;

 private:
  DataPage& page_;
  GridSide side_;
  grid::SheetGrid& grid_;
};

}  // namespace selector

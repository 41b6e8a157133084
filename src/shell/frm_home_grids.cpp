// The data grids' events and the grid popup: each event of vasT and vasTID goes to the grid handlers
// of the data page (selector/grid_commands.h); the popup shows its entries as the grid asks.
#include <QAction>
#include <QCursor>
#include <QMenu>

#include <string>

#include "grid/forms/sheet_grid_view.h"
#include "grid/grid_dialog_ports.h"
#include "grid/sheet_grid_listener.h"
#include "selector/grid_commands.h"
#include "selector/grid_page.h"
#include "services/services.h"
#include "shell/frm_home.h"

namespace {

using selector::GridSide;

class GridEvents : public grid::SheetGridListener {
 public:
  GridEvents(const services::Services& services, GridSide side) : services_(services), side_(side) {}

  void Change(int col, int row) override { selector::Grid_Change(Page(), side_, col, row); }
  void Click(int col, int row) override { selector::Grid_Click(services_.Prompt(), Page(), side_, col, row); }
  void DblClick(int col, int row) override { selector::Grid_DblClick(Page(), side_, col, row); }
  void RightClick(int clickType, int col, int row, int x, int y) override {
    selector::Grid_RightClick(services_.Prompt(), Page(), side_, clickType, col, row, x, y);
  }
  void KeyDown(int& keyCode, int shift) override { selector::Grid_KeyDown(Page(), side_, keyCode, shift); }
  void ColWidthChange(int col1, int col2) override { selector::Grid_ColWidthChange(Page(), side_, col1, col2); }
  void TextTipFetch(int col, int row, bool& /*multiLine*/, int& /*tipWidth*/, std::string& tipText,
                    bool& showTip) override {
    selector::Grid_TextTipFetch(Page(), side_, col, row, tipText, showTip);
  }
  void DataFill(int col, int row, int dataType, bool getData, bool& cancel) override {
    selector::Grid_DataFill(Page(), side_, col, row, dataType, getData, cancel);
  }

 private:
  selector::GridPage& Page() const { return services_.GridPage(); }

  const services::Services& services_;
  GridSide side_;
};

}  // namespace

void frmHome::ConnectGridEvents() {
  const std::array<grid::SheetGridView*, 2> grids = DataGrids();
  gridEvents_[0] = std::make_unique<GridEvents>(services_, GridSide::TimeSeries);
  gridEvents_[1] = std::make_unique<GridEvents>(services_, GridSide::TimeIndependent);
  for (int i = 0; i < 2; ++i) grids[i]->Grid().SetListener(gridEvents_[i].get());
}

void frmHome::ShowGridPopup(const grid::PopupState& state) {
  for (const auto& [name, entry] : state) {
    QAction* action = MenuEntry(name);
    if (!action) continue;
    if (entry.visible) action->setVisible(*entry.visible);
    if (entry.enabled) action->setEnabled(*entry.enabled);
    if (entry.checked) action->setChecked(*entry.checked);
  }
  findChild<QMenu*>("mnuPopupTable")->exec(QCursor::pos());
}

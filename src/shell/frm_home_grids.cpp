// The data grids' events and the grid popup: each event of vasT and vasTID and each popup entry
// goes to the grid handlers of the data page (selector/grid_commands.h).
#include <QAction>
#include <QCursor>
#include <QMenu>

#include <string>

#include "grid/forms/sheet_grid_view.h"
#include "grid/grid_dialog_ports.h"
#include "grid/sheet_grid_listener.h"
#include "selector/grid_commands.h"
#include "selector/home_commands.h"
#include "shell/frm_home.h"
#include "widgets/indexed_names.h"

namespace {

using selector::GridSide;

using widgets::IndexedName;

class GridEvents : public grid::SheetGridListener {
 public:
  explicit GridEvents(GridSide side) : side_(side) {}

  void Change(int col, int row) override { selector::Grid_Change(side_, col, row); }
  void Click(int col, int row) override { selector::Grid_Click(side_, col, row); }
  void DblClick(int col, int row) override { selector::Grid_DblClick(side_, col, row); }
  void RightClick(int clickType, int col, int row, int x, int y) override {
    selector::Grid_RightClick(side_, clickType, col, row, x, y);
  }
  void KeyDown(int& keyCode, int shift) override { selector::Grid_KeyDown(side_, keyCode, shift); }
  void ColWidthChange(int col1, int col2) override { selector::Grid_ColWidthChange(side_, col1, col2); }
  void TextTipFetch(int col, int row, bool& /*multiLine*/, int& /*tipWidth*/, std::string& tipText,
                    bool& showTip) override {
    selector::Grid_TextTipFetch(side_, col, row, tipText, showTip);
  }
  void DataFill(int col, int row, int dataType, bool getData, bool& cancel) override {
    selector::Grid_DataFill(side_, col, row, dataType, getData, cancel);
  }

 private:
  GridSide side_;
};

}  // namespace

void frmHome::ConnectGridEvents() {
  const std::array<grid::SheetGridView*, 2> grids = DataGrids();
  gridEvents_[0] = std::make_unique<GridEvents>(GridSide::TimeSeries);
  gridEvents_[1] = std::make_unique<GridEvents>(GridSide::TimeIndependent);
  for (int i = 0; i < 2; ++i) grids[i]->Grid().SetListener(gridEvents_[i].get());
  grid::SetGridPopupMenu([this](const grid::PopupState& state) { ShowGridPopup(state); });

  const std::pair<const char*, void (*)()> entries[] = {
      {"mnuPopupTableViewDirect", selector::mnuPopupTableViewDirect_Click},
      {"mnuPopupTableView", selector::mnuPopupTableView_Click},
      {"mnuPopupTableSize", selector::mnuPopupTableSize_Click},
      {"mnuPopupTableHideEmptyNumericColumns", selector::mnuPopupTableHideEmptyNumericColumns_Click},
      {"mnuPopupTableHideIEColumn", selector::mnuPopupTableHideIEColumn_Click},
      {"mnuPopupTableHideRegionColumn", selector::mnuPopupTableHideRegionColumn_Click},
      {"mnuPopupTSTIDFilterForm", selector::mnuToolsFilterByForm_Click},
      {"mnuPopupApplyRemoveFilter", selector::ApplyOrRemoveGridFilter},
      {"mnuPopupTableChart", selector::mnuToolsChart_Click},
      {"mnuPopupTableChartExcel", selector::mnuToolsChartExcel_Click},
      {"mnuPopupTableExport", selector::mnuToolsExport_Click},
      {"mnuPopupTableChangeUtoLforLibParams", selector::mnuPopupTableChangeUtoLforLibParams_Click},
      {"mnuPopupTableCopyLocalParamsToRegions", selector::mnuPopupTableCopyLocalParamsToRegions_Click},
      {"mnuPopupTableEditLibTechParams", selector::mnuPopupTableEditLibTechParams_Click},
      {"mnuPopupTableAdd", selector::mnuPopupTableAdd_Click},
      {"mnuPopupTableDelete", selector::mnuPopupTableDelete_Click},
      {"mnuPopupTableDetails", selector::mnuPopupTableDetails_Click}};
  for (const auto& [name, command] : entries) On(name, command);
  On("mnuPopupTableResetCol",
     [this] { selector::mnuToolsResetCol_Click(settings_.gdColWidths, OpenModelOrNull()); });
  for (int i = 0; i < 6; ++i)
    On(IndexedName("mnuPopupTableFilterParamRecordsOptions", i).c_str(),
       [i] { selector::mnuPopupTableFilterParamRecordsOptions_Click(i); });
  for (int i = 0; i < 9; ++i)
    On(IndexedName("mnuPopupTableFunctionsItem", i).c_str(), [i] { selector::mnuFunctionsItem_Click(i); });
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

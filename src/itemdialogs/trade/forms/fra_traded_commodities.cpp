/*
 * Draws the traded commodities of the tabs' model into a grid and turns button clicks and master
 * ticks into calls on that model. Commands pass through Run, which changes the model first and
 * then has the host redraw, or redraws this frame itself when there is no callback. The grid is
 * only a picture of the model: what is read back from it is the selection and the tick just
 * changed. Until Attach has given the frame its tabs, commands and drawing do nothing.
 */
#include "itemdialogs/trade/forms/fra_traded_commodities.h"

#include "grid/forms/sheet_grid_view.h"
#include "grid/sheet_grid_model.h"
#include "itemdialogs/trade/forms/trade_pickers.h"
#include "ui_fraTradedCommodities.h"

namespace {

using Model = trade::TradedCommoditiesModel;

constexpr grid::Colour kWhiteBack = 0x00FFFFFF;

// Check cells hold their state as text; Change turns it back into a bool with IsTickedText.
std::string Tick(bool ticked) { return ticked ? "1" : "0"; }

}  // namespace

// picker_ can take its pointer from ownPicker_ because the class declares ownPicker_ first, so it
// is already built here.
fraTradedCommodities::fraTradedCommodities(dao::Database& db, QWidget* parent)
    : QWidget(parent),
      ui_(std::make_unique<Ui::fraTradedCommodities>()),
      ownPicker_(std::make_unique<tradeforms::SelectItemsPicker>(db)),
      picker_(ownPicker_.get()) {
  ui_->setupUi(this);
  grid::SheetGrid& sheet = Grid();
  sheet.SetListener(this);
  sheet.SetMaxCols(Model::kMasterColumn);
  const char* captions[] = {"Traded Commodities", "Description", "Type", "Trade Matrix Specified",
                            "Master Trade Matrix"};
  // Columns count from 1 and the array from 0: column 1 takes captions[0]. A new column needs its
  // own caption in the array.
  for (int col = 1; col <= Model::kMasterColumn; ++col) sheet.SetColumnCaption(col, captions[col - 1]);
  sheet.SetColWidth(Model::kNameColumn, 16);
  sheet.SetColWidth(Model::kDescriptionColumn, 32);
  sheet.SetColWidth(Model::kTypeColumn, 6);
  sheet.SetColWidth(Model::kSpecifiedColumn, 22);
  sheet.SetColWidth(Model::kMasterColumn, 20);

  connect(ui_->cmdAdd, &QPushButton::clicked, this, [this] {
    // picker_ is read at the click, not here, so a picker set later with SetPicker is the one
    // used.
    Run([this] { tabs_->AddTradedCommodities(*picker_); });
    MoveBelowList();
  });
  connect(ui_->cmdRemove, &QPushButton::clicked, this, [this] {
    // The selection is read before the command runs, while its row numbers still fit the list on
    // screen.
    const auto [rows, blocks] = SelectedWholeRows();
    Run([&, rows = rows, blocks = blocks] { tabs_->RemoveTradedCommodities(rows, blocks); });
    MoveBelowList();
  });
  connect(ui_->cmdSpecifyTradeMatrix, &QPushButton::clicked, this, [this] {
    const auto [rows, blocks] = SelectedWholeRows();
    Run([&, rows = rows, blocks = blocks] { tabs_->SpecifyTradeMatrix(rows, blocks); });
  });
  connect(ui_->cmdMultiTradeMatrixSameAsMaster, &QPushButton::clicked, this, [this] {
    const auto [rows, blocks] = SelectedWholeRows();
    Run([&, rows = rows, blocks = blocks] { tabs_->MultiTradeMatrixSameAsMaster(rows, blocks); });
    MoveBelowList();
  });
}

fraTradedCommodities::~fraTradedCommodities() = default;

grid::SheetGrid& fraTradedCommodities::Grid() { return ui_->vaComm->Grid(); }

void fraTradedCommodities::Attach(trade::TradeCommodityTabs& tabs, std::function<void()> changed) {
  tabs_ = &tabs;
  changed_ = std::move(changed);
  ShowTradedCommodities();
}

// The host's callback replaces the frame's own redraw, so it has to call ShowTradedCommodities
// itself or the grid keeps the old rows.
void fraTradedCommodities::Run(const std::function<void()>& command) {
  if (!tabs_) return;
  command();
  if (changed_) changed_();
  else ShowTradedCommodities();
}

void fraTradedCommodities::ShowTradedCommodities() {
  if (!tabs_) return;
  const Model& traded = tabs_->Traded();
  grid::SheetGrid& sheet = Grid();
  sheet.SetMaxRows(traded.RowCount());
  // Row -1 addresses whole columns. The ranges overlap on purpose: the specified mark is a locked
  // check cell, the master mark an unlocked one.
  sheet.Apply({Model::kNameColumn, -1, Model::kSpecifiedColumn, -1}, {.locked = true});
  sheet.Apply({Model::kSpecifiedColumn, -1, Model::kMasterColumn, -1},
              {.backColour = kWhiteBack, .kind = grid::CellKind::Check});
  sheet.Apply({Model::kMasterColumn, -1, Model::kMasterColumn, -1}, {.locked = false});
  for (int row = 1; row <= traded.RowCount(); ++row) {
    const trade::TradedCommodity& commodity = traded.Row(row);
    sheet.SetCellText(Model::kNameColumn, row, commodity.name);
    sheet.SetCellText(Model::kDescriptionColumn, row, commodity.description);
    sheet.SetCellText(Model::kTypeColumn, row, commodity.type);
    sheet.SetCellText(Model::kSpecifiedColumn, row, Tick(commodity.specified));
    sheet.SetCellText(Model::kMasterColumn, row, Tick(commodity.master));
  }

  const bool sameName = tabs_->State().SameCommodityNameInAllRegions;
  const bool browse = tabs_->State().menmMode == core::kBrowseItem;
  for (QWidget* control : std::initializer_list<QWidget*>{ui_->vaComm, ui_->cmdAdd, ui_->cmdRemove, ui_->lblIOCommodities,
                                                          ui_->cmdSpecifyTradeMatrix,
                                                          ui_->cmdMultiTradeMatrixSameAsMaster})
    control->setVisible(sameName);
  // cmdSpecifyTradeMatrix is not in this list; this method only shows or hides it.
  for (QWidget* control :
       std::initializer_list<QWidget*>{ui_->vaComm, ui_->cmdAdd, ui_->cmdRemove, ui_->cmdMultiTradeMatrixSameAsMaster})
    control->setEnabled(!browse);
}

void fraTradedCommodities::MoveBelowList() {
  if (!tabs_) return;
  Grid().ClearSelection();
  // With three filled rows the active cell goes to row 4.
  Grid().SetActiveCell(Model::kNameColumn, static_cast<int>(tabs_->Traded().Filled().size()) + 1);
}

// A block counts only when its col1 is -1, the mark of a whole-row selection, and it starts at row
// 1 or below. Blocks of rows 2 to 3 and row 5 give {2, 3, 5} and 2. Rows shared by overlapping
// blocks appear twice.
std::pair<std::vector<int>, int> fraTradedCommodities::SelectedWholeRows() {
  std::vector<int> rows;
  int blocks = 0;
  for (const grid::Block& block : Grid().SelectedBlocks()) {
    if (block.col1 != -1 || block.row1 < 1) continue;
    ++blocks;
    for (int row = block.row1; row <= block.row2; ++row) rows.push_back(row);
  }
  return {rows, blocks};
}

void fraTradedCommodities::Change(int col, int row) {
  // Changes in the other columns lead to no command.
  if (col != Model::kMasterColumn) return;
  const bool ticked = grid::IsTickedText(Grid().CellText(col, row));
  Run([&] { tabs_->MasterButtonClicked(row, ticked); });
}

/*
 * Shows the two commodity lists in sheet grids and passes the user's ticks and choice of basis
 * back to the model. A tick arrives through the grid's listener, a click on an option button
 * through its signal; the model then calls the view methods here, which redraw from its rows. Text
 * written only into a cell is therefore lost at the next redraw. The model and the grid views have
 * to outlive this object, whose destructor still uses them.
 */
#include "itemdialogs/process/forms/commodity_grid_views.h"

#include <QEvent>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>

#include <algorithm>

#include "grid/forms/sheet_grid_view.h"
#include "grid/sheet_grid.h"
#include "grid/sheet_grid_model.h"
#include "grid/sheet_grid_listener.h"

namespace processes {

namespace {

// Column 0 holds the row numbers, so the data columns count from 1.
constexpr int kNameColumn = 1;
constexpr int kDescriptionColumn = 2;
constexpr int kTypeColumn = 3;
constexpr int kPCGColumn = 4;

// Widths in characters.
constexpr double kRowHeaderWidth = 2.6;  // two-digit row numbers show whole
constexpr double kNameWidth = 12;
// Starting widths, indexed by grid; ShowActivityBasis replaces them with one of the two below.
constexpr double kDescriptionWidth[] = {24, 19};
constexpr double kDescriptionWidthWithPCG = 18.9;
constexpr double kDescriptionWidthWithoutPCG = 24;
constexpr double kTypeWidth = 4.37;
constexpr double kPCGWidth = 5;

}  // namespace

// Passes changes in the PCG column to the model, turning the 1-based grid row into a 0-based
// index: row 3 becomes 2. Rows below 1 are left out, as the subtraction would wrap around in
// size_t.
class CommodityGridViews::TickListener : public grid::SheetGridListener {
 public:
  TickListener(CommodityGrids& model, grid::SheetGrid& grid, int index) : model_(model), grid_(grid), index_(index) {}
  void Change(int col, int row) override {
    if (col == kPCGColumn && row >= 1)
      model_.SetTick(index_, static_cast<size_t>(row - 1), grid::IsTickedText(grid_.CellText(col, row)));
  }

 private:
  CommodityGrids& model_;
  grid::SheetGrid& grid_;
  int index_;
};

// A grid on a tab that is not shown has no width yet: its description column is fitted again when
// it shows.
class CommodityGridViews::ShowFit : public QObject {
 public:
  ShowFit(CommodityGridViews& views, int index) : views_(views), index_(index) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) views_.FitDescriptionColumn(index_);
    // The base filter returns false, so the grid still handles the event itself.
    return QObject::eventFilter(watched, event);
  }

 private:
  CommodityGridViews& views_;
  int index_;
};

CommodityGridViews::CommodityGridViews(CommodityGrids& model, std::array<grid::SheetGridView*, 2> grids,
                                       std::array<QRadioButton*, 2> options, std::array<QLabel*, 2> pcgNotes)
    : model_(model), grids_(grids), options_(options), pcgNotes_(pcgNotes) {
  for (int index : {kInputGrid, kOutputGrid}) {
    listeners_[index] = std::make_unique<TickListener>(model_, grids_[index]->Grid(), index);
    grids_[index]->Grid().SetListener(listeners_[index].get());
    showFits_[index] = std::make_unique<ShowFit>(*this, index);
    grids_[index]->installEventFilter(showFits_[index].get());
    // Qt emits clicked for the user's click and not for setChecked, so the setChecked in
    // ShowActivityBasis does not come back here.
    QObject::connect(options_[index], &QRadioButton::clicked, [this, index] { model_.optActivityBasis_Click(index); });
    SetUpGrid(index);
    ShowCommodityGrid(index);
  }
  model_.SetView(this);
}

// The listeners die with this object, so the grids must let go of them, and the model of this
// view.
CommodityGridViews::~CommodityGridViews() {
  model_.SetView(nullptr);
  for (grid::SheetGridView* view : grids_) view->Grid().SetListener(nullptr);
}

void CommodityGridViews::SetUpGrid(int index) {
  grid::SheetGrid& grid = grids_[index]->Grid();
  grid.SetMaxCols(kPCGColumn);
  grid.SetColumnCaption(kNameColumn, index == kInputGrid ? "CommIN" : "CommOUT");
  grid.SetColumnCaption(kDescriptionColumn, "Description");
  grid.SetColumnCaption(kTypeColumn, "Type");
  grid.SetColumnCaption(kPCGColumn, "PCG");
  grid.SetColWidth(0, kRowHeaderWidth);
  grid.SetColWidth(kNameColumn, kNameWidth);
  grid.SetColWidth(kDescriptionColumn, kDescriptionWidth[index]);
  grid.SetColWidth(kTypeColumn, kTypeWidth);
  grid.SetColWidth(kPCGColumn, kPCGWidth);
  // Name, description and type come from the model's rows and are not typed in.
  grid.SetLock({kNameColumn, -1, kTypeColumn, -1}, true);
  grid.SetCellKind({kPCGColumn, -1, kPCGColumn, -1}, grid::CellKind::Check);
}

void CommodityGridViews::ShowCommodityGrid(int index) {
  grid::SheetGrid& grid = grids_[index]->Grid();
  const std::vector<CommodityRow>& rows = model_.CollectGridRows(index);
  const int filled = static_cast<int>(rows.size());
  grid.SetMaxRows(CommodityGridRowCount(rows.size()));
  for (int row = 1; row <= grid.MaxRows(); ++row) grid.SetRowHeaderText(row, std::to_string(row));
  // The whole grid is cleared first, or a shortened list would leave its old last rows on show.
  grid.ClearBlockText(kNameColumn, 1, kPCGColumn, grid.MaxRows());
  for (int row = 1; row <= filled; ++row) {
    const CommodityRow& commodity = rows[static_cast<size_t>(row - 1)];
    grid.SetCellText(kNameColumn, row, commodity.name);
    grid.SetCellText(kDescriptionColumn, row, commodity.description);
    grid.SetCellText(kTypeColumn, row, commodity.type);
    grid.SetCellText(kPCGColumn, row, commodity.pcg ? "1" : "0");
  }
  // Only a commodity can be ticked.
  if (filled > 0) grid.SetLock({kPCGColumn, 1, kPCGColumn, filled}, false);
  // The row count is at least filled + 1, so this range is never empty: with 3 commodities, rows 4
  // to 20 are locked.
  grid.SetLock({kPCGColumn, filled + 1, kPCGColumn, grid.MaxRows()}, true);
  FitDescriptionColumn(index);
}

void CommodityGridViews::ActivateCommodityRow(int index, int row) {
  grid::SheetGrid& grid = grids_[index]->Grid();
  grid.ClearSelection();
  grid.SetActiveCell(kNameColumn, row);
  grid.ShowCell(kNameColumn, row);
}

void CommodityGridViews::ShowActivityBasis() {
  const int basis = model_.ActivityBasis();
  options_[basis]->setChecked(true);
  for (int index : {kInputGrid, kOutputGrid}) {
    grid::SheetGrid& grid = grids_[index]->Grid();
    const bool chosen = index == basis;
    // The width is reset and the PCG column shown or hidden before the fit, which only widens and
    // counts visible columns.
    grid.SetColWidth(kDescriptionColumn, chosen ? kDescriptionWidthWithPCG : kDescriptionWidthWithoutPCG);
    grid.SetColumnHidden(kPCGColumn, !chosen);
    pcgNotes_[index]->setVisible(chosen);
    FitDescriptionColumn(index);
  }
}

// A column of -1 at both ends marks a whole row. The ends are put in order, so a block from row 7
// to 4 gives the span 4 to 7.
std::vector<RowSpan> CommodityGridViews::WholeRowsSelected(int index) const {
  std::vector<RowSpan> spans;
  for (const grid::Block& block : grids_[index]->Grid().SelectedBlocks())
    if (block.col1 == -1 && block.col2 == -1 && block.row1 >= 1)
      spans.push_back({std::min(block.row1, block.row2), std::max(block.row1, block.row2)});
  return spans;
}

// The description column widens to its longest text, within the room the other columns leave in
// the grid, so that the PCG ticks stay in view. The room is the grid's width less its frame, row
// numbers and scroll bar (the grids always hold more rows than they show).
void CommodityGridViews::FitDescriptionColumn(int index) {
  grid::SheetGridView& view = *grids_[index];
  grid::SheetGrid& grid = view.Grid();
  int room = view.width() - 2 * view.frameWidth() - view.ColumnWidth(0) - view.verticalScrollBar()->sizeHint().width();
  for (int col = 1; col <= kPCGColumn; ++col)
    if (col != kDescriptionColumn && !grid.IsColumnHidden(col)) room -= view.ColumnWidth(col);
  // With room for 180 pixels, a text of 220 widens a column of 150 to 180, while a text of 120
  // leaves it at 150. The result goes from pixels through twips to column units.
  const int wanted = std::min(view.TextWidth(kDescriptionColumn), room);
  if (wanted > view.ColumnWidth(kDescriptionColumn))
    grid.SetColWidth(kDescriptionColumn, grid.TwipsToColWidth(wanted * grid::kTwipsPerPixel));
}

}  // namespace processes

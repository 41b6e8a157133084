/*
 * Shows years as the columns of a grid and, when asked, one row of check cells under them from
 * which the ticked years can be read back. ShowYears writes the column captions and CheckedYears
 * later reads them, so the grid itself holds the years and no separate list is kept.
 */
#include "newdb/forms/period_grid_widget.h"

#include "grid/forms/sheet_grid_view.h"
#include "grid/sheet_grid.h"
#include "grid/sheet_grid_model.h"
#include "ui_PeriodGridWidget.h"

namespace {

constexpr double kYearColumnWidth = 7;
constexpr double kRowHeaderWidth = 28;

}  // namespace

PeriodGridWidget::PeriodGridWidget(QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::PeriodGridWidget>()) {
  ui_->setupUi(this);
}

// Defined here because unique_ptr needs the complete Ui type to destroy it, and the header just
// forward-declares that type.
PeriodGridWidget::~PeriodGridWidget() = default;

grid::SheetGrid& PeriodGridWidget::Grid() { return ui_->vaTimePeriods->Grid(); }

const grid::SheetGrid& PeriodGridWidget::Grid() const { return ui_->vaTimePeriods->Grid(); }

void PeriodGridWidget::SetLabel(const char* objectName, const char* text) {
  ui_->lblTimePeriods->setObjectName(objectName);
  ui_->lblTimePeriods->setText(text);
}

void PeriodGridWidget::ShowYears(std::int32_t gridColour, const std::vector<int>& years,
                                 const std::string& checkRowHeader) {
  grid::SheetGrid& grid = Grid();
  const bool checks = !checkRowHeader.empty();
  const int count = static_cast<int>(years.size());
  grid.SetMaxCols(count);
  grid.SetMaxRows(checks ? 1 : 0);
  grid.SetGridLineColour(gridColour);
  for (int col = 1; col <= count; ++col) {
    // Grid columns count from 1 and the vector from 0, so column 1 takes years[0].
    grid.SetColumnCaption(col, std::to_string(years[static_cast<size_t>(col - 1)]));
    grid.SetColWidth(col, kYearColumnWidth);
  }
  if (checks) {
    grid.SetColWidth(0, kRowHeaderWidth);
    grid.SetRowHeaderText(1, checkRowHeader);
    grid.SetCellKind({-1, 1, -1, 1}, grid::CellKind::Check);
    for (int col = 1; col <= count; ++col) grid.SetCellText(col, 1, "0");
  } else {
    // Without checks there are no rows to head, so the row header column gets no width.
    grid.SetColWidth(0, 0);
  }
}

std::vector<std::string> PeriodGridWidget::CheckedYears() const {
  const grid::SheetGrid& grid = Grid();
  std::vector<std::string> years;
  // A grid laid out without the check row has no row 1 to read, so the result is empty.
  if (grid.MaxRows() < 1) return years;
  for (int col = 1; col <= grid.MaxCols(); ++col)
    if (grid::IsTickedText(grid.CellText(col, 1))) years.push_back(grid.ColumnCaption(col));
  return years;
}

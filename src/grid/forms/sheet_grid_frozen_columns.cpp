/*
 * Lays a second table view and a second header over the left of the main view and shows in them
 * just the leading columns. SetCount makes the pair the first time the count is above 0, and Sync
 * then copies column widths, hidden columns, geometry and vertical scroll position from the main
 * view to it. Resizes of a frozen section in the view's header and moves of its vertical scroll
 * bar lead to Sync as well. Hit testing and placement are worked out from the main view's column
 * widths, so they never ask the copy.
 */
#include "grid/forms/sheet_grid_frozen_columns.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

#include "grid/forms/sheet_grid_delegate.h"
#include "grid/sheet_grid.h"
#include "grid/sheet_grid_numbering.h"

namespace grid {

SheetGridFrozenColumns::SheetGridFrozenColumns(QTableView& view, SheetGrid& grid)
    : QObject(&view), view_(view), grid_(grid) {}

// The copy is made when columns are first frozen: a grid without frozen columns keeps one view.
void SheetGridFrozenColumns::MakeCopy() {
  // The cells: a child of the view's viewport, under the editors the view opens later.
  cells_ = new QTableView(view_.viewport());
  cells_->setModel(view_.model());
  // This must follow setModel, which gives the copy a new selection model of its own.
  cells_->setSelectionModel(view_.selectionModel());
  cells_->setItemDelegate(new SheetGridDelegate(grid_, cells_));
  cells_->horizontalHeader()->hide();
  cells_->verticalHeader()->hide();
  cells_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  cells_->setFrameShape(QFrame::NoFrame);
  cells_->setFocusPolicy(Qt::NoFocus);
  cells_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  cells_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // With the same scroll mode, the scroll bar value that Sync copies means the same, rows or
  // pixels, in both views.
  cells_->setVerticalScrollMode(view_.verticalScrollMode());
  cells_->setAttribute(Qt::WA_TransparentForMouseEvents);
  cells_->viewport()->setAttribute(Qt::WA_TransparentForMouseEvents);
  // Rows hidden before the copy existed are carried over here; later changes arrive through
  // SetRowHidden.
  for (int row = 0; row < view_.model()->rowCount(); ++row)
    if (view_.isRowHidden(row)) cells_->setRowHidden(row, true);

  // The column headers: over the view's header, resizing the view's columns.
  header_ = new QHeaderView(Qt::Horizontal, view_.horizontalHeader());
  header_->setModel(view_.model());
  header_->setSectionsClickable(true);
  header_->setHighlightSections(false);
  header_->viewport()->installEventFilter(this);
  connect(header_, &QHeaderView::sectionClicked, this, [this](int section) { grid_.UserClick(GridColumn(section), 0); });
  connect(header_, &QHeaderView::sectionResized, this, [this](int section, int, int size) {
    // Sync's resizeSection call comes back here with the width the view already has and stops, so
    // it is not taken for a user's drag.
    if (!IsFrozen(section) || view_.columnWidth(section) == size) return;
    view_.setColumnWidth(section, size);
    resized_ = section;
  });
  connect(view_.horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int) {
    if (IsFrozen(section)) Sync();
  });
  connect(view_.verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { Sync(); });
}

// A drag of a frozen column's border ends as the view's own: ColWidthChange for that column.
bool SheetGridFrozenColumns::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease && resized_ >= 0) {
    // The section is cleared before the grid is told, so that whatever the grid does in answer
    // starts with no drag pending.
    const int section = resized_;
    resized_ = -1;
    grid_.UserResizedColumns(GridColumn(section), GridColumn(section));
  }
  return QObject::eventFilter(watched, event);
}

// A count of 0 keeps a copy made earlier: Sync hides it, and a later count uses it again.
void SheetGridFrozenColumns::SetCount(int count) {
  count_ = count;
  if (count_ > 0 && !cells_) MakeCopy();
  // The frozen strip covers the columns that slide under it: the view then scrolls by pixels.
  view_.setHorizontalScrollMode(count_ > 0 ? QAbstractItemView::ScrollPerPixel : QAbstractItemView::ScrollPerItem);
  Sync();
}

int SheetGridFrozenColumns::StripWidth() const {
  int width = 0;
  for (int c = 0; c < count_ && c < view_.model()->columnCount(); ++c)
    if (!view_.isColumnHidden(c)) width += view_.columnWidth(c);
  return width;
}

// With shown columns 40 and 60 pixels wide, x = 39 gives the first, x = 40 the second and x = 100
// gives -1. Hidden columns take no room.
int SheetGridFrozenColumns::ColumnAt(int x) const {
  int left = 0;
  for (int c = 0; c < count_ && c < view_.model()->columnCount(); ++c) {
    if (view_.isColumnHidden(c)) continue;
    if (x >= left && x < left + view_.columnWidth(c)) return c;
    left += view_.columnWidth(c);
  }
  return -1;
}

// Does not check that the column is frozen; visualRect asks IsFrozen first.
int SheetGridFrozenColumns::ColumnX(int modelColumn) const {
  int left = 0;
  for (int c = 0; c < modelColumn; ++c)
    if (!view_.isColumnHidden(c)) left += view_.columnWidth(c);
  return left;
}

void SheetGridFrozenColumns::SetRowHidden(int modelRow, bool hidden) {
  if (cells_) cells_->setRowHidden(modelRow, hidden);
}

void SheetGridFrozenColumns::Sync() {
  // The view's scroll and geometry overrides call this even when no column was ever frozen.
  if (!cells_) return;
  const int columns = view_.model()->columnCount();
  const int strip = StripWidth();
  if (count_ <= 0 || strip == 0) {
    cells_->hide();
    header_->hide();
    return;
  }
  for (int c = 0; c < columns; ++c) {
    const bool shown = IsFrozen(c) && !view_.isColumnHidden(c);
    cells_->setColumnHidden(c, !shown);
    header_->setSectionHidden(c, !shown);
    if (shown) {
      cells_->setColumnWidth(c, view_.columnWidth(c));
      if (header_->sectionSize(c) != view_.columnWidth(c)) header_->resizeSection(c, view_.columnWidth(c));
    }
  }
  cells_->verticalHeader()->setDefaultSectionSize(view_.verticalHeader()->defaultSectionSize());
  cells_->setGeometry(0, 0, strip, view_.viewport()->height());
  cells_->verticalScrollBar()->setValue(view_.verticalScrollBar()->value());
  // The header is a child of the view's horizontal header, so its place is given in that header's
  // coordinates.
  header_->setGeometry(view_.horizontalHeader()->viewport()->geometry().left(), 0, strip,
                       view_.horizontalHeader()->height());
  cells_->show();
  header_->show();
}

}  // namespace grid

/*
 * Turns Qt's mouse, key, header and timer events into calls on the grid, and carries out on the
 * table view what the grid asks of it. A press on a cell or header is remembered and compared at
 * release, so a click counts only when both fall on the same cell or section. Before the mouse, a
 * cursor key or a row header moves the active cell, UserLeavesCell is asked and can refuse. Two
 * single-shot timers delay the text tip and the edit that follows a click. Hit testing, cell
 * placement and scrolling are overridden to take the frozen columns into account.
 */
#include "grid/forms/sheet_grid_view.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QToolTip>

#include "grid/forms/sheet_grid_delegate.h"
#include "grid/forms/sheet_grid_frozen_columns.h"
#include "grid/forms/sheet_grid_row_header.h"
#include "grid/sheet_grid_model.h"
#include "grid/sheet_grid_numbering.h"

namespace grid {

namespace {

constexpr int kNoHeader = -1;
constexpr int kHeaderBetweenSections = -2;  // pressed where no section is (a border, the empty end)

// The cast holds for mouse events only, so callers test the event type first; the same goes for
// IsLeftButton.
QPoint PositionOf(const QEvent* event) { return static_cast<const QMouseEvent*>(event)->position().toPoint(); }

bool IsLeftButton(const QEvent* event) { return static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton; }

bool IsModifierKey(int key) {
  switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock: return true;
    default: return false;
  }
}

}  // namespace

SheetGridView::SheetGridView(QWidget* parent) : QTableView(parent) {
  setModel(&grid_.Model());
  // setModel has created a selection model for the view. Replacing it does not delete it, so it is
  // kept here and deleted after the grid's own is in place.
  QItemSelectionModel* own = selectionModel();
  setSelectionModel(&grid_.Selection());
  delete own;
  setItemDelegate(new SheetGridDelegate(grid_, this));
  setSelectionMode(ExtendedSelection);
  setSelectionBehavior(SelectItems);
  // Typing is the only trigger left to Qt; edits that start from a click are started by
  // mousePressEvent or editTimer_.
  setEditTriggers(AnyKeyPressed);
  setContextMenuPolicy(Qt::CustomContextMenu);
  connect(this, &QWidget::customContextMenuRequested, this, &SheetGridView::RightClickAt);

  QHeaderView* columns = horizontalHeader();
  columns->setSectionsClickable(false);  // a click on a column header selects nothing
  columns->viewport()->installEventFilter(this);
  columns->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(columns, &QHeaderView::sectionResized, this, [this](int section, int, int) {
    // Widths set by code also arrive here, and they count only while a button is held on the
    // header.
    if (headerPressed_ == kNoHeader) return;
    // The sections resized in one drag are gathered as a range: section 4 and then section 2 give
    // first 2, last 4.
    resizedFirst_ = resizedFirst_ < 0 ? section : std::min(resizedFirst_, section);
    resizedLast_ = std::max(resizedLast_, section);
  });
  connect(columns, &QWidget::customContextMenuRequested, this, [this, columns](const QPoint& pos) {
    const int section = columns->logicalIndexAt(pos);
    if (section >= 0) grid_.UserRightClick(GridColumn(section), 0, pos.x(), pos.y());
  });

  rowHeader_ = new SheetGridRowHeader(this);
  setVerticalHeader(rowHeader_);
  QHeaderView* rows = rowHeader_;
  rows->setSectionsClickable(true);
  rows->setHighlightSections(true);
  rows->setSectionResizeMode(QHeaderView::Fixed);
  rows->setDefaultSectionSize(fontMetrics().height() + 6);
  rows->viewport()->installEventFilter(this);
  rows->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(rows, &QWidget::customContextMenuRequested, this, [this, rows](const QPoint& pos) {
    const int section = rows->logicalIndexAt(pos);
    if (section >= 0) grid_.UserRightClick(0, GridRow(section), pos.x(), pos.y());
  });

  // The corner cell's click is the grid's Click(0, 0), not a select-all.
  if (auto* corner = findChild<QAbstractButton*>()) {
    // This has to come before the connect below, as it drops every connection from the button to
    // this view.
    disconnect(corner, nullptr, this, nullptr);
    connect(corner, &QAbstractButton::clicked, this, [this] { grid_.UserClick(0, 0); });
  }

  // Without tracking, move events arrive only while a button is held, and the text tips need them
  // with none held.
  viewport()->setMouseTracking(true);
  viewport()->installEventFilter(this);
  tipTimer_.setSingleShot(true);
  connect(&tipTimer_, &QTimer::timeout, this, [this] {
    // The cell is looked up when the timer fires, so a scroll during the wait is taken into
    // account.
    const QModelIndex index = indexAt(tipPos_);
    if (!index.isValid()) return;
    const Cell cell = CellOf(index);
    grid_.UserRestsOn(cell.col, cell.row);
  });
  // The wait is one double-click interval, so the second press of a double click can still stop
  // the edit.
  editTimer_.setSingleShot(true);
  editTimer_.setInterval(QApplication::doubleClickInterval());
  connect(&editTimer_, &QTimer::timeout, this, [this] {
    if (currentIndex().isValid()) edit(currentIndex());
  });

  // frozen_ is null up to here, which is why indexAt, visualRect, scrollTo and updateGeometries,
  // which the set-up above can reach, test it.
  frozen_ = new SheetGridFrozenColumns(*this, grid_);
  grid_.SetView(this);
}

// The grid and its model are members and are destroyed before the QTableView base, so the view
// lets go of the model while it still exists.
SheetGridView::~SheetGridView() {
  grid_.SetView(nullptr);
  setModel(nullptr);
}

Cell SheetGridView::CellOf(const QModelIndex& index) const { return {GridColumn(index.column()), GridRow(index.row())}; }

QModelIndex SheetGridView::IndexOf(int col, int row) const { return model()->index(ModelRow(row), ModelColumn(col)); }

// --- SheetGridViewPort ---------------------------------------------------------------------------------

int SheetGridView::ZeroWidth() const { return std::max(1, fontMetrics().horizontalAdvance(QLatin1Char('0'))); }

int SheetGridView::NumberPadding() const {
  // A cell's text keeps the focus frame's margin and a pixel on either side.
  const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
  // With a focus margin of 2 and a full stop 4 pixels wide, margin is 3 and the result 4 + 2 * 3 =
  // 10.
  return fontMetrics().horizontalAdvance(QLatin1Char('.')) + 2 * margin;
}

int SheetGridView::TextWidth(int col) const { return sizeHintForColumn(ModelColumn(col)); }

int SheetGridView::CaptionWidth(int col) const { return horizontalHeader()->sectionSizeHint(ModelColumn(col)); }

int SheetGridView::ColumnWidth(int col) const { return col == 0 ? rowHeader_->Width() : columnWidth(ModelColumn(col)); }

void SheetGridView::SetColumnWidth(int col, int pixels) {
  if (col != 0) {
    setColumnWidth(ModelColumn(col), pixels);
    return;
  }
  rowHeader_->SetWidth(pixels);
  // Column 0 is the row header, not a section of the table, so the table has to lay out its
  // headers again to take up the new size hint.
  updateGeometries();
}

void SheetGridView::SetColumnHidden(int col, bool hidden) {
  if (col < 1) return;
  setColumnHidden(ModelColumn(col), hidden);
  // Hiding or showing a frozen column changes the width of the strip.
  frozen_->Sync();
}

void SheetGridView::SetRowHidden(int row, bool hidden) {
  if (row < 1) return;
  setRowHidden(ModelRow(row), hidden);
  frozen_->SetRowHidden(ModelRow(row), hidden);
}

void SheetGridView::SetFrozenColumns(int count) { frozen_->SetCount(count); }

QModelIndex SheetGridView::indexAt(const QPoint& point) const {
  // The strip is asked first, because scrolled columns lie beneath it at the same x. With a strip
  // 100 pixels wide, x = 50 is a frozen cell however far the view has scrolled.
  const int frozen = frozen_ ? frozen_->ColumnAt(point.x()) : -1;
  if (frozen < 0) return QTableView::indexAt(point);
  const int row = rowAt(point.y());
  return row < 0 ? QModelIndex() : model()->index(row, frozen);
}

QRect SheetGridView::visualRect(const QModelIndex& index) const {
  if (!frozen_ || !index.isValid() || !frozen_->IsFrozen(index.column())) return QTableView::visualRect(index);
  return QRect(frozen_->ColumnX(index.column()), rowViewportPosition(index.row()), columnWidth(index.column()),
               rowHeight(index.row()));
}

// A frozen cell is always in view sideways; another is not left under the frozen strip.
void SheetGridView::scrollTo(const QModelIndex& index, ScrollHint hint) {
  QScrollBar* sideways = horizontalScrollBar();
  const int before = sideways->value();
  QTableView::scrollTo(index, hint);
  if (!frozen_ || frozen_->Count() == 0 || !index.isValid()) return;
  if (frozen_->IsFrozen(index.column())) {
    // The base call may have scrolled sideways to reach the column's scrolled place; for a frozen
    // cell only the vertical part is kept.
    sideways->setValue(before);
    return;
  }
  // With a strip of 100 and the cell's left edge at 70, hidden is 30, and scrolling back by 30
  // puts the cell at 100, just clear of the strip. This counts in pixels, which is the scroll mode
  // SetCount chooses for frozen columns.
  const int hidden = frozen_->StripWidth() - QTableView::visualRect(index).left();
  if (hidden > 0) sideways->setValue(sideways->value() - hidden);
}

// Scrolling the viewport moves its child widgets along, the frozen copy and an open editor among
// them. Sync puts the copy back at the left edge, and updateEditorGeometries places the editors
// again by visualRect.
void SheetGridView::scrollContentsBy(int dx, int dy) {
  QTableView::scrollContentsBy(dx, dy);
  frozen_->Sync();
  if (dx != 0 && frozen_->Count() > 0) updateEditorGeometries();
}

void SheetGridView::updateGeometries() {
  QTableView::updateGeometries();
  if (frozen_) frozen_->Sync();
}

void SheetGridView::SetRedraw(bool redraw) { setUpdatesEnabled(redraw); }

void SheetGridView::SetToolTip(const std::string& text) {
  setToolTip(QString::fromStdString(text));
  viewport()->setToolTip(QString::fromStdString(text));
}

void SheetGridView::SetGridLineColour(Colour colour) {
  // The lowest byte is red and the third is blue: 0x336699 becomes #996633.
  const QColor rgb(colour & 0xff, (colour >> 8) & 0xff, (colour >> 16) & 0xff);
  setStyleSheet(QString("QTableView { gridline-color: %1; }").arg(rgb.name()));
}

void SheetGridView::ScrollTo(int col, int row) {
  // Row or column 0 is a header, so anything below 1 scrolls to the first; a cell past the end
  // gives an invalid index and nothing happens.
  const QModelIndex index = IndexOf(std::max(col, 1), std::max(row, 1));
  if (index.isValid()) scrollTo(index);
}

void SheetGridView::StartEdit(int col, int row) {
  const QModelIndex index = IndexOf(col, row);
  if (index.isValid()) edit(index);
}

void SheetGridView::SetTextTips(bool enabled, int delayMs) {
  tipsEnabled_ = enabled;
  tipTimer_.setInterval(delayMs);
  // A tip already waiting is dropped too, or it would still reach UserRestsOn.
  if (!enabled) tipTimer_.stop();
}

void SheetGridView::SetTipLook(const QFont& font, const QPalette& palette) { tipLook_.emplace(font, palette); }

void SheetGridView::ShowTip(int col, int row, const std::string& text) {
  if (tipLook_) {
    // QToolTip's font and palette belong to the whole application, so they are set again each time
    // a tip is shown.
    QToolTip::setFont(tipLook_->first);
    QToolTip::setPalette(tipLook_->second);
  }
  // The rectangle ties the tip to its cell: Qt hides it once the mouse leaves that area.
  QToolTip::showText(viewport()->mapToGlobal(tipPos_), QString::fromStdString(text), viewport(),
                     visualRect(IndexOf(col, row)));
}

// --- What the user does --------------------------------------------------------------------------------

void SheetGridView::mousePressEvent(QMouseEvent* event) {
  editTimer_.stop();
  if (event->button() == Qt::RightButton) {  // the context menu follows; the active cell stays
    event->accept();
    return;
  }
  const QModelIndex index = indexAt(event->position().toPoint());
  if (index.isValid() && index != currentIndex()) {
    const Cell cell = CellOf(index);
    // On a refusal the base class never sees the press, so the active cell and the selection stay
    // as they are.
    if (!grid_.UserLeavesCell(cell.col, cell.row)) {
      event->accept();
      return;
    }
  }
  // Worked out before the base call, which makes the pressed cell the current one; afterwards the
  // comparison would no longer tell a first click from a second.
  pressedActive_ = index.isValid() && index == currentIndex() &&
                   !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier));
  pressed_ = index;
  QTableView::mousePressEvent(event);
  if (index.isValid() && index.data(SheetGridModel::OpensOnClickRole).toBool() &&
      (model()->flags(index) & Qt::ItemIsEditable))
    edit(index);
}

void SheetGridView::mouseReleaseEvent(QMouseEvent* event) {
  QTableView::mouseReleaseEvent(event);
  const QModelIndex pressed = pressed_;
  // Cleared on every release, so the release that ends a double click finds no press and raises no
  // further Click.
  pressed_ = QModelIndex();
  if (event->button() != Qt::LeftButton || !pressed.isValid() || indexAt(event->position().toPoint()) != pressed)
    return;
  // Both this and the cell are taken before UserClick, because what the grid does in answer may
  // change the model, the active cell or the edit state.
  const bool editOnClick = pressedActive_ && (model()->flags(pressed) & Qt::ItemIsEditable) && state() != EditingState;
  const Cell cell = CellOf(pressed);
  grid_.UserClick(cell.col, cell.row);
  if (editOnClick) editTimer_.start();
}

void SheetGridView::mouseDoubleClickEvent(QMouseEvent* event) {
  editTimer_.stop();
  const QModelIndex index = indexAt(event->position().toPoint());
  if (event->button() != Qt::LeftButton || !index.isValid()) return;
  if (index != currentIndex()) {  // the first click did not land here: this one is a press
    mousePressEvent(event);
    return;
  }
  const Cell cell = CellOf(index);
  grid_.UserDblClick(cell.col, cell.row);
  event->accept();
}

void SheetGridView::mouseMoveEvent(QMouseEvent* event) {
  if (tipsEnabled_ && event->buttons() == Qt::NoButton) {
    const QPoint pos = event->position().toPoint();
    if (QToolTip::isVisible() && indexAt(pos) != indexAt(tipPos_)) QToolTip::hideText();
    tipPos_ = pos;
    // Each move starts the wait again, so the tip comes only once the mouse has been still for the
    // whole delay.
    tipTimer_.start();
  }
  QTableView::mouseMoveEvent(event);
}

void SheetGridView::leaveEvent(QEvent* event) {
  tipTimer_.stop();
  QTableView::leaveEvent(event);
}

void SheetGridView::keyPressEvent(QKeyEvent* event) {
  // A modifier pressed alone (Shift before a capital or a quote) belongs to the typing: the editor
  // passes it on, and the edit goes on.
  if (state() == EditingState && IsModifierKey(event->key())) {
    event->accept();
    return;
  }
  // A key the open editor passes on (Enter, an arrow) ends the edit first: the grid has the new
  // text, and Change has been raised, before KeyDown.
  if (state() == EditingState) {
    // Committing can run code that ends the edit and deletes the editor; the QPointer then turns
    // null and the close below is skipped.
    QPointer<QWidget> editor = QApplication::focusWidget();
    if (editor && viewport()->isAncestorOf(editor)) {
      commitData(editor);
      // NoHint keeps Qt from moving to another cell or opening it, as the key itself is still to
      // be handled below.
      if (editor) closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
  }
  // When the grid returns false the key is used up here and the table view does nothing with it.
  if (!grid_.UserKeyDown(event->key(), static_cast<int>(event->modifiers()))) {
    event->accept();
    return;
  }
  QTableView::keyPressEvent(event);
}

// An editor that the view has let go of is hidden until it is deleted.
void SheetGridView::commitData(QWidget* editor) {
  if (state() == EditingState && editor && editor->isVisible()) QTableView::commitData(editor);
}

void SheetGridView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  if (state() == EditingState && editor && editor->isVisible()) QTableView::closeEditor(editor, hint);
}

QModelIndex SheetGridView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  const QModelIndex next = QTableView::moveCursor(action, modifiers);
  if (next.isValid() && next != currentIndex()) {
    const Cell cell = CellOf(next);
    // Returning the current index makes the cursor key move nothing.
    if (!grid_.UserLeavesCell(cell.col, cell.row)) return currentIndex();
  }
  return next;
}

void SheetGridView::RightClickAt(const QPoint& viewportPos) {
  const QModelIndex index = indexAt(viewportPos);
  if (!index.isValid()) return;
  const Cell cell = CellOf(index);
  grid_.UserRightClick(cell.col, cell.row, viewportPos.x(), viewportPos.y());
}

bool SheetGridView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == horizontalHeader()->viewport()) return ColumnHeaderEvent(event);
  if (watched == verticalHeader()->viewport()) return RowHeaderEvent(event);
  if (watched == viewport() && event->type() == QEvent::Leave) tipTimer_.stop();
  return QTableView::eventFilter(watched, event);
}

// A press and release on one column header is its Click; a drag of a border its ColWidthChange.
bool SheetGridView::ColumnHeaderEvent(QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress && IsLeftButton(event)) {
    const int section = horizontalHeader()->logicalIndexAt(PositionOf(event));
    // A press off every section still differs from kNoHeader, so a resize that follows is
    // recorded, while its negative value raises no click at release.
    headerPressed_ = section >= 0 ? section : kHeaderBetweenSections;
    resizedFirst_ = resizedLast_ = -1;
  } else if (event->type() == QEvent::MouseButtonRelease && IsLeftButton(event) && headerPressed_ != kNoHeader) {
    const int pressed = headerPressed_;
    // Reset before the grid is told: widths it sets in answer would otherwise be recorded as part
    // of a drag.
    headerPressed_ = kNoHeader;
    // A resize takes precedence, since a short border drag can begin and end over the same section
    // and would also pass as a click.
    if (resizedFirst_ >= 0) grid_.UserResizedColumns(GridColumn(resizedFirst_), GridColumn(resizedLast_));
    else if (pressed >= 0 && horizontalHeader()->logicalIndexAt(PositionOf(event)) == pressed)
      grid_.UserClick(GridColumn(pressed), 0);
  }
  // The event goes on to the header, which does the resizing itself.
  return false;
}

// A row header selects its row when LeaveCell lets the active cell move there.
bool SheetGridView::RowHeaderEvent(QEvent* event) {
  const auto type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick)
    return false;
  if (!IsLeftButton(event)) return false;
  const int section = verticalHeader()->logicalIndexAt(PositionOf(event));
  if (type == QEvent::MouseButtonPress) {
    rowHeaderPressed_ = -1;
    if (section < 0) return false;
    // Selecting a row makes the cell of its leftmost shown column active.
    const int column = horizontalHeader()->logicalIndexAt(0);
    // Returning true keeps the press from the header, so no row is selected; rowHeaderPressed_ is
    // still -1, and the release raises no Click. With no column shown at the left edge, column 1
    // is asked about.
    if (!grid_.UserLeavesCell(column >= 0 ? GridColumn(column) : 1, GridRow(section))) return true;
    rowHeaderPressed_ = section;
    return false;
  }
  if (type == QEvent::MouseButtonRelease) {
    if (section >= 0 && section == rowHeaderPressed_) grid_.UserClick(0, GridRow(section));
    rowHeaderPressed_ = -1;
    return false;
  }
  // The first release has set rowHeaderPressed_ back to -1, so the release after this raises
  // DblClick's row no second Click.
  if (section >= 0) grid_.UserDblClick(0, GridRow(section));
  return true;
}

}  // namespace grid

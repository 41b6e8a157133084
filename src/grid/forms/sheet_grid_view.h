#pragma once
// The view of a sheet grid that windows place (the data page's vasT and vasTID, the dialogs'
// grids): a QTableView over the grid's model that reports what the user does to the grid, in the
// grid's numbering, and does for the grid what only a view can. Controllers work on Grid().
//
// What the user does, as the grid reports it: a click on a cell, a row header or a column header
// raises Click (a column-header click selects nothing; the corner's select-all is off and its
// click is Click(0, 0)); a double click raises Click then DblClick and never starts an edit; an
// edit starts on typing or on a click in the active cell (at once for a drop-down cell that opens
// on one click); every key raises KeyDown before it acts (a key that ends an edit, such as Enter or
// an arrow, after the edit's Change); the context menu request raises
// RightClick; dragging a column border raises ColWidthChange when the drag ends; the mouse resting
// on a cell raises TextTipFetch while text tips are on; the active cell moves only when LeaveCell
// lets it.

#include <QFont>
#include <QPalette>
#include <QPoint>
#include <optional>
#include <utility>
#include <QTableView>
#include <QTimer>

#include "grid/sheet_grid.h"
#include "grid/sheet_grid_view_port.h"

namespace grid {

class SheetGridFrozenColumns;
class SheetGridRowHeader;

class SheetGridView : public QTableView, public SheetGridViewPort {
  Q_OBJECT

 public:
  explicit SheetGridView(QWidget* parent = nullptr);
  ~SheetGridView() override;

  SheetGrid& Grid() { return grid_; }
  bool IsEditing() const override { return state() == EditingState; }
  // The font and colours of the text tips.
  void SetTipLook(const QFont& font, const QPalette& palette);

  // SheetGridViewPort.
  int ZeroWidth() const override;
  int NumberPadding() const override;
  int TextWidth(int col) const override;
  int CaptionWidth(int col) const override;
  int ColumnWidth(int col) const override;
  void SetColumnWidth(int col, int pixels) override;
  void SetColumnHidden(int col, bool hidden) override;
  void SetRowHidden(int row, bool hidden) override;
  void SetFrozenColumns(int count) override;
  QRect Geometry() const override { return geometry(); }
  void SetGeometry(const QRect& rect) override { setGeometry(rect); }
  void Raise() override { raise(); }
  bool IsVisible() const override { return !isHidden(); }
  void SetVisible(bool visible) override { setVisible(visible); }
  void SetRedraw(bool redraw) override;
  void SetToolTip(const std::string& text) override;
  void SetGridLineColour(Colour colour) override;
  void ScrollTo(int col, int row) override;
  void SetFocus() override { setFocus(); }
  void StartEdit(int col, int row) override;
  void SetTextTips(bool enabled, int delayMs) override;
  void ShowTip(int col, int row, const std::string& text) override;

 public:
  // The frozen leading columns stand at the left of the cells whatever the scroll position.
  QModelIndex indexAt(const QPoint& point) const override;
  QRect visualRect(const QModelIndex& index) const override;
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

 protected:
  void scrollContentsBy(int dx, int dy) override;
  void updateGeometries() override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // An edit that has ended already (the controller reloaded the grid from Change, or a key ended
  // it) is not committed or closed a second time.
  void commitData(QWidget* editor) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

 private:
  bool ColumnHeaderEvent(QEvent* event);
  bool RowHeaderEvent(QEvent* event);
  Cell CellOf(const QModelIndex& index) const;
  QModelIndex IndexOf(int col, int row) const;
  void RightClickAt(const QPoint& viewportPos);

  SheetGrid grid_;
  SheetGridRowHeader* rowHeader_ = nullptr;
  SheetGridFrozenColumns* frozen_ = nullptr;
  QTimer tipTimer_;
  std::optional<std::pair<QFont, QPalette>> tipLook_;
  QPoint tipPos_;
  bool tipsEnabled_ = false;
  QTimer editTimer_;  // an edit after a click in the active cell, unless a double click follows
  QModelIndex pressed_;
  bool pressedActive_ = false;
  int headerPressed_ = -1;  // the column header pressed, -1 when none
  int resizedFirst_ = -1, resizedLast_ = -1;
  int rowHeaderPressed_ = -1;
};

}  // namespace grid

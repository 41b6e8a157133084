#pragma once
// The leading columns of a grid view that stay in view when it scrolls sideways: a copy of those
// columns drawn over the left of the view's cells and column headers, on the same model and
// selection. The copy takes no mouse input of its own on the cells: the view finds the frozen
// cell under the pointer (ColumnAt) and places the frozen cells (ColumnX), so clicks, edits and
// ticks run as everywhere else in the grid. A drag on a frozen column's header border resizes
// that column of the view, and a click on a frozen column's header is that column's Click.

#include <QObject>

class QHeaderView;
class QTableView;

namespace grid {

class SheetGrid;

class SheetGridFrozenColumns : public QObject {
 public:
  // `view` owns the copy; `grid` draws its cells.
  SheetGridFrozenColumns(QTableView& view, SheetGrid& grid);

  // Model columns 0 to count - 1 stay in view (0: none).
  void SetCount(int count);
  int Count() const { return count_; }
  // The width in pixels of the frozen columns that are shown.
  int StripWidth() const;
  // The frozen model column at x (viewport pixels), -1 outside the strip.
  int ColumnAt(int x) const;
  // The left edge of a frozen model column in the strip.
  int ColumnX(int modelColumn) const;
  bool IsFrozen(int modelColumn) const { return modelColumn >= 0 && modelColumn < count_; }

  void SetRowHidden(int modelRow, bool hidden);
  // Brings the copy in line with the view: place, columns shown and their widths, scroll position.
  void Sync();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void MakeCopy();

  QTableView& view_;
  SheetGrid& grid_;
  int resized_ = -1;  // the frozen column whose border the user drags
  QTableView* cells_ = nullptr;
  QHeaderView* header_ = nullptr;
  int count_ = 0;
};

}  // namespace grid

#pragma once
// What only a view can do for a sheet grid: pixel widths, geometry and raising, visibility,
// repainting, scrolling, focus, starting an edit and showing a tip. The grid's view implements
// it; a grid without a view keeps what it needs itself. Columns and rows are grid numbers.

#include <QRect>
#include <string>

#include "grid/sheet_grid_types.h"

namespace grid {

class SheetGridViewPort {
 public:
  virtual ~SheetGridViewPort() = default;

  virtual int ZeroWidth() const = 0;          // pixels of the character "0" in the grid's font
  virtual int NumberPadding() const = 0;      // pixels a number needs besides its digits: its point, the margins
  virtual int ColumnWidth(int col) const = 0;  // pixels; column 0 is the row-header column
  virtual int TextWidth(int col) const = 0;    // pixels the column's widest shown text takes, margins included
  virtual int CaptionWidth(int col) const = 0;  // pixels the column's caption takes in the header
  virtual void SetColumnWidth(int col, int pixels) = 0;
  virtual void SetColumnHidden(int col, bool hidden) = 0;
  virtual void SetRowHidden(int row, bool hidden) = 0;
  virtual void SetFrozenColumns(int count) = 0;

  virtual QRect Geometry() const = 0;  // pixels in the parent
  virtual void SetGeometry(const QRect& rect) = 0;
  virtual void Raise() = 0;
  virtual bool IsVisible() const = 0;  // as set, whether or not the parent shows
  virtual void SetVisible(bool visible) = 0;
  virtual void SetRedraw(bool redraw) = 0;
  virtual void SetToolTip(const std::string& text) = 0;
  virtual void SetGridLineColour(Colour colour) = 0;

  virtual void ScrollTo(int col, int row) = 0;
  virtual void SetFocus() = 0;
  virtual void StartEdit(int col, int row) = 0;
  virtual bool IsEditing() const = 0;

  virtual void SetTextTips(bool enabled, int delayMs) = 0;
  virtual void ShowTip(int col, int row, const std::string& text) = 0;
};

}  // namespace grid

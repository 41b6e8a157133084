#pragma once
// What a sheet grid tells its controller, in the grid's numbering (column 0 the row header, row 0
// the column headers). Arguments passed by reference may be changed by the controller: a key code
// set to 0 swallows the key, Cancel keeps the active cell or leaves a cell unwritten, and the text
// tip is shown as the controller leaves it. Every event does nothing unless overridden.

#include <string>

namespace grid {

class SheetGridListener {
 public:
  virtual ~SheetGridListener() = default;

  // After a user's committed edit changed a cell's text (its new text and change flag are in
  // the grid). Texts set by code raise none.
  virtual void Change(int col, int row) {}
  // A user's choice of another entry in a drop-down cell, before that edit's Change (the cell
  // shows the entry already). Choices made in code raise neither.
  virtual void ComboSelChange(int col, int row) {}
  // A click on a cell, a row header (0, row), a column header (col, 0) or the corner (0, 0).
  virtual void Click(int col, int row) {}
  // After the Click of a double click; it never starts an edit.
  virtual void DblClick(int col, int row) {}
  // A request for the context menu (clickType 0), with the pointer's place in the grid.
  virtual void RightClick(int clickType, int col, int row, int x, int y) {}
  // Before a key acts: old key codes and the shift mask (1 Shift, 2 Ctrl, 4 Alt).
  virtual void KeyDown(int& keyCode, int shift) {}
  // After the user dragged the width of columns col1 to col2; never for widths set by code.
  virtual void ColWidthChange(int col1, int col2) {}
  // The mouse rested on a cell while text tips are on.
  virtual void TextTipFetch(int col, int row, bool& multiLine, int& tipWidth, std::string& tipText, bool& showTip) {}
  // A save writes the cell (getData False); dataType is the field's dao::FieldType as a number (-1
  // for a cell that writes no field); Cancel leaves it unwritten.
  virtual void DataFill(int col, int row, int dataType, bool getData, bool& cancel) {}
  // Before the active cell moves to (newCol, newRow); Cancel keeps it where it is.
  virtual void LeaveCell(int col, int row, int newCol, int newRow, bool& cancel) {}
};

}  // namespace grid

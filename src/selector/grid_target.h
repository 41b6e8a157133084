#pragma once
// What the main window's grid handlers and grid commands ask of one grid controller of the data
// page. The grid controller (grid/grid_controller.h) implements it; the handlers reach the current
// tab's two controllers only through this class.

#include <cstdint>
#include <string>

namespace selector {

class GridTarget {
 public:
  virtual ~GridTarget() = default;

  // The grid's name: "vasT" or "vasTID".
  virtual std::string id() const = 0;
  // Data rows, and the add row in Edit Data.
  virtual int MaxRows() const = 0;
  // The stamp of the last click on the grid.
  virtual std::int64_t LastClicked() const = 0;

  // --- The grid's events ---
  virtual void ChangeData(int Col, int Col2, int Row) = 0;
  virtual void Click(int Col, int Row) = 0;
  virtual void ColWidthChange(int Col, bool bRecord) = 0;
  virtual void DataFill(int Col, int Row, int DataType, bool fGetData, bool& Cancel) = 0;
  virtual void SpreadDblClick(int Col, int Row) = 0;
  virtual void KeyDown(int& KeyCode, int Shift) = 0;
  virtual void RightClick(int Col, int Row, int MouseX, int MouseY) = 0;
  virtual void TextTipFetch(int Col, int Row, std::string& TipText, bool& ShowTip) = 0;

  // --- What the grid popup, the Tools menu and the filter ask ---
  // 1 View Descriptions on the add row, 2 on a key cell, 3 Parameter Details: carried out when
  // the popup closes.
  virtual void SetPopupAction(int action) = 0;
  virtual void PopupHideEmptyNumericColumns() = 0;
  virtual void PopupHideIEColumn() = 0;
  virtual void PopupHideRegionCol() = 0;
  // No column filter and every row shown.
  virtual bool FilterEmpty() const = 0;
  // Labels the add row "CM" while the combo memory is on, else "Add".
  virtual void SetAddRowCaption() = 0;
  // The library rows' commands of the popup.
  virtual void ChangeUtoLforLibParams() = 0;
  virtual void CopyLocalParamsToRegions() = 0;
  virtual void EditLibraryTechParams() = 0;
  // Shows only the rows of one LibraryOperator code ("" all rows) and reloads.
  virtual void FilterParamRecordsByOperator(const std::string& code) = 0;
};

}  // namespace selector

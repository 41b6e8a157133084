#pragma once
// The data grids' program-wide options, off when the program starts and never saved: the Tools
// option "Add Row Combobox Memory" and the column-hiding options of the grid popup ("Hide Empty
// &Numeric Columns", "Hide &I/E Column", "&Hide Region Column").

namespace grid {

struct GridOptions {
  bool gbAddRowComboMemory = false;
  bool gbHideEmptyNumericColumns = false;
  bool gbHideIEColumn = false;
  bool gbHideRegionColumn = false;
};

GridOptions& Options();

}  // namespace grid

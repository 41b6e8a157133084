#pragma once
// The data grids' column-hiding options of the grid popup ("Hide Empty &Numeric Columns", "Hide
// &I/E Column", "&Hide Region Column"): program-wide, off when the program starts, never saved.

namespace grid {

struct ColumnHideOptions {
  bool gbHideEmptyNumericColumns = false;
  bool gbHideIEColumn = false;
  bool gbHideRegionColumn = false;
};

ColumnHideOptions& HideOptions();

}  // namespace grid

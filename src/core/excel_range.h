#pragma once
// The worksheet address of a block of values written from A1.

#include <string>

namespace modCharts {

// "A1:" followed by the last column's letters and the row count: 3 rows by 2 columns give A1:B3,
// 27 columns AA, 702 columns ZZ, 703 AAA. The empty text when either count is below 1.
std::string GetExcelRangeForArray(int rows, int columns);

}  // namespace modCharts

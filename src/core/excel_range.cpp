/*
 * Builds the address of a block that starts at A1.
 */
#include "core/excel_range.h"

namespace modCharts {

std::string GetExcelRangeForArray(int rows, int columns) {
  if (rows < 1 || columns < 1) return {};
  std::string letters;
  // Letters count from 1, hence the n - 1: 28 gives 'B', then 27 / 26 = 1 gives 'A', making "AB".
  for (int n = columns; n > 0; n = (n - 1) / 26) letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
  return "A1:" + letters + std::to_string(rows);
}

}  // namespace modCharts

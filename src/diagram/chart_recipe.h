#pragma once
// What a chart of a chart table shows, for the chart window and the chart workbook alike: the
// shape of a chart-type code, the categories from the table's first row, one series per further
// row, the two-line title and the axis titles.

#include <optional>
#include <string>
#include <vector>

#include "selector/grid_charts.h"

namespace diagram {

enum class ChartShape { Columns, StackedColumns, Lines, Points };

// 53 and 55 stacked columns without gaps, 4 lines, -4169 markers only; any other code, -4100
// among them, columns. The two 3-D styles are drawn flat.
ChartShape ChartShapeOf(int chartType);

struct ChartSeriesValues {
  std::string name;
  std::vector<std::optional<double>> values;  // one per category; nothing for an empty cell
  bool operator==(const ChartSeriesValues&) const = default;
};

struct ChartRecipe {
  ChartShape shape = ChartShape::Columns;
  std::vector<std::string> categories;  // a CR inside a heading is a line break
  std::vector<ChartSeriesValues> series;
  std::string title;                    // the title (" " when empty), a line break, the sub-title
  std::string xTitle, yTitle;
};

// The chart of the table: categories from the first row's second cell on, a series for each
// further row named by its first cell. A cell that holds no number is empty.
ChartRecipe MakeChartRecipe(const selector::ChartSettings& settings, const selector::ChartData& table);

}  // namespace diagram

#pragma once
// What a chart of a chart table shows, for the chart window and the chart workbook alike: the
// shape of a chart-type code, the categories from the table's first row, one series per further
// row, the two-line title and the axis titles.

#include <optional>
#include <string>
#include <vector>

#include "selector/grid_charts.h"

namespace diagram {

enum class ChartShape { Columns, StackedColumns, Columns3D, StackedColumns3D, Lines, Points };

// -4100 3-D columns, 53 stacked columns and 55 3-D stacked columns, both without gaps, 4 lines,
// -4169 markers only; any other code columns.
ChartShape ChartShapeOf(int chartType);

// Columns or stacked columns, flat or in 3-D.
bool IsColumnShape(ChartShape shape);
bool IsStackedShape(ChartShape shape);
bool Is3DShape(ChartShape shape);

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

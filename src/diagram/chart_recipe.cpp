#include "diagram/chart_recipe.h"

#include <algorithm>
#include <vector>

namespace diagram {

namespace {

std::string WithLineBreaks(std::string text) {
  std::replace(text.begin(), text.end(), '\r', '\n');
  return text;
}

// A column of texts (the I/E column of a grid selection) is no category of values: some row holds
// a text there and none a number. An empty column stays, as a gap between the blocks of a chart.
bool IsTextColumn(const selector::ChartData& table, size_t column) {
  bool text = false;
  for (size_t r = 1; r < table.size(); ++r) {
    if (column >= table[r].size()) continue;
    const dao::Value& cell = table[r][column];
    if (cell.IsNumeric()) return false;
    text = text || !cell.TextOr().empty();
  }
  return text;
}

}  // namespace

ChartShape ChartShapeOf(int chartType) {
  switch (chartType) {
    case 53:
    case 55: return ChartShape::StackedColumns;
    case 4: return ChartShape::Lines;
    case -4169: return ChartShape::Points;
    default: return ChartShape::Columns;
  }
}

ChartRecipe MakeChartRecipe(const selector::ChartSettings& settings, const selector::ChartData& table) {
  ChartRecipe recipe;
  recipe.shape = ChartShapeOf(settings.chartType);
  recipe.title = (settings.title.empty() ? " " : settings.title) + "\n" + settings.subTitle;
  recipe.xTitle = settings.xLabel;
  recipe.yTitle = settings.yLabel;
  if (table.empty()) return recipe;
  std::vector<size_t> columns;
  for (size_t c = 1; c < table.front().size(); ++c) {
    if (IsTextColumn(table, c)) continue;
    columns.push_back(c);
    recipe.categories.push_back(WithLineBreaks(table.front()[c].TextOr()));
  }
  for (size_t r = 1; r < table.size(); ++r) {
    ChartSeriesValues series{.name = table[r].empty() ? std::string() : table[r].front().TextOr()};
    for (const size_t c : columns) {
      const dao::Value cell = c < table[r].size() ? table[r][c] : dao::Value();
      series.values.push_back(cell.IsNumeric() ? std::optional<double>(cell.ToDouble()) : std::nullopt);
    }
    recipe.series.push_back(std::move(series));
  }
  return recipe;
}

}  // namespace diagram

#include "diagram/chart_recipe.h"

#include <algorithm>

namespace diagram {

namespace {

std::string WithLineBreaks(std::string text) {
  std::replace(text.begin(), text.end(), '\r', '\n');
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
  for (size_t c = 1; c < table.front().size(); ++c) recipe.categories.push_back(WithLineBreaks(table.front()[c].TextOr()));
  for (size_t r = 1; r < table.size(); ++r) {
    ChartSeriesValues series{.name = table[r].empty() ? std::string() : table[r].front().TextOr()};
    for (size_t c = 1; c <= recipe.categories.size(); ++c) {
      const dao::Value cell = c < table[r].size() ? table[r][c] : dao::Value();
      series.values.push_back(cell.IsNumeric() ? std::optional<double>(cell.ToDouble()) : std::nullopt);
    }
    recipe.series.push_back(std::move(series));
  }
  return recipe;
}

}  // namespace diagram

#include "diagram/chart_recipe.h"

#include <algorithm>
#include <string>
#include <vector>

namespace diagram {

namespace {

// The data grid's caption of the time-series grid's interpolation/extrapolation code column.
constexpr const char* kIEColumnHeading = "I/E";

std::string WithLineBreaks(std::string text) {
  std::replace(text.begin(), text.end(), '\r', '\n');
  return text;
}

// Whether a line of a column's heading is a year.
bool HeadingNamesAYear(const std::string& heading) {
  std::string line;
  for (size_t at = 0; at <= heading.size(); ++at) {
    if (at < heading.size() && heading[at] != '\r' && heading[at] != '\n') {
      line += heading[at];
      continue;
    }
    if (!line.empty() && std::all_of(line.begin(), line.end(), [](char c) { return c >= '0' && c <= '9'; }))
      return true;
    line.clear();
  }
  return false;
}

// The first line of a column's heading.
std::string FirstLine(const std::string& heading) { return heading.substr(0, heading.find_first_of("\r\n")); }

// A column of texts is no category of values: the I/E column of a grid selection, known by its
// heading whatever codes it holds, or a column where no row holds a number and some row holds a
// text or, all empty, whose heading names no year. An empty column under an empty heading stays, as
// a gap between the blocks of a chart; so does a year without values.
bool IsTextColumn(const selector::ChartData& table, size_t column) {
  const std::string heading = table.front().size() > column ? table.front()[column].TextOr() : std::string();
  if (FirstLine(heading) == kIEColumnHeading) return true;
  bool text = false;
  for (size_t r = 1; r < table.size(); ++r) {
    if (column >= table[r].size()) continue;
    const dao::Value& cell = table[r][column];
    if (cell.IsNumeric()) return false;
    text = text || !cell.TextOr().empty();
  }
  return text || (!heading.empty() && !HeadingNamesAYear(heading));
}

}  // namespace

ChartShape ChartShapeOf(int chartType) {
  switch (chartType) {
    case -4100: return ChartShape::Columns3D;
    case 53: return ChartShape::StackedColumns;
    case 55: return ChartShape::StackedColumns3D;
    case 4: return ChartShape::Lines;
    case -4169: return ChartShape::Points;
    default: return ChartShape::Columns;
  }
}

bool IsColumnShape(ChartShape shape) { return shape != ChartShape::Lines && shape != ChartShape::Points; }

bool IsStackedShape(ChartShape shape) {
  return shape == ChartShape::StackedColumns || shape == ChartShape::StackedColumns3D;
}

bool Is3DShape(ChartShape shape) { return shape == ChartShape::Columns3D || shape == ChartShape::StackedColumns3D; }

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

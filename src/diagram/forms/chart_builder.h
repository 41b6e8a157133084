#pragma once
// The chart window's chart of a recipe (diagram/chart_recipe.h), on Qt Charts: columns as a bar
// series, stacked columns as a stacked bar series without gaps, each drawn as 3-D columns in the
// 3-D shapes (diagram/forms/column_faces.h), lines and points on the category
// axis at the category's index. An empty cell gives a bar no height, breaks a line (its pieces
// share one colour and one legend entry) and leaves a point out.

class QChart;

namespace diagram {

struct ChartRecipe;

// A new chart; the caller owns it.
QChart* BuildChart(const ChartRecipe& recipe);

// The width in pixels at which the chart shows every legend entry and every category label whole.
int ChartWidthForWholeTexts(const QChart& chart);

}  // namespace diagram

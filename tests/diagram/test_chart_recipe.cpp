// The chart of a chart table as the chart window draws it: the series of each chart-type code,
// the axes, the legend and the title, and what empty cells do.

#include <gtest/gtest.h>

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <memory>

#include "diagram/chart_recipe.h"
#include "diagram/forms/chart_builder.h"
#include "support/qt_application.h"

namespace {

using dao::Value;

// Two series over three years; the second lacks 2010.
const selector::ChartData kTable = {{Value(), Value(2005.0), Value("2010"), Value(2015.0)},
                                    {Value("BASE"), Value(1.0), Value(2.0), Value(3.0)},
                                    {Value("HIGH"), Value(4.0), Value(), Value(6.0)}};

std::unique_ptr<QChart> Chart(int code, const selector::ChartData& table = kTable, std::string title = "Coal") {
  return std::unique_ptr<QChart>(
      diagram::BuildChart(diagram::MakeChartRecipe({title, "Reference run", "Years", "Petajoules", code}, table)));
}

QStringList Categories(const QChart& chart) {
  return static_cast<QBarCategoryAxis*>(chart.axes(Qt::Horizontal).at(0))->categories();
}

TEST(ChartRecipe, EachCodeDrawsItsSeriesOnCategoriesWithTheLegendBelow) {
  struct Case {
    int code;
    QAbstractSeries::SeriesType type;
    int seriesCount;  // the line of HIGH is broken at its empty cell
    double barWidth;
    double low, high;  // what the value axis must span: every series, a stack's sums
  } cases[] = {
      {3, QAbstractSeries::SeriesTypeBar, 1, 0.5, 0, 6},
      {-4100, QAbstractSeries::SeriesTypeBar, 1, 0.5, 0, 6},
      {9999, QAbstractSeries::SeriesTypeBar, 1, 0.5, 0, 6},
      {53, QAbstractSeries::SeriesTypeStackedBar, 1, 1.0, 0, 9},
      {55, QAbstractSeries::SeriesTypeStackedBar, 1, 1.0, 0, 9},
      {4, QAbstractSeries::SeriesTypeLine, 3, 0, 1, 6},
      {-4169, QAbstractSeries::SeriesTypeScatter, 2, 0, 1, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const std::unique_ptr<QChart> chart = Chart(c.code);
    ASSERT_EQ(chart->series().size(), c.seriesCount);
    for (QAbstractSeries* series : chart->series()) EXPECT_EQ(series->type(), c.type);
    if (auto* bars = qobject_cast<QAbstractBarSeries*>(chart->series().at(0))) {
      EXPECT_EQ(bars->count(), 2);
      EXPECT_DOUBLE_EQ(bars->barWidth(), c.barWidth);
    }
    EXPECT_EQ(Categories(*chart), QStringList({"2005", "2010", "2015"}));
    EXPECT_EQ(chart->axes(Qt::Horizontal).at(0)->titleText(), "Years");
    const auto* values = static_cast<QValueAxis*>(chart->axes(Qt::Vertical).at(0));
    EXPECT_EQ(values->titleText(), "Petajoules");
    EXPECT_LE(values->min(), c.low);
    EXPECT_GE(values->max(), c.high);
    EXPECT_EQ(chart->legend()->alignment(), Qt::AlignBottom);
    EXPECT_EQ(chart->title(), "Coal<br>Reference run");
  }
  EXPECT_EQ(Chart(3, kTable, "")->title(), " <br>Reference run");
}

TEST(ChartRecipe, EmptyCellsGiveNoBarBreakTheLineAndLeaveThePointOut) {
  const std::unique_ptr<QChart> bars = Chart(3);
  const QBarSet* high = static_cast<QAbstractBarSeries*>(bars->series().at(0))->barSets().at(1);
  EXPECT_EQ(high->label(), "HIGH");
  EXPECT_EQ(std::vector<double>({high->at(0), high->at(1), high->at(2)}), std::vector<double>({4, 0, 6}));

  const std::unique_ptr<QChart> lines = Chart(4);
  const auto* first = static_cast<QLineSeries*>(lines->series().at(1));
  const auto* second = static_cast<QLineSeries*>(lines->series().at(2));
  EXPECT_EQ(first->name(), "HIGH");
  EXPECT_EQ(first->points(), QList<QPointF>({{0, 4}}));
  EXPECT_TRUE(first->pointsVisible());  // a lone value shows
  EXPECT_EQ(second->points(), QList<QPointF>({{2, 6}}));
  EXPECT_EQ(second->color(), first->color());
  QChartView view(lines.get());  // the legend shows its markers once the chart is on screen
  view.show();
  QStringList legend;
  for (QLegendMarker* marker : lines->legend()->markers())
    if (marker->isVisible()) legend.append(marker->label());
  EXPECT_EQ(legend, QStringList({"BASE", "HIGH"}));
  view.setChart(new QChart);  // gives the chart back to `lines`

  const std::unique_ptr<QChart> points = Chart(-4169);
  EXPECT_EQ(static_cast<QScatterSeries*>(points->series().at(1))->points(), QList<QPointF>({{0, 4}, {2, 6}}));
}

TEST(ChartRecipe, SeparatorColumnsStayEmptyCategoriesAndHeadingsKeepTheirLineBreaks) {
  const selector::ChartData table = {{Value(), Value("BASE\r2005"), Value(), Value("HIGH\r2005"), Value()},
                                     {Value("ACT_BND"), Value(1.0), Value(), Value(2.0), Value()}};
  const std::unique_ptr<QChart> chart = Chart(3, table);
  EXPECT_EQ(Categories(*chart), QStringList({"BASE<br>2005", " ", "HIGH<br>2005", "  "}));
  EXPECT_EQ(static_cast<QAbstractBarSeries*>(chart->series().at(0))->barSets().at(0)->count(), 4);
}

// The I/E column of a selection holds texts: it is no period of the chart.
TEST(ChartRecipe, AColumnOfTextsIsLeftOut) {
  const selector::ChartData table = {{Value(), Value("I/E"), Value(2005.0), Value(2010.0)},
                                     {Value("BASE"), Value("I"), Value(1.0), Value(2.0)},
                                     {Value("HIGH"), Value(), Value(3.0), Value()}};
  const diagram::ChartRecipe recipe = diagram::MakeChartRecipe({"Coal", "", "", "", 3}, table);
  EXPECT_EQ(recipe.categories, (std::vector<std::string>{"2005", "2010"}));
  ASSERT_EQ(recipe.series.size(), 2u);
  EXPECT_EQ(recipe.series[0].values, (std::vector<std::optional<double>>{1.0, 2.0}));
  EXPECT_EQ(recipe.series[1].values, (std::vector<std::optional<double>>{3.0, std::nullopt}));

  // Empty, it is known by its heading; a year without values stays a period.
  const selector::ChartData empty = {{Value(), Value("I/E\rPOLICY"), Value("2005\rPOLICY"), Value("2010\rPOLICY")},
                                     {Value("ACT_BND"), Value(), Value(), Value(2.0)}};
  const diagram::ChartRecipe blank = diagram::MakeChartRecipe({"Coal", "", "", "", 3}, empty);
  EXPECT_EQ(blank.categories, (std::vector<std::string>{"2005\nPOLICY", "2010\nPOLICY"}));

  // Holding option codes as numbers, as the grid gives them, it is known by its heading as well.
  const selector::ChartData codes = {{Value(), Value("I/E\rPOLICY"), Value("2005\rPOLICY"), Value("I/E\rBASE")},
                                     {Value("ACT_BND"), Value(0.0), Value(2.0), Value(15.0)}};
  const diagram::ChartRecipe coded = diagram::MakeChartRecipe({"Coal", "", "", "", 3}, codes);
  EXPECT_EQ(coded.categories, (std::vector<std::string>{"2005\nPOLICY"}));
  ASSERT_EQ(coded.series.size(), 1u);
  EXPECT_EQ(coded.series[0].values, (std::vector<std::optional<double>>{2.0}));
}

}  // namespace

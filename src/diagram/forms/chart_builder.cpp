#include "diagram/forms/chart_builder.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <set>

#include "diagram/chart_recipe.h"

namespace diagram {

namespace {

// Chart texts are shown as rich text: the user's text escaped, its line breaks kept.
QString ChartText(const std::string& text) {
  return QString::fromStdString(text).toHtmlEscaped().replace('\n', "<br>");
}

// The category axis holds each label once and no empty one: blanks make them distinct.
QStringList CategoryLabels(const std::vector<std::string>& categories) {
  QStringList labels;
  std::set<QString> taken;
  for (const std::string& category : categories) {
    QString label = ChartText(category);
    if (label.isEmpty()) label = " ";
    while (!taken.insert(label).second) label += ' ';
    labels.append(label);
  }
  return labels;
}

void AddBars(QChart& chart, const ChartRecipe& recipe) {
  QAbstractBarSeries* bars = nullptr;
  if (recipe.shape == ChartShape::StackedColumns) {
    bars = new QStackedBarSeries;
    bars->setBarWidth(1.0);
  } else {
    bars = new QBarSeries;
  }
  for (const ChartSeriesValues& series : recipe.series) {
    auto* set = new QBarSet(ChartText(series.name));
    for (const std::optional<double>& value : series.values) set->append(value.value_or(0));
    bars->append(set);
  }
  chart.addSeries(bars);
}

// Each series as its pieces between empty cells, drawn in one colour under the first piece's
// legend entry.
void AddLines(QChart& chart, const ChartRecipe& recipe) {
  for (const ChartSeriesValues& series : recipe.series) {
    std::vector<QLineSeries*> pieces{new QLineSeries};
    for (size_t k = 0; k < series.values.size(); ++k) {
      if (series.values[k])
        pieces.back()->append(static_cast<double>(k), *series.values[k]);
      else if (pieces.back()->count() > 0)
        pieces.push_back(new QLineSeries);
    }
    if (pieces.size() > 1 && pieces.back()->count() == 0) {
      delete pieces.back();
      pieces.pop_back();
    }
    pieces.front()->setName(ChartText(series.name));
    for (QLineSeries* piece : pieces) {
      chart.addSeries(piece);
      if (piece == pieces.front()) continue;
      piece->setColor(pieces.front()->color());
      for (QLegendMarker* marker : chart.legend()->markers(piece)) marker->setVisible(false);
    }
  }
}

void AddPoints(QChart& chart, const ChartRecipe& recipe) {
  for (const ChartSeriesValues& series : recipe.series) {
    auto* points = new QScatterSeries;
    points->setName(ChartText(series.name));
    for (size_t k = 0; k < series.values.size(); ++k)
      if (series.values[k]) points->append(static_cast<double>(k), *series.values[k]);
    chart.addSeries(points);
  }
}

}  // namespace

QChart* BuildChart(const ChartRecipe& recipe) {
  auto* chart = new QChart;
  chart->setTitle(ChartText(recipe.title));
  switch (recipe.shape) {
    case ChartShape::Columns:
    case ChartShape::StackedColumns: AddBars(*chart, recipe); break;
    case ChartShape::Lines: AddLines(*chart, recipe); break;
    case ChartShape::Points: AddPoints(*chart, recipe); break;
  }
  auto* categories = new QBarCategoryAxis;
  categories->append(CategoryLabels(recipe.categories));
  categories->setTitleText(ChartText(recipe.xTitle));
  auto* values = new QValueAxis;
  values->setTitleText(ChartText(recipe.yTitle));
  chart->addAxis(categories, Qt::AlignBottom);
  chart->addAxis(values, Qt::AlignLeft);
  for (QAbstractSeries* series : chart->series()) {
    series->attachAxis(categories);
    series->attachAxis(values);
  }
  chart->legend()->setAlignment(Qt::AlignBottom);
  return chart;
}

}  // namespace diagram

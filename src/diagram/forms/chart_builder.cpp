#include "diagram/forms/chart_builder.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QFontMetrics>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QStackedBarSeries>
#include <QTextDocumentFragment>
#include <QValueAxis>

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

#include "diagram/chart_recipe.h"
#include "diagram/forms/column_faces.h"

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
  if (IsStackedShape(recipe.shape)) {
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
  if (Is3DShape(recipe.shape)) DrawColumnsIn3D(chart, *bars);
}

// The line of a series as its pieces between empty cells.
std::vector<QLineSeries*> LinePieces(const ChartSeriesValues& series) {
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
  for (QLineSeries* piece : pieces) piece->setPointsVisible(true);  // a lone value shows too
  return pieces;
}

// Each series drawn in one colour under its first piece's legend entry. The first pieces are added
// before the others, so that the series take the theme's colours in their order.
void AddLines(QChart& chart, const ChartRecipe& recipe) {
  std::vector<std::vector<QLineSeries*>> lines;
  for (const ChartSeriesValues& series : recipe.series) {
    lines.push_back(LinePieces(series));
    chart.addSeries(lines.back().front());
  }
  for (const std::vector<QLineSeries*>& pieces : lines)
    for (size_t k = 1; k < pieces.size(); ++k) {
      chart.addSeries(pieces[k]);
      pieces[k]->setColor(pieces.front()->color());
      for (QLegendMarker* marker : chart.legend()->markers(pieces[k])) marker->setVisible(false);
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

// The values the axis spans: every value, a stack its sums above and below zero; columns start
// at zero. Nothing when the table holds no number.
std::optional<std::pair<double, double>> ValueSpan(const ChartRecipe& recipe) {
  const bool columns = IsColumnShape(recipe.shape);
  const bool stacked = IsStackedShape(recipe.shape);
  std::optional<std::pair<double, double>> span;
  const auto take = [&span](double value) {
    span = span ? std::pair(std::min(span->first, value), std::max(span->second, value)) : std::pair(value, value);
  };
  if (columns) take(0);
  for (size_t k = 0; k < recipe.categories.size(); ++k) {
    double below = 0, above = 0;
    for (const ChartSeriesValues& series : recipe.series) {
      if (k >= series.values.size() || !series.values[k]) continue;
      const double value = *series.values[k];
      if (!stacked) take(value);
      (value < 0 ? below : above) += value;
    }
    if (stacked) {
      take(below);
      take(above);
    }
  }
  if (columns && span && span->first == 0 && span->second == 0) return std::nullopt;
  return span;
}

// A chart text as it reads: its markup gone, one entry per line.
QStringList TextLines(const QString& chartText) {
  return QTextDocumentFragment::fromHtml(chartText).toPlainText().replace(QChar::LineSeparator, '\n').split('\n');
}

int WidestLine(const QFontMetrics& metrics, const QString& chartText) {
  int widest = 0;
  for (const QString& line : TextLines(chartText)) widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

// Qt Charts fits a shared value axis to one series only: the axis is fitted to all of them.
void FitValueAxis(QValueAxis& axis, const ChartRecipe& recipe) {
  const std::optional<std::pair<double, double>> span = ValueSpan(recipe);
  if (!span) return;
  const auto [low, high] = *span;
  if (low == high)
    axis.setRange(low - 1, high + 1);
  else
    axis.setRange(low, high);
  axis.applyNiceNumbers();
}

constexpr int kLegendEntryPixels = 40;       // a legend entry's marker and the space beside it
constexpr int kCategorySpacingPixels = 16;   // between two category labels
constexpr int kChartFramePixels = 160;       // the value axis with its labels and title, and the margins

}  // namespace

QChart* BuildChart(const ChartRecipe& recipe) {
  auto* chart = new QChart;
  chart->setTitle(ChartText(recipe.title));
  if (IsColumnShape(recipe.shape))
    AddBars(*chart, recipe);
  else if (recipe.shape == ChartShape::Lines)
    AddLines(*chart, recipe);
  else
    AddPoints(*chart, recipe);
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
  FitValueAxis(*values, recipe);
  chart->legend()->setAlignment(Qt::AlignBottom);
  return chart;
}

int ChartWidthForWholeTexts(const QChart& chart) {
  const QFontMetrics legend(chart.legend()->font());
  int legendWidth = 0;
  for (const QLegendMarker* marker : chart.legend()->markers())
    if (marker->isVisible()) legendWidth += WidestLine(legend, marker->label()) + kLegendEntryPixels;
  int categoriesWidth = 0;
  for (const QAbstractAxis* axis : chart.axes(Qt::Horizontal))
    if (auto* categories = qobject_cast<QBarCategoryAxis*>(const_cast<QAbstractAxis*>(axis))) {
      const QFontMetrics labels(categories->labelsFont());
      int widest = 0;
      for (const QString& label : categories->categories()) widest = std::max(widest, WidestLine(labels, label));
      categoriesWidth = static_cast<int>(categories->count()) * (widest + kCategorySpacingPixels);
    }
  return std::max(legendWidth, categoriesWidth) + kChartFramePixels;
}

}  // namespace diagram

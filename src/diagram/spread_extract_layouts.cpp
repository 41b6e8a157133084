// The chart tables of the selection kinds, with their proposed titles, axis labels and types.
#include <functional>
#include <string>

#include "diagram/spread_extract.h"

namespace diagram {

namespace {

constexpr int kStackedColumns = 53;
constexpr int kScatter = -4169;

selector::ChartData EmptyTable(int rows, int cols) {
  return selector::ChartData(static_cast<size_t>(rows), std::vector<dao::Value>(static_cast<size_t>(cols)));
}

// Cell (row, col) of a table, both counted from 1.
dao::Value& At(selector::ChartData& table, int row, int col) {
  return table[static_cast<size_t>(row - 1)][static_cast<size_t>(col - 1)];
}

}  // namespace

selector::ChartData SpreadExtract::Build(int kind, const SelectionBounds& b) {
  const bool sameRegion = kind >= kSameRegion;
  const bool hideRegion = model_->Flags.HideForSingleRegion;
  const std::string prefix = sameRegion && !hideRegion ? "Region: " + Text(4, b.r1) + ", " : "";
  const std::string scenario = Text(1, b.r1);
  const std::string scenarioWord = GetScenarioWord(false) + " ";
  yLabel_ = GetValueAxisUnits(b);
  switch (kind % kSameRegion) {
    case 0:
      chartTitle_ = sameRegion ? "Region: " + Text(4, b.r1) : "Untitled";
      xLabel_ = "Cases and Years";
      chartType_ = kStackedColumns;
      return ScenariosOverPeriods(b, sameRegion || hideRegion);
    case 1:
      chartTitle_ = prefix + scenarioWord + scenario;
      xLabel_ = "Years";
      return RowsOverPeriods(b, [&](int row) { return GetRowLabel(row, sameRegion); });
    case 3:
      chartTitle_ = scenarioWord + prefix + scenario + ": " + GetParameterDescription(Text(2, b.r1));
      xLabel_ = "Years";
      return RowsOverPeriods(b, [&](int row) { return GetRowLabel(row, sameRegion, false); });
    case 2:
      chartTitle_ = prefix + Heading(b.c1);
      xLabel_ = GetScenarioWord(true);
      return SeriesOfRowsByScenario(b, sameRegion);
    case 4:
      chartTitle_ = GetParameterDescription(Text(2, b.r1)) + " : " + prefix + Heading(b.c1);
      xLabel_ = GetIndexComponentsLabel(b.r1);
      chartType_ = kScatter;
      return ScenariosByRowLabels(b, sameRegion);
    default: xLabel_ = "Years"; return OneParameterAndItems(b, sameRegion);
  }
}

// Kinds 0 and 100: a block of period columns per scenario, headed by the period, a carriage
// return and the scenario, with an empty column between blocks; a row per distinct label.
selector::ChartData SpreadExtract::ScenariosOverPeriods(const SelectionBounds& b, bool excludeRegion) {
  const DistinctTexts scenarios = GetDistinctColumnValues(1, b.r1, b.r2);
  const DistinctTexts labels = GetDistinctRowLabels(b.r1, b.r2, excludeRegion, true);
  const int periods = b.c2 - b.c1 + 1;
  const auto column = [periods](int s, int p) { return 2 + (s - 1) * (periods + 1) + (p - 1); };
  selector::ChartData table = EmptyTable(labels.Count() + 1, scenarios.Count() * (periods + 1));
  for (int s = 1; s <= scenarios.Count(); ++s)
    for (int p = 1; p <= periods; ++p)
      At(table, 1, column(s, p)) = Heading(b.c1 + p - 1) + "\r" + scenarios.Texts()[static_cast<size_t>(s - 1)];
  for (int t = 1; t <= labels.Count(); ++t) At(table, t + 1, 1) = labels.Texts()[static_cast<size_t>(t - 1)];
  for (int row = b.r1; row <= b.r2; ++row) {
    const int s = scenarios.Position(Text(1, row));
    const int t = labels.Position(GetRowLabel(row, excludeRegion));
    for (int p = 1; p <= periods; ++p) At(table, t + 1, column(s, p)) = ValueAt(b.c1 + p - 1, row);
  }
  return table;
}

// Kinds 1, 3 and 5: the periods as categories, a series per selected row named by `seriesName`.
selector::ChartData SpreadExtract::RowsOverPeriods(const SelectionBounds& b,
                                                   const std::function<std::string(int row)>& seriesName) {
  selector::ChartData table = EmptyTable(b.r2 - b.r1 + 2, b.c2 - b.c1 + 2);
  for (int c = b.c1; c <= b.c2; ++c) At(table, 1, c - b.c1 + 2) = NumberOrText(Heading(c));
  for (int row = b.r1; row <= b.r2; ++row) {
    const int k = row - b.r1 + 1;
    At(table, k + 1, 1) = seriesName(row);
    for (int c = b.c1; c <= b.c2; ++c) At(table, k + 1, c - b.c1 + 2) = ValueAt(c, row);
  }
  return table;
}

// Kind 2: one period, the scenarios as categories, a series per distinct label.
selector::ChartData SpreadExtract::SeriesOfRowsByScenario(const SelectionBounds& b, bool excludeRegion) {
  const DistinctTexts scenarios = GetDistinctColumnValues(1, b.r1, b.r2);
  const DistinctTexts labels = GetDistinctRowLabels(b.r1, b.r2, excludeRegion, true);
  selector::ChartData table = EmptyTable(labels.Count() + 1, scenarios.Count() + 1);
  for (int s = 1; s <= scenarios.Count(); ++s) At(table, 1, s + 1) = scenarios.Texts()[static_cast<size_t>(s - 1)];
  for (int t = 1; t <= labels.Count(); ++t) At(table, t + 1, 1) = labels.Texts()[static_cast<size_t>(t - 1)];
  for (int row = b.r1; row <= b.r2; ++row)
    At(table, labels.Position(GetRowLabel(row, excludeRegion)) + 1, scenarios.Position(Text(1, row)) + 1) =
        ValueAt(b.c1, row);
  return table;
}

// Kind 4: one period of one parameter, the labels as categories, a series per scenario.
selector::ChartData SpreadExtract::ScenariosByRowLabels(const SelectionBounds& b, bool excludeRegion) {
  const DistinctTexts scenarios = GetDistinctColumnValues(1, b.r1, b.r2);
  const DistinctTexts labels = GetDistinctRowLabels(b.r1, b.r2, excludeRegion, false);
  selector::ChartData table = EmptyTable(scenarios.Count() + 1, labels.Count() + 1);
  for (int s = 1; s <= scenarios.Count(); ++s) At(table, s + 1, 1) = scenarios.Texts()[static_cast<size_t>(s - 1)];
  for (int t = 1; t <= labels.Count(); ++t) At(table, 1, t + 1) = labels.Texts()[static_cast<size_t>(t - 1)];
  for (int row = b.r1; row <= b.r2; ++row)
    At(table, scenarios.Position(Text(1, row)) + 1, labels.Position(GetRowLabel(row, excludeRegion, false)) + 1) =
        ValueAt(b.c1, row);
  return table;
}

// Kind 5: one parameter and one set of items over the periods, a series per selected row named by
// its scenario (and its region when the regions differ). Rows that differ only in their second
// region each keep their own series.
selector::ChartData SpreadExtract::OneParameterAndItems(const SelectionBounds& b, bool sameRegion) {
  const bool excludeRegion = !sameRegion || model_->Flags.HideForSingleRegion;
  const std::string label = GetRowLabel(b.r1, excludeRegion);
  const size_t colon = label.find(':');
  const bool nothingAfter = colon == std::string::npos || colon + 2 >= label.size();
  chartTitle_ = GetParameterDescription(Text(2, b.r1)) + (nothingAfter ? "" : " : " + label.substr(colon + 1));
  return RowsOverPeriods(b, [&](int row) { return Text(1, row) + (sameRegion ? "" : ", " + Text(4, row)); });
}

}  // namespace diagram

#include "platform/workbook/writer_impl.h"

namespace workbook {

namespace {

std::uint8_t LxwKind(ChartKind kind) {
  switch (kind) {
    case ChartKind::Area: return LXW_CHART_AREA;
    case ChartKind::AreaStacked: return LXW_CHART_AREA_STACKED;
    case ChartKind::AreaStackedPercent: return LXW_CHART_AREA_STACKED_PERCENT;
    case ChartKind::Bar: return LXW_CHART_BAR;
    case ChartKind::BarStacked: return LXW_CHART_BAR_STACKED;
    case ChartKind::BarStackedPercent: return LXW_CHART_BAR_STACKED_PERCENT;
    case ChartKind::Column: return LXW_CHART_COLUMN;
    case ChartKind::ColumnStacked: return LXW_CHART_COLUMN_STACKED;
    case ChartKind::ColumnStackedPercent: return LXW_CHART_COLUMN_STACKED_PERCENT;
    case ChartKind::Doughnut: return LXW_CHART_DOUGHNUT;
    case ChartKind::Pie: return LXW_CHART_PIE;
    case ChartKind::Line: return LXW_CHART_LINE;
    case ChartKind::LineStacked: return LXW_CHART_LINE_STACKED;
    case ChartKind::LineStackedPercent: return LXW_CHART_LINE_STACKED_PERCENT;
    case ChartKind::Scatter: return LXW_CHART_SCATTER;
    case ChartKind::ScatterStraight: return LXW_CHART_SCATTER_STRAIGHT;
    case ChartKind::ScatterStraightWithMarkers: return LXW_CHART_SCATTER_STRAIGHT_WITH_MARKERS;
    case ChartKind::ScatterSmooth: return LXW_CHART_SCATTER_SMOOTH;
    case ChartKind::ScatterSmoothWithMarkers: return LXW_CHART_SCATTER_SMOOTH_WITH_MARKERS;
    case ChartKind::Radar: return LXW_CHART_RADAR;
    case ChartKind::RadarWithMarkers: return LXW_CHART_RADAR_WITH_MARKERS;
    case ChartKind::RadarFilled: return LXW_CHART_RADAR_FILLED;
  }
  return LXW_CHART_COLUMN;
}

std::uint8_t LxwLegend(LegendPosition position) {
  switch (position) {
    case LegendPosition::None: return LXW_CHART_LEGEND_NONE;
    case LegendPosition::Right: return LXW_CHART_LEGEND_RIGHT;
    case LegendPosition::Left: return LXW_CHART_LEGEND_LEFT;
    case LegendPosition::Top: return LXW_CHART_LEGEND_TOP;
    case LegendPosition::Bottom: return LXW_CHART_LEGEND_BOTTOM;
    case LegendPosition::TopRight: return LXW_CHART_LEGEND_TOP_RIGHT;
    case LegendPosition::OverlayRight: return LXW_CHART_LEGEND_OVERLAY_RIGHT;
    case LegendPosition::OverlayLeft: return LXW_CHART_LEGEND_OVERLAY_LEFT;
    case LegendPosition::OverlayTopRight: return LXW_CHART_LEGEND_OVERLAY_TOP_RIGHT;
  }
  return LXW_CHART_LEGEND_RIGHT;
}

}  // namespace

void InsertChart(Writer::Impl& writer, const Chart& spec, lxw_row_t row, lxw_col_t column) {
  lxw_chart* chart = workbook_add_chart(writer.book, LxwKind(spec.kind));
  if (!chart) writer.Check(LXW_ERROR_MEMORY_MALLOC_FAILED, "adding a chart");
  for (const auto& s : spec.series) {
    lxw_chart_series* series = chart_add_series(chart, RangeFormula(s.categories).c_str(), RangeFormula(s.values).c_str());
    if (!series) writer.Check(LXW_ERROR_PARAMETER_VALIDATION, "adding a chart series");
    // The name is the cell's text (a reference), not the text of its address.
    if (s.name)
      chart_series_set_name_range(series, s.name->sheet.c_str(), static_cast<lxw_row_t>(s.name->range.firstRow - 1),
                                  static_cast<lxw_col_t>(s.name->range.firstColumn - 1));
    if (spec.markersOnly) {
      lxw_chart_line none = {};
      none.none = LXW_TRUE;
      chart_series_set_line(series, &none);
      chart_series_set_marker_type(series, LXW_CHART_MARKER_AUTOMATIC);
    }
  }
  if (!spec.title.empty()) chart_title_set_name(chart, spec.title.c_str());
  if (!spec.xAxisTitle.empty()) chart_axis_set_name(chart->x_axis, spec.xAxisTitle.c_str());
  if (!spec.yAxisTitle.empty()) chart_axis_set_name(chart->y_axis, spec.yAxisTitle.c_str());
  chart_legend_set_position(chart, LxwLegend(spec.legend));
  if (spec.gapWidth) chart_set_series_gap(chart, static_cast<std::uint16_t>(*spec.gapWidth));

  lxw_chart_options options = {};
  options.x_scale = spec.width / 480.0;
  options.y_scale = spec.height / 288.0;
  writer.Check(worksheet_insert_chart_opt(writer.sheet, row, column, chart, &options), "placing a chart");
  // The package numbers the charts as they were added, sheet after sheet.
  ++writer.charts;
  if (spec.threeD) writer.threeDCharts.push_back(writer.charts);
}

}  // namespace workbook

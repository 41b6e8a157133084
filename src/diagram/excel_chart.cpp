/*
 * Turns a selector table into a new workbook, either as a plain sheet or as a sheet with a chart
 * that refers to its cells. Both ways pick a free path, fill a writer and end in SaveAndOpen,
 * which is where the file is saved and, if wanted, opened. Title, labels, chart type and
 * visibility are read when a workbook is made, so they have to be set before the call.
 */
#include "diagram/excel_chart.h"

#include <QDateTime>

#include <filesystem>

#include "diagram/chart_recipe.h"
#include "platform/dao/db_error.h"
#include "platform/launcher/launcher.h"
#include "platform/workbook/errors.h"
#include "platform/workbook/writer.h"

namespace diagram {

namespace {

// At 96 pixels to the inch, 400 × 96 / 72 = 533.3, cut to a whole pixel.
constexpr int kChartPixels = 533;  // 400 points

int Rows(const selector::ValueTable& data) { return static_cast<int>(data.size()); }
// The first row decides the width of the named range and the chart ranges; cells of a longer later
// row are written but lie outside them.
int Columns(const selector::ValueTable& data) { return data.empty() ? 0 : static_cast<int>(data.front().size()); }

// The workbook's chart of a chart-type code.
workbook::Chart ChartOfType(int code) {
  workbook::Chart chart;
  const ChartShape shape = ChartShapeOf(code);
  chart.threeD = Is3DShape(shape);
  // Tested before the plain column case, because the stacked shapes count as columns too and would
  // otherwise lose their stacking. A gap of 0 lets neighbouring columns touch.
  if (IsStackedShape(shape)) {
    chart.kind = workbook::ChartKind::ColumnStacked;
    chart.gapWidth = 0;
  } else if (IsColumnShape(shape)) {
    chart.kind = workbook::ChartKind::Column;
  } else {
    // Points are a line chart that shows its markers only.
    chart.kind = workbook::ChartKind::Line;
    chart.markersOnly = shape == ChartShape::Points;
  }
  return chart;
}

}  // namespace

std::string ExcelChart::CurrentStamp() {
  return QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss").toStdString();
}

// The launcher is held by reference and must outlive this object.
ExcelChart::ExcelChart(launcher::Launcher& launcher, std::string folder, std::function<std::string()> stamp)
    : launcher_(launcher), folder_(std::move(folder)), stamp_(std::move(stamp)) {}

std::string ExcelChart::NewWorkbookPath(const std::string& stem) const {
  const std::filesystem::path base = std::filesystem::path(folder_) / (stem + "_" + stamp_());
  std::string path = base.string() + ".xlsx";
  // The stamp is taken once, so a second workbook within the same second gets the same base name
  // and ends in "-2".
  for (int n = 2; std::filesystem::exists(path); ++n) path = base.string() + "-" + std::to_string(n) + ".xlsx";
  return path;
}

void ExcelChart::SaveAndOpen(workbook::Writer& writer, const std::string& path) {
  try {
    writer.Save();
  } catch (const workbook::Error& error) {
    throw dao::DbError(error.Number(), error.what(), path);
  }
  // Set after the save and before the opening: a failed save keeps the earlier path, while a
  // failed opening still leaves the new one, as that file exists.
  lastWorkbook_ = path;
  if (!show_) return;
  const launcher::Result opened = launcher_.OpenDocument(path);
  if (!opened.Ok()) throw dao::DbError(opened.number, opened.description, path);
}

void ExcelChart::CreateSheet(const selector::ExportTable& data) {
  const std::string path = NewWorkbookPath("AnalyzeWithExcel");
  workbook::Writer writer(path);
  const std::string sheet = "Zorvel Export";
  writer.AddSheet(sheet);
  for (size_t r = 0; r < data.size(); ++r) writer.AddRow(data[r], r == 0);
  // Cells count from 1, so 3 rows of 4 columns give {1, 1, 3, 4}. An empty table gets no name, but
  // its workbook is still saved.
  if (Rows(data) > 0 && Columns(data) > 0) writer.DefineName("ZorvelData", {sheet, {1, 1, Rows(data), Columns(data)}});
  SaveAndOpen(writer, path);
}

void ExcelChart::CreateChart(const selector::ChartData& data) {
  const std::string path = NewWorkbookPath("ChartWithExcel");
  workbook::Writer writer(path);
  const std::string dataSheet = "Sheet1";
  writer.AddSheet(dataSheet);
  for (const auto& row : data) writer.AddRow(row);
  const int rows = Rows(data), columns = Columns(data);
  if (rows > 0 && columns > 0) writer.DefineName("ChartData", {dataSheet, {1, 1, rows, columns}});
  // The blank replaces the stored title, so ChartTitle() returns " " from here on.
  if (chartTitle_.empty()) chartTitle_ = " ";
  workbook::Chart chart = ChartOfType(chartType_);
  chart.title = chartTitle_ + "\r" + subTitle_;
  chart.xAxisTitle = xLabel_;
  chart.yAxisTitle = yLabel_;
  chart.legend = workbook::LegendPosition::Bottom;
  chart.width = chart.height = kChartPixels;
  // Row 1 holds the categories, so series start at row 2. With 3 rows of 4 columns, r = 2 takes
  // its name from {2, 1, 2, 1}, the categories from {1, 2, 1, 4} and the values from {2, 2, 2, 4}.
  for (int r = 2; r <= rows; ++r)
    chart.series.push_back({workbook::SheetRange{dataSheet, {r, 1, r, 1}},
                            {dataSheet, {1, 2, 1, columns}},
                            {dataSheet, {r, 2, r, columns}}});
  // Added only after the data rows, as AddRow and AddChart name no sheet and work on the latest
  // one.
  writer.AddSheet("Sheet2");
  writer.AddChart(chart, 1, 1);
  SaveAndOpen(writer, path);
}

}  // namespace diagram

/*
 * One fixed set of rows serves both sides of a round trip: WriteThreeSheets sends it through the
 * writer to a file, and ExpectedGrid turns the same rows into the strings a reader must give. A
 * changed cell value therefore needs no second edit, but the name and chart ranges are tied by
 * hand to the layout of Numbers.
 */
#pragma once
// The workbook that the writer's tests write and read back: numbers, texts that need care,
// Booleans and empty cells, a defined name and a chart.

#include <cmath>
#include <string>
#include <vector>

#include "platform/workbook/writer.h"
#include "sheet_grid.h"

namespace workbook_testing {

using Row = std::vector<dao::Value>;

inline const std::vector<std::pair<std::string, std::vector<Row>>>& ThreeSheets() {
  static const std::vector<std::pair<std::string, std::vector<Row>>> sheets = {
      {"Numbers",
       {
           {"Year", 2020, 2030, 2050},
           {"Coal", 0.1, 1.0 / 3, 2e20},
           {"Gas", -1.5e-6, 100000, 123456789012345.0},
       }},
      {"Texts & more",
       {
           {"two\r\nlines", "tab\there", "\"quoted\" and 'single'"},
           {"Zürich Ελλάδα 東京 🙂", "  spaced  ", "_x0041_ <&> ]]>"},
       }},
      {"Flags, gaps",
       {
           {true, false, dao::Value(), dao::Value::Null(), "after"},
           {},
           {dao::Value(), 7},
       }},
  };
  return sheets;
}

// What a reader must find on each sheet.
inline Grid ExpectedGrid(const std::vector<Row>& rows) {
  // Trailing empty cells add no column: the rows of "Flags, gaps" reach 5, 0 and 2 columns, giving
  // a 3 by 5 grid that keeps the empty row.
  std::size_t columns = 0;
  for (const auto& row : rows) {
    std::size_t last = 0;
    for (std::size_t c = 0; c < row.size(); ++c)
      if (!row[c].IsNullOrEmpty()) last = c + 1;
    columns = std::max(columns, last);
  }
  Grid grid(rows.size(), std::vector<std::string>(columns));
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < rows[r].size() && c < columns; ++c) {
      const dao::Value& v = rows[r][c];
      if (v.IsNullOrEmpty()) continue;
      // The leading apostrophe tells a text from a number that prints alike.
      if (v.Type() == dao::ValueType::Text) grid[r][c] = "'" + v.ToText();
      else if (v.Type() == dao::ValueType::Bool) grid[r][c] = v.ToBool() ? "True" : "False";
      else grid[r][c] = workbook::NumberText(v.ToDouble());
    }
  return grid;
}

inline void WriteThreeSheets(const std::string& path) {
  workbook::Writer writer(path);
  for (const auto& [name, rows] : ThreeSheets()) {
    writer.AddSheet(name);
    for (const auto& row : rows) writer.AddRow(row);
  }
  writer.DefineName("ChartData", {"Numbers", {1, 1, 3, 4}});
  workbook::Chart chart;
  chart.kind = workbook::ChartKind::ColumnStacked;
  // Ranges run first row, first column, last row, last column, counted from 1. Row 2 gives the
  // Coal series: name in column 1, values in columns 2 to 4, years from row 1.
  for (int row = 2; row <= 3; ++row)
    chart.series.push_back({workbook::SheetRange{"Numbers", {row, 1, row, 1}}, {"Numbers", {1, 2, 1, 4}}, {"Numbers", {row, 2, row, 4}}});
  chart.title = "Fuel use\rby year";
  chart.xAxisTitle = "Year";
  chart.yAxisTitle = "PJ";
  chart.legend = workbook::LegendPosition::Bottom;
  chart.gapWidth = 0;
  writer.AddChart(chart, 5, 1);
  writer.Save();
}

}  // namespace workbook_testing

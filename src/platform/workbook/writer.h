#pragma once
// Writing .xlsx workbooks through libxlsxwriter: sheets in order, rows of typed values, column
// widths fitted to their longest text, defined names and charts. Nothing appears under the target
// name until Save has written the whole file under a temporary name beside it.

#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/dao/value.h"
#include "platform/workbook/errors.h"

namespace workbook {

// A block of cells, rows and columns from 1, both ends included.
struct Range {
  int firstRow = 1, firstColumn = 1, lastRow = 1, lastColumn = 1;
};

struct SheetRange {
  std::string sheet;
  Range range;
};

// The chart kinds libxlsxwriter draws.
enum class ChartKind {
  Area, AreaStacked, AreaStackedPercent,
  Bar, BarStacked, BarStackedPercent,
  Column, ColumnStacked, ColumnStackedPercent,
  Doughnut, Pie,
  Line, LineStacked, LineStackedPercent,
  Scatter, ScatterStraight, ScatterStraightWithMarkers, ScatterSmooth, ScatterSmoothWithMarkers,
  Radar, RadarWithMarkers, RadarFilled,
};

enum class LegendPosition { None, Right, Left, Top, Bottom, TopRight, OverlayRight, OverlayLeft, OverlayTopRight };

struct ChartSeries {
  std::optional<SheetRange> name;  // the cell holding the series' name
  SheetRange categories;
  SheetRange values;
};

struct Chart {
  ChartKind kind = ChartKind::Column;
  std::vector<ChartSeries> series;
  std::string title;  // a CR inside starts a second line
  std::string xAxisTitle, yAxisTitle;
  LegendPosition legend = LegendPosition::Right;
  std::optional<int> gapWidth;  // between bars or columns, in percent of one bar's width
  bool markersOnly = false;     // every series drawn without its line
  bool threeD = false;          // a column chart drawn in 3-D
  int width = 480, height = 288;  // in pixels
};

class Writer {
 public:
  // Writes to `path` on Save. Raises Error when libxlsxwriter cannot start a workbook.
  explicit Writer(std::string path);
  ~Writer();
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  // A new last sheet, which takes the rows from now on. A name that is empty, longer than 31
  // characters, holding one of []:*?/\, beginning or ending with an apostrophe, or equal to an
  // earlier one without letter case raises Error; a name is never changed.
  void AddSheet(const std::string& name);
  // The next row of the last sheet, its values from column A on. Empty and Null values write no
  // cell; a text over 32,767 characters is cut (see Notes). A bold row is bold as a whole row.
  void AddRow(const std::vector<dao::Value>& values, bool bold = false);
  // A workbook name for the range.
  void DefineName(const std::string& name, const SheetRange& range);
  // The chart on the last sheet, its top left corner in the given cell.
  void AddChart(const Chart& chart, int row = 1, int column = 1);

  // The creation time the file records (else the time of saving), so that the same rows give
  // the same bytes.
  void SetCreated(std::time_t when);

  // What the workbook could not take as given, one line each.
  const std::vector<std::string>& Notes() const { return notes_; }

  // Writes the workbook under a temporary name beside the target, then renames it over the
  // target. A failure leaves the target as it was and raises Error with libxlsxwriter's text.
  // The writer takes nothing more afterwards.
  void Save();

  struct Impl;  // the libxlsxwriter side

 private:
  std::unique_ptr<Impl> impl_;
  std::vector<std::string> notes_;
};

}  // namespace workbook

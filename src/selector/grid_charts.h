#pragma once
// What the Chart, Chart With Excel and Analyze With Excel commands (home_commands.h) use of the
// extraction of a grid selection, the chart options and column dialogs, the chart window and
// Excel: services::Services holds the main window's implementation.
//
// Refusals are errors with a number and a description (dao::DbError): 40001, 40002 and 40004
// from the extraction, 40003 when the user declined to export the whole grid. A failure that the
// extraction has shown already comes as core::ReportedFailure, and the command ends quietly.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "database/open_model.h"
#include "platform/dao/value.h"

namespace selector {

inline constexpr long kExtractNoSelection = 40002;
inline constexpr long kExtractDeclined = 40003;

// A table of values by rows, every row as long as the first; Empty where nothing is written.
using ValueTable = std::vector<std::vector<dao::Value>>;
// The chart data of a selection: the first row the categories from its second cell on, each
// further row one series named by its first cell; the top-left cell stays Empty.
using ChartData = ValueTable;
// An export: the first row the column headings, then one row per grid row.
using ExportTable = ValueTable;

struct ChartSettings {
  std::string title;
  std::string subTitle;
  std::string xLabel;
  std::string yLabel;
  int chartType = 0;  // an Excel chart-type code
  bool operator==(const ChartSettings&) const = default;
};

// One extraction of a data grid's selection.
class SpreadExtract {
 public:
  virtual ~SpreadExtract() = default;
  // The grid has a selected block.
  virtual bool IsBlockSelected() = 0;
  // At most one selected block, or blocks over the same columns whose rows adjoin.
  virtual bool IsRectangularSelection() = 0;
  // The chart data of the selected block; sets the proposals.
  virtual ChartData Extract() = 0;
  // The proposed title, axis labels and chart type (no sub-title).
  virtual ChartSettings Proposals() = 0;
  // The selected block, or the whole grid when `wholeGrid`, with the 11 leading columns as the
  // modes say.
  virtual ExportTable ExportExtract(const database::ExtractColumnModes& modes, bool wholeGrid) = 0;
};

class ChartPort {
 public:
  virtual ~ChartPort() = default;
  // An extraction of the grid named "vasT" or "vasTID".
  virtual std::unique_ptr<SpreadExtract> NewExtract(const std::string& gridName) = 0;
  // The modal chart options dialog on the proposals: the user's settings, nothing when cancelled.
  virtual std::optional<ChartSettings> ChooseChartOptions(const ChartSettings& proposals) = 0;
  // The chart window, shown modelessly.
  virtual void ShowChartWindow(const ChartSettings& settings, const ChartData& data) = 0;
  // Excel shown, with a workbook charting the data.
  virtual void ExcelChart(const ChartSettings& settings, const ChartData& data) = 0;
  // The modal column dialog on the grid's headings: false when cancelled, else the modes chosen.
  virtual bool ChooseColumnDisplay(const std::string& gridName, database::ExtractColumnModes& modes) = 0;
  // Excel shown, with a workbook holding the table.
  virtual void ExcelSheet(const ExportTable& table) = 0;
};

}  // namespace selector

#pragma once
// The extract of the block selected in one of the data page's grids (vasT or vasTID): a chart
// table with a proposed title, axis labels and chart type. One object serves one command.
//
// The grid is read in the data grid's layout: row 0 the headings, data rows from 1; columns 1 the
// scenario (Results: the case), 2 the parameter, 3 the decimals, 4 the region, 5 the second
// region, 6 to 11 Item1 to Item6, then the value columns, and in the data modes two trailing
// columns (library operator, comment flag) that are never read as values.
//
// The selection kind: 4 (one value column, one parameter), 2 (one value column, several
// parameters), 5 (several value columns, one parameter and one set of items), 3 (one scenario and
// one parameter), 1 (one scenario, several parameters), 0 (several scenarios); plus 100 when every
// selected row has the same region.

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "database/open_model.h"
#include "platform/dao/database.h"
#include "platform/dao/nocase.h"
#include "selector/grid_charts.h"

namespace grid {
class SheetGrid;
}
namespace ui {
class Prompt;
}

namespace diagram {

// Texts kept in the order of their first appearance, each once; letter case is ignored.
class DistinctTexts {
 public:
  void Add(const std::string& text);
  const std::vector<std::string>& Texts() const { return texts_; }
  int Count() const { return static_cast<int>(texts_.size()); }
  // The 1-based position of the text, -1 when it is not in the list.
  int Position(const std::string& text) const;

 private:
  std::vector<std::string> texts_;
  std::unordered_map<std::string, int, dao::HashNoCase, dao::EqualNoCase> positions_;
};

// The rows and value columns a chart extract reads (grid numbering).
struct SelectionBounds {
  int r1 = 1, r2 = 0, c1 = 12, c2 = 0;
  bool operator==(const SelectionBounds&) const = default;
};

// A text that reads as a number ("2005", " 1.5") as that number, any other text as it is.
dao::Value NumberOrText(const std::string& text);

inline constexpr int kFirstValueColumn = 12;
inline constexpr int kSameRegion = 100;

class SpreadExtract : public selector::SpreadExtract {
 public:
  // An extract of the data page's grid in its data mode (1 Edit Data, 2 Browse Data, 3 Results) on
  // the model, telling its failures through `prompt`; the grid and the model must outlive the object.
  SpreadExtract(ui::Prompt& prompt, grid::SheetGrid& grid, const database::OpenModel& model, int dataMode);

  grid::SheetGrid& SpreadControl() const { return *grid_; }
  void SetSpreadControl(grid::SheetGrid& grid) { grid_ = &grid; }

  // The proposals of the last Extract.
  const std::string& XLabel() const { return xLabel_; }
  const std::string& YLabel() const { return yLabel_; }
  const std::string& ChartTitle() const { return chartTitle_; }
  int ChartType() const { return chartType_; }

  bool IsBlockSelected() override;
  // True for one block or none; blocks over the same columns whose rows join into one range
  // become that one block.
  bool IsRectangularSelection() override;
  // The chart table of the selection. No block: 40002. Any other failure is shown as
  // "Extraction Error: ..." and raised as core::ReportedFailure.
  selector::ChartData Extract() override;
  selector::ChartSettings Proposals() override;
  // The selected block, or the whole grid, for Analyze With Excel: the key columns by their modes
  // (0 left out, 1 as written, 2 as descriptions), "Units" in place of the decimals, the value
  // columns up to the last. Any failure is shown as "Export Extraction Error: ..." and raised as
  // core::ReportedFailure.
  selector::ExportTable ExportExtract(const database::ExtractColumnModes& modes, bool wholeGrid) override;

  // --- The steps, in the grid's numbering ---
  SelectionBounds Bounds() const;
  // 0 to 5, plus 100 for one region; a failure is shown and gives 0.
  int GetSelectionKind() const;
  // The parameter (when included) followed by ": ", then the region (unless excluded), the second
  // region and the six items joined by ", ", placeholders and the TOTAL_ names left out.
  std::string GetRowLabel(int row, bool excludeRegion, bool includeParameter = true) const;
  DistinctTexts GetDistinctRowLabels(int firstRow, int lastRow, bool excludeRegion, bool includeParameter) const;
  DistinctTexts GetDistinctColumnValues(int col, int firstRow, int lastRow) const;
  static int GetCollectionPosition(const DistinctTexts& list, const std::string& text) { return list.Position(text); }
  // The unit of the row's parameter for its items: "numerator/denominator" (no "/" when the
  // denominator component is "-"), by identifiers when abbreviated, else by descriptions; "Units"
  // for an empty parameter. A failure is shown and gives the empty text.
  std::string GetRowUnits(int row, bool abbreviated) const;
  // The value axis's title: the unit (by descriptions) that every selected row shares, or none when
  // their units differ, as a chart of a cost and an activity has no one unit.
  std::string GetValueAxisUnits(const SelectionBounds& b) const;
  std::string GetScenarioWord(bool plural) const;
  // Empty when the parameter has none or the lookup fails.
  std::string GetParameterDescription(const std::string& parameter) const;
  // The plural names of the components at the parameter's index positions 1 to 4 joined by " x ".
  std::string GetIndexComponentsLabel(int row) const;

  // The descriptions of the codes of the columns shown with descriptions, each table read once.
  struct DescriptionLookups;
  DescriptionLookups OpenLookupRecordsets(const database::ExtractColumnModes& modes) const;
  // The description of a key cell's code: scenarios or cases (column 1), parameters (2), regions
  // (4, 5), the items of the row's region (6 to 9) or second region (10, 11); "-" and "_" stay "-";
  // a code without a description row stays as it is.
  std::string GetCellDescription(const DescriptionLookups& lookups, const std::string& region,
                                 const std::string& region2, const std::string& text, int col) const;

 private:
  bool Results() const { return results_; }
  const char* ParameterTable() const { return results_ ? "tblPARAMRESULTS" : "tblPARAMDATA"; }
  int DataRowCount() const;
  int LastValueColumn() const;
  std::string Text(int col, int row) const;
  std::string Heading(int col) const;
  // A value cell's number, unformatted; its text when it is no number; Empty when it is empty.
  dao::Value ValueAt(int col, int row) const;
  selector::ChartData Build(int kind, const SelectionBounds& b);
  selector::ChartData ScenariosOverPeriods(const SelectionBounds& b, bool excludeRegion);
  selector::ChartData RowsOverPeriods(const SelectionBounds& b, const std::function<std::string(int row)>& seriesName);
  selector::ChartData SeriesOfRowsByScenario(const SelectionBounds& b, bool excludeRegion);
  selector::ChartData ScenariosByRowLabels(const SelectionBounds& b, bool excludeRegion);
  selector::ChartData OneParameterAndItems(const SelectionBounds& b, bool sameRegion);

  ui::Prompt& prompt_;
  grid::SheetGrid* grid_;
  const database::OpenModel* model_;
  dao::Database* db_;
  bool results_;
  int trailingColumns_;
  std::string xLabel_, yLabel_, chartTitle_;
  int chartType_ = 0;
};

}  // namespace diagram

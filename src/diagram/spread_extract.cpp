/*
 * Turns the block selected in a data grid into a chart table with proposed texts. Extract is the
 * driver: it takes the rows and value columns from Bounds, lets GetSelectionKind compare the key
 * columns of those rows, and hands both to Build, which picks the table layout. Build also fills
 * the title, label and type members that Proposals copies out, so Proposals has content only after
 * an Extract. Cells are read from the grid at the moment of each call, so the selection must not
 * change between these steps.
 */
#include "diagram/spread_extract.h"

#include <algorithm>
#include <exception>

#include "core/error_text.h"
#include "core/range_list.h"
#include "core/reported_failure.h"
#include "grid/sheet_grid.h"
#include "platform/dao/db_error.h"
#include "platform/prompt/prompt.h"

namespace diagram {

namespace {

constexpr int kResultsMode = 3;
constexpr int kLastKeyColumn = 11;

}  // namespace

SpreadExtract::SpreadExtract(ui::Prompt& prompt, grid::SheetGrid& grid, const database::OpenModel& model, int dataMode)
    : prompt_(prompt),
      grid_(&grid),
      model_(&model),
      db_(&database::DatabaseOf(model)),
      results_(dataMode == kResultsMode),
      trailingColumns_(results_ ? 0 : 2) {}

bool SpreadExtract::IsBlockSelected() { return grid_->IsBlockSelected(); }

bool SpreadExtract::IsRectangularSelection() {
  const std::vector<grid::Block> blocks = grid_->SelectedBlocks();
  // A single block passes untouched; only several blocks are joined and the grid's selection
  // rewritten.
  if (blocks.size() < 2) return true;
  const grid::Block& first = blocks.front();
  std::vector<int> starts, ends;
  for (const grid::Block& block : blocks) {
    if (block.col1 != first.col1 || block.col2 != first.col2) return false;
    int row1 = block.row1, row2 = block.row2;
    modUtilities::AddRangeToRangeList(row1, row2, starts, ends);
  }
  // One start left means the rows joined up. The joined range must become the grid's selection,
  // because Bounds later reads just the one block SelBlock returns.
  if (starts.size() != 1) return false;
  grid_->ClearSelection();
  grid_->SetSelection({first.col1, starts.front(), first.col2, ends.front()});
  return true;
}

int SpreadExtract::DataRowCount() const {
  // The add row of Edit Data follows the record rows and holds no data.
  if (grid_->IsBound()) return static_cast<int>(std::min<long long>(grid_->MaxRows(), grid_->RecordCount()));
  return grid_->MaxRows();
}

// With 20 columns the last value column is 18 in the data modes and 20 in Results.
int SpreadExtract::LastValueColumn() const { return grid_->MaxCols() - trailingColumns_; }

SelectionBounds SpreadExtract::Bounds() const {
  const grid::Block block = grid_->SelBlock();
  SelectionBounds b;
  b.r1 = block.row1 <= 0 ? 1 : block.row1;
  b.r2 = block.row2 == -1 ? DataRowCount() : block.row2;
  b.c2 = block.col2 == -1 ? LastValueColumn() : block.col2;
  // A block that ends inside the key columns stands for its whole rows: columns 1 to 5 give 12 to
  // the last value column. One that reaches further is cut to its value part: 3 to 14 gives 12 to
  // 14.
  if (b.c2 > kLastKeyColumn) {
    b.c1 = std::max(block.col1, kFirstValueColumn);
  } else {
    b.c1 = kFirstValueColumn;
    b.c2 = LastValueColumn();
  }
  return b;
}

int SpreadExtract::GetSelectionKind() const {
  try {
    const SelectionBounds b = Bounds();
    // Every row is compared with the first, so a single row keeps all four flags true: one cell
    // gives 104, several value columns give 105.
    bool sameScenario = true, sameParameter = true, sameItems = true, sameRegion = true;
    for (int row = b.r1 + 1; row <= b.r2; ++row) {
      sameScenario = sameScenario && Text(1, row) == Text(1, b.r1);
      if (Text(2, row) != Text(2, b.r1)) sameParameter = sameItems = false;
      sameRegion = sameRegion && Text(4, row) == Text(4, b.r1);
      // Column 5 is not compared, so rows that differ only in the second region still share their
      // items.
      for (int col = 6; col <= kLastKeyColumn && sameItems; ++col) sameItems = Text(col, row) == Text(col, b.r1);
    }
    int kind = 0;
    if (b.c1 == b.c2)
      kind = sameParameter ? 4 : 2;
    else if (sameItems)
      kind = 5;
    else if (sameScenario)
      kind = sameParameter ? 3 : 1;
    return sameRegion ? kind + kSameRegion : kind;
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    prompt_.Say(std::to_string(info.number) + " " + info.description);
    return 0;
  }
}

selector::ChartData SpreadExtract::Extract() {
  // Thrown outside the try block so that the caller receives this error number instead of a
  // ReportedFailure.
  if (!grid_->IsBlockSelected())
    throw dao::DbError(selector::kExtractNoSelection, "There is no data selected on the spread sheet!");
  try {
    const SelectionBounds b = Bounds();
    int kind = GetSelectionKind();
    // Plain 0 makes Build title the chart "Untitled" instead of naming the region; the region
    // stays out of the row labels either way.
    if (kind == kSameRegion && model_->Flags.HideForSingleRegion) kind = 0;
    return Build(kind, b);
  } catch (const std::exception& error) {
    const core::ErrorInfo info = core::ErrorOf(error);
    prompt_.Say("Extraction Error: " + std::to_string(info.number) + "  " + info.description);
    throw core::ReportedFailure();
  }
}

selector::ChartSettings SpreadExtract::Proposals() { return {chartTitle_, {}, xLabel_, yLabel_, chartType_}; }

std::string SpreadExtract::Text(int col, int row) const { return grid_->CellText(col, row); }

std::string SpreadExtract::Heading(int col) const { return grid_->ColumnCaption(col); }

dao::Value SpreadExtract::ValueAt(int col, int row) const {
  const dao::Value value = grid_->CellValue(col, row);
  switch (value.Type()) {
    case dao::ValueType::Integer:
    case dao::ValueType::Double: return value.ToDouble();
    case dao::ValueType::Empty:
    case dao::ValueType::Null: return {};
    default: {
      const std::string text = value.ToText();
      if (text.empty()) return {};
      return NumberOrText(text);
    }
  }
}

dao::Value NumberOrText(const std::string& text) {
  const dao::Value value(text);
  return value.IsNumeric() ? dao::Value(dao::LeadingNumber(text)) : value;
}

}  // namespace diagram

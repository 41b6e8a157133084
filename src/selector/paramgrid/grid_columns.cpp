// The grid's columns: the widths by column kind shared by both grids, and the columns hidden on
// the user's request.
#include "selector/paramgrid/record_source_builder.h"

#include "core/data_modes.h"
#include "database/grid_column_widths.h"
#include "database/open_model.h"
#include "grid/grid_options.h"
#include "grid/grid_table_columns.h"
#include "grid/sheet_grid.h"

namespace {

using core::kResults;
using grid::kRegionColumn;
using grid::kRegion2Column;
using grid::kLastKeyColumn;
// Places in the width array behind those of the key columns, which use their own column number.
// All year columns share one width, however many there are.
constexpr int kPeriodKind = 12, kValueKind = 13, kIEKind = 14;

}  // namespace

namespace paramgrid {

void RecordSourceBuilder::ColWidthChange(int Col, bool bRecord) {
  // A reference into the settings, so a recorded width also applies to the other controllers that
  // use the same settings.
  auto& widths = grid_.m_inputs.settings.gdColWidths;
  if (bRecord) {
    const double width = grid_.m_vasTable->ColWidth(Col);
    if (Col > kLastKeyColumn) {
      // The order of the tests settles what column 12 is: the value in the time-independent grid,
      // the I/E code in the data modes of a database that has it, and otherwise the first year.
      if (grid_.m_bTID)
        widths[kValueKind] = width;
      else if (!grid_.InResults() && Col == 12 && grid_.Model().Flags.IEColumn)
        widths[kIEKind] = width;
      else
        widths[kPeriodKind] = width;
    } else if (Col >= 1 && Col != 3) {
      widths[static_cast<size_t>(Col)] = width;
    }
  }
  // Runs without recording too. After recording a year column, it gives the new width to all the
  // other years.
  ApplyColumnWidths();
}

void RecordSourceBuilder::ApplyColumnWidths() {
  const auto& widths = grid_.m_inputs.settings.gdColWidths;
  for (int c = 0; c <= kLastKeyColumn; ++c) {
    if (c == kRegion2Column && ColumnHidden(c)) continue;  // a hidden second region keeps its width
    grid_.m_vasTable->SetColWidth(c, widths[static_cast<size_t>(c)]);
  }
  if (grid_.m_bTID) {
    grid_.m_vasTable->SetColWidth(grid_.InResults() ? grid_.m_nResultsCols : grid_.m_nDataCols, widths[kValueKind]);
  } else if (grid_.InResults()) {
    for (int c = 12; c <= grid_.m_nResultsCols; ++c) grid_.m_vasTable->SetColWidth(c, widths[kPeriodKind]);
  } else {
    if (grid_.Model().Flags.IEColumn) grid_.m_vasTable->SetColWidth(12, widths[kIEKind]);
    // The years start at 13 behind an I/E column and at 12 without one.
    for (int c = grid_.KeyColumnCount() + 1; c <= grid_.m_nDataCols; ++c) grid_.m_vasTable->SetColWidth(c, widths[kPeriodKind]);
  }
  grid_.m_vasTable->SetColumnCaption(3, "");
}

bool RecordSourceBuilder::ColumnHidden(int col) const {
  // The vector grows only as HideColumn is called, so a column beyond its end counts as shown.
  return col >= 0 && static_cast<size_t>(col) < m_abColHidden.size() && m_abColHidden[static_cast<size_t>(col)];
}

// The column must not be negative, since the cast would turn it into a huge size. The flag is read
// back from the grid after the change, so it holds what the grid reports and not what was asked
// for.
void RecordSourceBuilder::HideColumn(int col, bool hidden) {
  grid_.m_vasTable->SetColumnHidden(col, hidden);
  if (static_cast<size_t>(col) >= m_abColHidden.size()) m_abColHidden.resize(static_cast<size_t>(col) + 1, false);
  m_abColHidden[static_cast<size_t>(col)] = grid_.m_vasTable->IsColumnHidden(col);
}

void RecordSourceBuilder::SetHiddenRegionCol() {
  bool oneRegion = false;
  if (grid_.OnParameterTab())
    oneRegion = grid_.Model().gcolSelectedRegions.Count() == 1;
  else
    oneRegion = grid_.m_colRegionItemsSelected.Count() == 1;
  // The region column goes only when it would repeat a single region and the option is on; the
  // trade tab keeps it in any case.
  HideColumn(kRegionColumn, !grid_.OnTradeTab() && oneRegion && grid::Options().gbHideRegionColumn);
}

void RecordSourceBuilder::SetHiddenIEColumn() {
  // In Results column 12 is already a year, so there is no I/E column to hide.
  if (grid_.InResults()) return;
  HideColumn(grid_.KeyColumnCount(), grid::Options().gbHideIEColumn);
}

void RecordSourceBuilder::SetHiddenEmptyNumericColumns() {
  const database::PeriodColumns& periods = grid_.Model().Periods;
  // With three years, Results covers columns 12 to 14, and the data modes of a database with the
  // I/E column cover 13 to 15.
  const int first = grid_.InResults() ? 12 : grid_.KeyColumnCount() + 1;
  const int last = grid_.InResults() ? 11 + periods.ResultsPeriodCount : grid_.KeyColumnCount() + periods.PeriodCount;
  const bool hideEmpty = grid::Options().gbHideEmptyNumericColumns;
  const int rows = grid_.m_vasTable->MaxRows();
  for (int c = first; c <= last; ++c) {
    // With the option off every period column shows, whatever it holds: no row need be read.
    bool numeric = !hideEmpty;
    // Reading stops at the first numeric cell. With the option on and no rows, nothing is found
    // and every year column is hidden.
    for (int r = 1; r <= rows && !numeric; ++r) numeric = grid_.m_vasTable->CellValue(c, r).IsNumeric();
    HideColumn(c, !numeric);
  }
}

}  // namespace paramgrid

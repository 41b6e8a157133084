// The grid controller's columns: the widths by column kind shared by both grids, and the columns
// hidden on the user's request.
#include "core/data_modes.h"
#include "database/grid_column_widths.h"
#include "selector/paramgrid/grid_controller.h"
#include "grid/grid_options.h"
#include "grid/grid_table_columns.h"
#include "grid/sheet_grid.h"
#include "selector/selector_state.h"

namespace {

using core::kResults;
using grid::kRegionColumn;
using grid::kRegion2Column;
using grid::kLastKeyColumn;
// These are indexes into the stored widths, not column numbers. Key columns use their own number
// as index, while all period columns share one entry.
constexpr int kPeriodKind = 12, kValueKind = 13, kIEKind = 14;

}  // namespace

// With bRecord the dragged width is stored under the column's kind first. Either way all widths
// are then applied, so dragging one period column resizes every period column.
void CTable::ColWidthChange(int Col, bool bRecord) {
  auto& widths = m_inputs.settings.gdColWidths;
  if (bRecord) {
    const double width = m_vasTable->ColWidth(Col);
    if (Col > kLastKeyColumn) {
      if (m_bTID)
        widths[kValueKind] = width;
      else if (!InResults() && Col == 12 && Model().Flags.IEColumn)
        widths[kIEKind] = width;
      else
        widths[kPeriodKind] = width;
    } else if (Col >= 1 && Col != 3) {
      // The row header, column 0, and the details column, 3, are not recorded, so applying the
      // widths puts them back to their stored size.
      widths[static_cast<size_t>(Col)] = width;
    }
  }
  ApplyColumnWidths();
}

void CTable::ApplyColumnWidths() {
  const auto& widths = m_inputs.settings.gdColWidths;
  for (int c = 0; c <= kLastKeyColumn; ++c) {
    if (c == kRegion2Column && ColumnHidden(c)) continue;  // a hidden second region keeps its width
    m_vasTable->SetColWidth(c, widths[static_cast<size_t>(c)]);
  }
  if (m_bTID) {
    m_vasTable->SetColWidth(InResults() ? m_nResultsCols : m_nDataCols, widths[kValueKind]);
  } else if (InResults()) {
    for (int c = 12; c <= m_nResultsCols; ++c) m_vasTable->SetColWidth(c, widths[kPeriodKind]);
  } else {
    if (Model().Flags.IEColumn) m_vasTable->SetColWidth(12, widths[kIEKind]);
    // The IE column sits at KeyColumnCount() when the model has one, so the periods start one
    // column further on.
    for (int c = KeyColumnCount() + 1; c <= m_nDataCols; ++c) m_vasTable->SetColWidth(c, widths[kPeriodKind]);
  }
  m_vasTable->SetColumnCaption(3, "");
}

// A column outside the recorded range, negative ones included, counts as visible.
bool CTable::ColumnHidden(int col) const {
  return col >= 0 && static_cast<size_t>(col) < m_abColHidden.size() && m_abColHidden[static_cast<size_t>(col)];
}

void CTable::HideColumn(int col, bool hidden) {
  m_vasTable->SetColumnHidden(col, hidden);
  if (static_cast<size_t>(col) >= m_abColHidden.size()) m_abColHidden.resize(static_cast<size_t>(col) + 1, false);
  // The state is read back from the sheet, so the record holds what the grid really shows rather
  // than what was asked for.
  m_abColHidden[static_cast<size_t>(col)] = m_vasTable->IsColumnHidden(col);
}

// The region column can go only when a single region is selected, since with more it tells the
// rows apart. The parameter tab counts the model's regions, other tabs those of the grid's
// selection, and the trade tab always shows the column.
void CTable::SetHiddenRegionCol() {
  bool oneRegion = false;
  if (OnParameterTab())
    oneRegion = Model().gcolSelectedRegions.Count() == 1;
  else
    oneRegion = m_colRegionItemsSelected.Count() == 1;
  HideColumn(kRegionColumn, !OnTradeTab() && oneRegion && grid::Options().gbHideRegionColumn);
}

void CTable::SetHiddenIEColumn() {
  if (InResults()) return;
  HideColumn(KeyColumnCount(), grid::Options().gbHideIEColumn);
}

void CTable::SetHiddenEmptyNumericColumns() {
  const database::PeriodColumns& periods = Model().Periods;
  const int first = InResults() ? 12 : KeyColumnCount() + 1;
  // The range covers period columns only. In results with 5 periods it runs from 12 to 16.
  const int last = InResults() ? 11 + periods.ResultsPeriodCount : KeyColumnCount() + periods.PeriodCount;
  const bool hideEmpty = grid::Options().gbHideEmptyNumericColumns;
  const int rows = m_vasTable->MaxRows();
  for (int c = first; c <= last; ++c) {
    // With the option off every period column shows, whatever it holds: no row need be read.
    bool numeric = !hideEmpty;
    // One numeric cell in any row, the last one included, keeps the column visible, and the search
    // stops there. With the option on and no rows, all period columns are hidden.
    for (int r = 1; r <= rows && !numeric; ++r) numeric = m_vasTable->CellValue(c, r).IsNumeric();
    HideColumn(c, !numeric);
  }
}

void CTable::PopupHideRegionCol() {
  grid::GridOptions& options = grid::Options();
  options.gbHideRegionColumn = !options.gbHideRegionColumn;
  // The option is shared by both grids, so each one found is updated. A grid that does not exist
  // is skipped.
  for (const char* name : {"vasT", "vasTID"})
    if (CTable* table = m_cselParent->FindCtable(name)) table->SetHiddenRegionCol();
}

void CTable::PopupHideEmptyNumericColumns() {
  grid::GridOptions& options = grid::Options();
  options.gbHideEmptyNumericColumns = !options.gbHideEmptyNumericColumns;
  // Only vasT is updated here, unlike the region option, which also reaches vasTID.
  if (CTable* table = m_cselParent->FindCtable("vasT")) table->SetHiddenEmptyNumericColumns();
}

void CTable::PopupHideIEColumn() {
  grid::GridOptions& options = grid::Options();
  options.gbHideIEColumn = !options.gbHideIEColumn;
  if (CTable* table = m_cselParent->FindCtable("vasT")) table->SetHiddenIEColumn();
}

// The grid controller as a whole: its binding to a grid and a selector, its counted columns, its
// cluster and its click stamps.
#include "selector/paramgrid/grid_controller.h"

#include "database/grid_column_widths.h"
#include "grid/grid_table_columns.h"
#include "grid/sheet_grid.h"
#include "platform/prompt/prompt.h"
#include "selector/selector_state.h"
#include "selector/tab_clusters.h"
#include "grid/grid_options.h"

namespace {

constexpr double kRowHeaderWidening = 2.5;  // characters
using grid::kItemPositions;

// The clock of click stamps: controllers take its present value when made, a click advances it.
std::int64_t g_clickClock = 0;

}  // namespace

// The parts keep working on this object's binding base, which is built before them. m_addRow has
// to be declared before m_rows, which receives it. The callbacks only capture the controller here
// and do their work when a part calls them.
CTable::CTable(grid::ControllerInputs inputs)
    : GridBinding(std::move(inputs)),
      m_dtLastClicked(g_clickClock),
      m_source(*this),
      m_copier(*this, [this] { ChangeItem(); }),
      m_addRow(*this,
               [this](const std::string& fieldExpr, const std::string& key) {
                 // While the filter is not applied, the empty condition leaves the add row's
                 // choices unrestricted by it.
                 return FilterApplied() ? BuildFilterRowsWhere(fieldExpr, key) : dao::BoundSql{};
               }),
      m_rows(*this, m_addRow,
             {.reload = [this] { ChangeItem(); },
              .rowMatchesFilter =
                  [this](const std::string& scenario, const std::string& parameter, const std::string& region,
                         const std::string& region2, const std::vector<std::string>& items) {
                    // Goes through the virtual method rather than straight to m_source, so an
                    // override in a derived class takes effect; the same holds for the unit check
                    // below.
                    return RowMatchesFilter(scenario, parameter, region, region2, items);
                  },
              .unitConflictCheck = [this](const std::string& parameter, const std::string& region,
                                          const std::vector<std::string>& items) {
                return UnitConflictCheck(parameter, region, items);
              }}),
      m_place(*this) {
  ListUtils::LoadGridColumnWidths(m_inputs.settings.gdColWidths, &Model(), 1);
}

void CTable::Construct(bool bTID, grid::SheetGrid* datTable, grid::SheetGrid* vasTable) {
  m_bTID = bTID;
  m_sTablePrefix = bTID ? "tblTID" : "tblT";
  m_datTable = datTable;
  m_vasTable = vasTable;
  // Several controllers share one grid, so each stores its pointers above, but only the first goes
  // on. Without this return the row header would widen by 2.5 for each controller: after four of
  // them by 10 characters instead of 2.5.
  if (m_vasTable->IsSetUp()) return;
  m_vasTable->MarkSetUp();
  m_vasTable->SetGridLineColour(m_inputs.settings.Options.GridColor);
  m_vasTable->SetColWidth(0, m_vasTable->ColWidth(0) + kRowHeaderWidening);
  m_place.RememberNormalPlace();
}

// The selector is kept as a plain pointer and not owned, so it has to outlive its use here. The
// tab tests and the popup's hide options go through it.
void CTable::AddToSelector(const std::string& sComponent1, selector::SelectorState* cSel) {
  m_cselParent = cSel;
  m_sComponent = sComponent1;
}

std::string CTable::id() const { return GridName(); }

int CTable::MaxRows() const { return m_vasTable->MaxRows(); }

bool CTable::CreateItem(int nCluster, const std::string& sNewItem, const std::string& sRegion, std::int32_t lNewFlags,
                        const std::string& sCapunitValue) {
  // The cluster goes first because the add row works on the same binding and finds the cluster and
  // its Item column there.
  ChangeCluster(nCluster);
  return m_addRow.CreateItem(nCluster, sNewItem, sRegion, lNewFlags, sCapunitValue);
}

// --- Clicks ---

void CTable::StampClick() { m_dtLastClicked = ++g_clickClock; }

// --- The hide options of the grid popup ---

void CTable::PopupHideRegionCol() {
  // The options object is shared, so the toggle reaches beyond this controller. Both grids have a
  // region column and are updated; a name the selector does not find is skipped.
  grid::GridOptions& options = grid::Options();
  options.gbHideRegionColumn = !options.gbHideRegionColumn;
  for (const char* name : {"vasT", "vasTID"})
    if (CTable* table = m_cselParent->FindCtable(name)) table->m_source.SetHiddenRegionCol();
}

void CTable::PopupHideEmptyNumericColumns() {
  grid::GridOptions& options = grid::Options();
  options.gbHideEmptyNumericColumns = !options.gbHideEmptyNumericColumns;
  // Only the time series grid has year columns, so the time-independent one is left alone.
  if (CTable* table = m_cselParent->FindCtable("vasT")) table->m_source.SetHiddenEmptyNumericColumns();
}

void CTable::PopupHideIEColumn() {
  grid::GridOptions& options = grid::Options();
  options.gbHideIEColumn = !options.gbHideIEColumn;
  // In Results this call returns at once. The toggled option stays stored and counts the next time
  // the column is set in a data mode.
  if (CTable* table = m_cselParent->FindCtable("vasT")) table->m_source.SetHiddenIEColumn();
}

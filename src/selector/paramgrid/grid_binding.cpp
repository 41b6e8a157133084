/*
 * Turns the data mode, the open database, the chosen cluster and the tab's selection into the
 * members that the grid's parts read later. Construction only fills the column filters; the column
 * counts stay 0 until ChangeDatabase runs. The row tests read the bound grid, and the tab tests
 * and TakeSelection read the bound selector. Both pointers start null, so the controller has to
 * set them before those calls.
 */
#include "selector/paramgrid/grid_binding.h"

#include "core/data_modes.h"
#include "grid/grid_table_columns.h"
#include "grid/sheet_grid.h"
#include "platform/prompt/prompt.h"
#include "selector/selector_state.h"
#include "selector/tab_clusters.h"
#include "services/services.h"

namespace paramgrid {

GridBinding::GridBinding(grid::ControllerInputs inputs) : m_inputs(std::move(inputs)) {
  for (int i = 1; i <= grid::kItemPositions; ++i) m_asItemCols.push_back("Item" + std::to_string(i));
  // The order of adding matters, because FilterIndexOfColumn turns a grid column into a place in
  // this collection: column 4 gives place 2, Region, and column 6 gives place 4, Item1.
  for (const char* key : {"CaseScenario", "Parameter", "Region", "Region2"})
    m_colFilters.Add(key, DisplayFilter(key, m_inputs.dataMode));
  for (const std::string& key : m_asItemCols) m_colFilters.Add(key, DisplayFilter(key, m_inputs.dataMode));
}

ui::Prompt& GridBinding::Prompt() const { return m_inputs.services.Prompt(); }

dao::Database& GridBinding::Db() const { return database::DatabaseOf(Model()); }

bool GridBinding::InResults() const { return DataMode() == core::kResults; }

int GridBinding::KeyColumnCount() const { return Model().Flags.IEColumn ? 12 : 11; }

bool GridBinding::IsEditableScenario(const std::string& sScenario) const {
  return sScenario == m_inputs.selection.EditScenarioName();
}

bool GridBinding::IsAddRow(int row) const { return DataMode() == core::kEditData && row == m_vasTable->MaxRows(); }

bool GridBinding::IsEditableRow(int row, std::string& sOperator) const {
  // Row 0 is the header. On this return sOperator keeps the caller's value, whereas a row of
  // another scenario also gives false but has already filled it.
  if (row <= 0 || DataMode() != core::kEditData) return false;
  // The operator column comes directly after the counted ones: with m_nDataCols at 22 it is read
  // from column 23.
  sOperator = m_vasTable->CellText(m_nDataCols + 1, row);
  return IsEditableScenario(m_vasTable->CellText(1, row));
}

std::string GridBinding::GridName() const { return m_bTID ? "vasTID" : "vasT"; }

void GridBinding::ChangeDatabase() {
  const database::OpenModel& state = Model();
  const int years = state.Periods.PeriodCount;
  const int resultsYears = state.Periods.ResultsPeriodCount;
  if (m_bTID) {
    m_nDataCols = m_nResultsCols = 12;
  } else {
    // Ten years give 22 columns with the I/E column and 21 without it. Results shows no I/E
    // column, so its years start at 12 in either case.
    m_nDataCols = years + (state.Flags.IEColumn ? 12 : 11);
    m_nResultsCols = resultsYears + 11;
  }
}

void GridBinding::ChangeCluster(int nCluster) {
  if (m_sComponent == "R" || m_sComponent == "P") {
    // These two components have no lookup in tblCLUSTERS: cluster 0 and the first Item column
    // apply whatever number was passed.
    m_nCluster = 0;
    m_sClusterItemPos = "1";
    return;
  }
  const dao::Value position =
      Db().Scalar("SELECT ClusterItemPosNum FROM tblCLUSTERS WHERE ClusterNo = ? AND TabComponent = ?",
                  {nCluster, m_sComponent});
  if (position.IsEmpty()) {
    Prompt().Say("Error in CTable.ChangeCluster: Illegal ClusterNo " + std::to_string(nCluster) + " for Component " +
                     m_sComponent + "\nChange Subset Parameters combobox away from current setting.",
                 ui::Buttons::OK, ui::Icon::Exclamation);
    return;
  }
  // The trade tab's cluster number is translated into a parameter cluster here, while the item
  // position above was looked up with the number as passed.
  if (OnTradeTab() && TimesFamily()) {
    if (const std::optional<std::int16_t> parameters = selector::TradeTabParameterCluster(nCluster))
      m_nCluster = *parameters;
    else
      Prompt().Say("Error in CTable::ChangeCluster: Illegal ClusterNo " + std::to_string(nCluster) + " for Component " +
                       m_sComponent,
                   ui::Buttons::OK, ui::Icon::Information);
  } else {
    m_nCluster = nCluster;
  }
  if (!position.IsNull()) {
    const long long itemPos = position.ToLong();
    // Only 1 to kItemPositions name an existing Item column, so a null or a number outside that
    // range is not stored.
    if (itemPos >= 1 && itemPos <= grid::kItemPositions) m_sClusterItemPos = std::to_string(itemPos);
  }
}

// SetHiddenRegionCol counts the region items stored here, so the selection has to be taken before
// that column is shown or hidden.
void GridBinding::TakeSelection(const dao::BoundSql& regionItems) {
  const selector::SelectorState& selector = *m_cselParent;
  m_sItemRegion = selector.msItemRegion;
  m_bMultipleItemsSelected = selector.mbMultipleItemsSelected;
  m_iNumItemsSelected = selector.miNumItemsSelected;
  m_sSQLRegionItems = regionItems;
  m_colRegionItemsSelected = selector.mcolRegionItemsSelected;
  m_colRegionsSelected = selector.mcolRegionsSelected;
}

bool GridBinding::OnParameterTab() const { return m_cselParent->IsOnParameterTab(); }

bool GridBinding::OnTradeTab() const { return m_cselParent->IsOnTradeTab(); }

bool GridBinding::OnStochasticTab() const { return m_cselParent->IsOnStochasticTab(); }

}  // namespace paramgrid

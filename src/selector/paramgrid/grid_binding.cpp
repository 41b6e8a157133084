#include "selector/paramgrid/grid_binding.h"

#include "core/data_modes.h"
#include "grid/grid_table_columns.h"
#include "grid/sheet_grid.h"
#include "selector/selector_state.h"
#include "services/services.h"

namespace paramgrid {

GridBinding::GridBinding(grid::ControllerInputs inputs) : m_inputs(std::move(inputs)) {
  for (int i = 1; i <= grid::kItemPositions; ++i) m_asItemCols.push_back("Item" + std::to_string(i));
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
  if (row <= 0 || DataMode() != core::kEditData) return false;
  sOperator = m_vasTable->CellText(m_nDataCols + 1, row);
  return IsEditableScenario(m_vasTable->CellText(1, row));
}

bool GridBinding::OnParameterTab() const { return m_cselParent->IsOnParameterTab(); }

bool GridBinding::OnTradeTab() const { return m_cselParent->IsOnTradeTab(); }

bool GridBinding::OnStochasticTab() const { return m_cselParent->IsOnStochasticTab(); }

}  // namespace paramgrid

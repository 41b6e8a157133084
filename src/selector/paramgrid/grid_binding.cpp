#include "selector/paramgrid/grid_binding.h"

#include "core/data_modes.h"
#include "grid/sheet_grid.h"
#include "selector/selector_state.h"
#include "services/services.h"

namespace paramgrid {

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

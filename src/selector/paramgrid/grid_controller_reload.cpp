// The grid controller's reload: the selection taken from the selector, then the rows of the new
// record source laid out, the add row set up and the key columns captioned.
#include <exception>

#include "core/data_modes.h"
#include "selector/paramgrid/grid_controller.h"
#include "grid/sheet_grid.h"
#include "platform/prompt/prompt.h"
#include "selector/selector_state.h"

namespace {

using core::kEditData;
constexpr const char* kHideIdenticalRows = "Hide Identical Rows";

}  // namespace

// --- The reload ---

bool CTable::ChangeItem(const dao::Value&, bool keepWorkTables, bool) {
  const database::OpenModel& openModel = Model();
  TakeSelection(m_source.ItemRegionCondition(m_cselParent->msSQLRegionItemsForSpreadRecordSource));
  m_rows.ForgetPendingEdit();
  const bool results = InResults();
  std::string modeWord = results ? "RESULTS" : "DATA";
  const std::string paramTable = results ? "tblPARAMRESULTS" : "tblPARAMDATA";

  // The grid is frozen until the new rows are laid out; every way out gives it back.
  const bool wasVisible = m_vasTable->IsVisible();
  m_vasTable->SetRedraw(false);
  m_vasTable->SetVisible(false);
  const auto thaw = [&] {
    m_vasTable->SetGridLineColour(m_rows.GetGridLineColor());
    m_vasTable->SetVisible(wasVisible);
    m_vasTable->SetRedraw(true);
    const bool empty = m_vasTable->MaxRows() == 0;
    m_vasTable->SetToolTip(empty ? "0 records returned" : "");
    return empty;
  };
  grid::RecordSource source;
  try {
    if (FilterApplied() && openModel.CurrentRowCompOption == kHideIdenticalRows) {
      if (results) {
        if (!keepWorkTables) m_source.BuildIdenticalRowsTemp(m_source.BuildRecordSourceSQL(modeWord, paramTable, false, false, {}));
        modeWord += "Temp";
      } else if (!m_bTID) {
        Prompt().Say(
            "The Row Comparison option 'Hide Identical Rows' is not available in Browse/Edit Data "
            "mode. The spreads will be displayed as though 'Show All Rows' had been selected.",
            ui::Buttons::OK, ui::Icon::Information);
      }
    }
    source = m_source.BuildRecordSourceSQL(modeWord, paramTable, true, false, {});
    // One entry per grid column of the new source, whatever the number of years.
    m_source.ForgetHiddenColumns(source.columns.size());
    const int counted = results ? m_nResultsCols : m_nDataCols;
    for (int c = 1; c <= counted; ++c) m_vasTable->SetColumnHidden(c, false);
  } catch (...) {
    thaw();
    throw;
  }

  try {
    m_vasTable->SetRecordSource(Db(), std::move(source));
    m_vasTable->Refresh();
    // The refresh only counts. The parameters of the records are read first (reading the grid row
    // by row would read every row whole): with them comes the order of the rows, which then serves
    // every block, the first included. The first row is read here, so that a query the database
    // refuses fails now rather than when the rows are painted.
    std::vector<dao::Value> parameters;
    if (m_iNumItemsSelected != 0 && m_vasTable->RecordCount() > 0) parameters = m_vasTable->DistinctRecordValues(2);
    if (m_vasTable->RecordCount() > 0) m_vasTable->CellValue(1, 1);
    long long rows = 0;
    if (m_iNumItemsSelected != 0) rows = m_vasTable->RecordCount() + (DataMode() == kEditData ? 1 : 0);
    m_vasTable->SetMaxRows(static_cast<int>(rows));
    m_source.ResetColumnHeaderStyles();
    m_source.ApplyColumnWidths();
    m_rows.FormatDataRows();
    if (DataMode() == kEditData && m_iNumItemsSelected != 0) m_addRow.SetUpAddRow();
    if (OnParameterTab() || (OnTradeTab() && TimesFamily()))
      m_source.SetKeyColumnCaptions(paramTable, false, parameters);
    else
      m_source.SetKeyColumnCaptions(paramTable, std::nullopt, parameters);
  } catch (const std::exception& error) {
    m_source.ShowReloadError(error);
    m_vasTable->ClearRecordSource();
    m_vasTable->SetMaxRows(0);
  }
  return thaw();
}

void CTable::FilterParamRecordsByOperator(const std::string& code) {
  m_source.SetOperatorFilter(code);
  ChangeItem();
}

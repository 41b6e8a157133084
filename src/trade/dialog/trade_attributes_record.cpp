#include "trade/dialog/trade_attributes_record.h"

#include "scenarios/selection/current_selection.h"
#include "trade/reported.h"
#include "trade/trade_attributes.h"

namespace trade {

bool UpdateTradeProcessAttributes(dao::Database& db, const TradeDialogState& state) {
  return ReportedInDialog("UpdateTradeProcessAttributes", [&] {
    // A rename reaches the rows of every scenario, as it reaches the item rows; a row left under
    // the new name by a deleted process gives way.
    if (state.menmMode == core::kEditItem && state.msIniItem != state.msCurItem)
      db.Execute("UPDATE OR REPLACE tblTradeProcessAttributes SET TradeProcessItem = ? WHERE TradeProcessItem = ?",
                 {dao::Value(state.msCurItem), dao::Value(state.msIniItem)});
    dao::Recordset row = db.OpenTable("tblTradeProcessAttributes", "PrimaryKey");
    row.Seek("=", {dao::Value(scenarios::CurrentSelection().EditScenarioName()), dao::Value(state.msCurItem)});
    if (row.NoMatch())
      row.AddNew();
    else
      row.Edit();
    WriteTradeProcessAttributesFields(row, scenarios::CurrentSelection().EditScenarioName(), state.msCurItem, state);
    row.Update();
  });
}

}  // namespace trade

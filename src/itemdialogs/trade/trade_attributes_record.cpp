#include "itemdialogs/trade/trade_attributes_record.h"

#include "trade/reported.h"
#include "trade/trade_attributes.h"

namespace trade {

bool UpdateTradeProcessAttributes(ui::Prompt& prompt, dao::Database& db, const std::string& scenario,
                                  const TradeDialogState& state) {
  return ReportedInDialog(prompt, "UpdateTradeProcessAttributes", [&] {
    // A rename reaches the rows of every scenario, as it reaches the item rows; a row left under
    // the new name by a deleted process gives way.
    if (state.menmMode == core::kEditItem && state.msIniItem != state.msCurItem)
      db.Execute("UPDATE OR REPLACE tblTradeProcessAttributes SET TradeProcessItem = ? WHERE TradeProcessItem = ?",
                 {dao::Value(state.msCurItem), dao::Value(state.msIniItem)});
    dao::Recordset row = db.OpenTable("tblTradeProcessAttributes", "PrimaryKey");
    row.Seek("=", {dao::Value(scenario), dao::Value(state.msCurItem)});
    if (row.NoMatch())
      row.AddNew();
    else
      row.Edit();
    WriteTradeProcessAttributesFields(row, scenario, state.msCurItem, state);
    row.Update();
  });
}

}  // namespace trade

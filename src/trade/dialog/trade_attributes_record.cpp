#include "trade/dialog/trade_attributes_record.h"

#include "core/program_state.h"
#include "trade/reported.h"
#include "trade/trade_attributes.h"

namespace trade {

bool UpdateTradeProcessAttributes(dao::Database& db, const TradeDialogState& state) {
  return ReportedInDialog("UpdateTradeProcessAttributes", [&] {
    dao::Recordset row = db.OpenTable("tblTradeProcessAttributes", "PrimaryKey");
    const std::string& storedName = state.menmMode == core::kNewItem ? state.msCurItem : state.msIniItem;
    row.Seek("=", {dao::Value(core::State().EditScenarioName), dao::Value(storedName)});
    if (row.NoMatch())
      row.AddNew();
    else
      row.Edit();
    WriteTradeProcessAttributesFields(row, core::State().EditScenarioName, state.msCurItem, state);
    row.Update();
  });
}

}  // namespace trade

#include "trade/dialog/trade_attributes_record.h"

#include "core/program_state.h"
#include "trade/reported.h"

namespace trade {

bool UpdateTradeProcessAttributes(dao::Database& db, const TradeDialogState& state) {
  return ReportedInDialog("UpdateTradeProcessAttributes", [&] {
    // A rename reaches the rows of every scenario, as it reaches the item rows; a row left under
    // the new name by a deleted process gives way.
    if (state.menmMode == core::kEditItem && state.msIniItem != state.msCurItem)
      db.Execute("UPDATE OR REPLACE tblTradeProcessAttributes SET TradeProcessItem = ? WHERE TradeProcessItem = ?",
                 {dao::Value(state.msCurItem), dao::Value(state.msIniItem)});
    dao::Recordset row = db.OpenTable("tblTradeProcessAttributes", "PrimaryKey");
    row.Seek("=", {dao::Value(core::State().EditScenarioName), dao::Value(state.msCurItem)});
    if (row.NoMatch())
      row.AddNew();
    else
      row.Edit();
    WriteTradeProcessAttributesFields(row, state.msCurItem, state);
    row.Update();
  });
}

void WriteTradeProcessAttributesFields(dao::Recordset& row, std::string_view process, const TradeDialogState& state) {
  row.Set("ScenarioName", dao::Value(core::State().EditScenarioName));
  row.Set("TradeProcessItem", dao::Value(process));
  row.Set("TypeOfTrade", dao::Value(state.TypeOfTrade));
  if (state.TypeOfTrade == "BI_TRADE")
    row.Set("MarketRegion", dao::Value("-"));
  else if (state.TypeOfTrade == "MKT_TRADE")
    row.Set("MarketRegion", dao::Value(state.MarketRegion));
  row.Set("CommodityType", dao::Value(state.CommodityType));
  row.Set("SameCommodityNameInAllRegions", dao::Value(state.SameCommodityNameInAllRegions));
  const bool master = state.SameCommodityNameInAllRegions && !state.MasterCommodity.empty();
  row.Set("MasterCommodity", dao::Value(master ? state.MasterCommodity : "-"));
}

}  // namespace trade

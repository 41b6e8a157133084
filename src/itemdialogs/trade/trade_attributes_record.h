#pragma once
// The trade-process dialog's OK writes the process's attribute row of the editable scenario
// `scenario` (tblTradeProcessAttributes): how its trade is organised, the type of what it trades,
// the naming and the master commodity.

#include <string>
#include <string_view>

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"
#include "trade/trade_dialog_state.h"

namespace ui {
class Prompt;
}

namespace trade {

// Stores the row of the process under its current name in the editable scenario. A rename in Edit
// first gives the rows of every scenario the new name (a row already under the new name, left by a
// deleted process, is replaced). The row of the editable scenario under the current name (in New one
// left behind by an earlier process of that name) is rewritten; without one a row is added. A
// failure shows "Unexpected error in
// frmAddItemTIMESTradeProcess::UpdateTradeProcessAttributes: <number> <description>" and gives false.
bool UpdateTradeProcessAttributes(ui::Prompt& prompt, dao::Database& db, const std::string& scenario,
                                  const TradeDialogState& state);

}  // namespace trade

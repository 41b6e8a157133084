#pragma once
// What the trade-process dialog's OK writes once its checks have passed: the process declared in
// every region of its links (item row, units, set membership), its TOP_IRE, PRC_ACTUNT and
// PRC_CAPACT rows and its attribute row, all in the editable scenario `scenario`, without a window.
// In Edit the regions that joined are declared, the regions that left are cleaned out under the old
// name, and the kept regions are renamed and brought up to date.
//
// `db` is the program's model database: the deletions of a dropped region work on it.

#include <string>

#include "itemdialogs/process_units.h"
#include "itemdialogs/trade/trade_dialog_view.h"
#include "platform/dao/database.h"
#include "trade/trade_dialog_state.h"

namespace ui {
class Prompt;
}

namespace trade {

// The IRE rule of OK: a trade process belongs to the set IRE. Otherwise the view shows the first
// tab with "For a Trade Process, the IRE checkbox must be checked." and the rule fails.
bool CheckIRESetMembership(ui::Prompt& prompt, const TradeDialogState& state, TradeDialogView& view);

// Writes the process by the dialog's mode: New and Edit write the item rows, the parameter rows and
// the attribute row in one savepoint of the current transaction; Browse writes nothing. Any other
// mode shows "Right now on the TradeProcess tab, ZORVEL-TIMES only handles [New...], [Delete],
// [Edit...], [Browse]." and writes nothing. True when the process was written (or in Browse); false
// after a failure has been shown and everything the save wrote has been rolled back. `units` is the
// dialog's units model, whose choice the item rows take.
bool SaveTradeProcess(ui::Prompt& prompt, dao::Database& db, const std::string& scenario, TradeDialogState& state,
                      const processes::ProcessUnits& units);

// The passes of the save, each without a savepoint of its own; false after the failure has been
// shown. The item pass computes the Edit region collections of the state, which the parameter pass
// reads.
bool SaveTradeProcessItemInRegions(ui::Prompt& prompt, dao::Database& db, const std::string& scenario,
                                   TradeDialogState& state, const processes::ProcessUnits& units);
bool SaveTradeProcessParamInstances(ui::Prompt& prompt, dao::Database& db, const std::string& scenario,
                                    const TradeDialogState& state);

}  // namespace trade

#pragma once
// The checks of the trade-process dialog's OK on the process's name, description and set
// memberships: the name's length, names and descriptions that other items use, and the
// confirmation of changes that reach other scenarios, with the restore of the initial values when
// the user declines. Each shows its own message and gives false when the OK must stop; restores
// go through the units and set models and the dialog's view, so the checks run without a window.

#include <string>

#include "database/open_model.h"
#include "itemdialogs/process_units.h"
#include "itemdialogs/set_memberships.h"
#include "itemdialogs/trade/trade_dialog_view.h"
#include "platform/dao/database.h"
#include "trade/trade_dialog_state.h"

namespace ui {
class Prompt;
}

namespace trade {

// What the checks read and restore.
struct TradeChecks {
  ui::Prompt& prompt;
  const database::OpenModel& model;
  dao::Database& db;  // the model's
  TradeDialogState& state;
  TradeDialogView& view;
  processes::SetMemberships& sets;
  processes::ProcessUnits& units;
  std::string componentDescription;  // of the dialog's component, blanks trimmed
  const std::string& editScenario;  // the selection's editable scenario
};

// The name has at most ItemNameWidth - 2 characters, so that its "-G" group name fits.
bool CheckTradeProcessNameLength(ui::Prompt& prompt, const std::string& name, int itemNameWidth, TradeDialogView& view);

// A name or description that counts as new (New and Copy, or changed beyond letter case in Edit) is
// used by no item of another component, by no other trade process, and the name with "-G" by no
// item but a commodity group; in this order. The message names the first item found, by region
// and then item.
bool CheckNameAndDescriptionFree(TradeChecks& checks);

// Edit of a process declared in other scenarios with a changed name, description or units: the
// user confirms, or the initial values come back (always when BASE holds the process and another
// scenario is edited).
bool ConfirmNameDescriptionUnitsChanges(TradeChecks& checks);

// Edit with changed set memberships: the user confirms, or may have the initial memberships and
// units back.
bool ConfirmSetMembershipChanges(TradeChecks& checks);

}  // namespace trade

#pragma once
// What the New, Edit, Browse and Unit Defaults commands decide before a dialog opens: the item
// dialog of a tab and the messages that refuse a command.

#include <cstdint>
#include <string>

#include "items/item_dialog.h"
#include "platform/prompt/prompt.h"

namespace items {

// The set filter's flag of the operator parameters (P_OPERDATA) on the parameter tab.
inline constexpr std::int32_t kOperatorParameterSet = 1073741824;

// The item dialog of a tab other than the parameter tab. In the TIMES family processes, trade
// processes and time slices have their own; everything else uses the general item dialog.
ItemDialogKind ItemDialogOfTab(const std::string& component, bool timesFamily);

// A message box that refuses a command or tells something before it goes on.
ui::Message NoRegionsMessage();
ui::Message NoSelectedRegionsMessage();
ui::Message NewTimeSliceNeedsBaseMessage();
ui::Message OperatorParameterTablesMissingMessage();
ui::Message NoLibraryRegionNoteMessage();
ui::Message GlobalTimeSliceEditMessage();
ui::Message UnitDefaultsNeedBaseMessage();
ui::Message NewOnTradeTabMessage();  // the MARKAL family's
ui::Message NotTrueCommodityGroupMessage(const std::string& region, const std::string& item);

}  // namespace items

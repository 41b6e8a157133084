#pragma once
// What the New, Edit, Browse and Unit Defaults commands decide before a dialog opens: the item
// dialog of a tab and the messages that refuse a command.

#include <cstdint>
#include <optional>
#include <string>

#include "items/item_dialog.h"
#include "library/operator_parameter_definitions.h"
#include "platform/prompt/prompt.h"

namespace items {

// The set filter's flag of the operator parameters (P_OPERDATA) on the parameter tab.
inline constexpr std::int32_t kOperatorParameterSet = modOperatorParameter::kOperatorParameterSetFlag;

// The item dialog of a tab other than the parameter tab. In the TIMES family processes, trade
// processes and time slices have their own; everything else uses the general item dialog.
ItemDialogKind ItemDialogOfTab(const std::string& component, bool timesFamily);

// A message box that refuses a command or tells something before it goes on.
ui::Message NoRegionsMessage();
ui::Message NoSelectedRegionsMessage();
ui::Message NewTimeSliceNeedsBaseMessage();
ui::Message OperatorParameterTablesMissingMessage();
ui::Message GlobalTimeSliceEditMessage();
ui::Message UnitDefaultsNeedBaseMessage();
ui::Message NewOnTradeTabMessage();  // the MARKAL family's
ui::Message NotTrueCommodityGroupMessage(const std::string& region, const std::string& item);
// Move on a tab whose items cannot be moved; the plural names the tab.
ui::Message MoveOnTabMessage(const std::string& componentPlural);
ui::Message MoveTimeSliceMessage();
ui::Message MoveToEditableScenarioPendingMessage();

// What the Copy command knows of the current item before it opens the dialog.
struct CopyFacts {
  std::string component;  // the tab's letter
  bool timesFamily = true;
  std::string item;
  std::string region;
  std::string editScenario;
  std::string componentPlural;     // of the tab, for the trade tab's message
  bool libraryChild = false;       // a child of a library item of the same component
  bool libraryNamesake = false;    // a library item of the same name, of any component
  bool trueCommodityGroup = true;  // on the commodity-group tab
  bool seasonTimeOfDay = false;    // a Season-Time of Day slice of the other family
};

// The first reason not to copy the item, if any.
std::optional<ui::Message> CopyRefusal(const CopyFacts& facts);

}  // namespace items

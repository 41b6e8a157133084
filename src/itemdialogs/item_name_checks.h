#pragma once
// The checks of a name and description that every item dialog's OK makes, and the questions it asks
// before a change reaches other scenarios: lookups over bound values and the texts as the dialogs
// show them. The dialogs decide when each runs and what follows a refusal.

#include <functional>
#include <optional>
#include <string>

#include "database/open_model.h"
#include "itemdialogs/item_lookups.h"
#include "platform/dao/database.h"

namespace processes {

// Why the name cannot be the item's in the region: an item of another component bears it there
// ("<name> is already being used in region <region> as a <description> Name."), or the edited
// scenario declares it there ("... and scenario <scenario> as a <componentDescription> Name.").
// Nothing when it is free.
std::optional<std::string> NameUseInRegion(const database::OpenModel& model, const std::string& name,
                                           const std::string& region, const std::string& component,
                                           const std::string& componentDescription, const std::string& editScenario);

// An item of that name in the region: its component and the scenarios that declare it there, by
// name and joined by ", ". Nothing when the region has no such item.
struct NameHolder {
  std::string component;
  std::string scenarios;
};
std::optional<NameHolder> NameHolderInRegion(dao::Database& db, const std::string& name, const std::string& region);

// Another item of the component in the region with that description (compared as stored); nothing
// when there is none or it is `ownItem` (letter case ignored).
std::optional<std::string> DescriptionHolderInRegion(dao::Database& db, const std::string& component,
                                                     const std::string& description, const std::string& region,
                                                     const std::string& ownItem);
// The question when such an item is found.
std::string DescriptionInUseQuestion(const std::string& componentDescription, const std::string& holder,
                                     const std::string& region);

// Edit of an item that other scenarios hold too, once its name, description or units changed: in
// BASE the dialog's `baseQuestion` asks; elsewhere a BASE that holds the item refuses the change
// with a warning and `restore` puts the initial values back, and other non-BASE scenarios ask.
// Cancel asks "Restore initial Name, Description and Units?" (Yes restores). True when the edit
// goes on.
bool ConfirmEditReachingOtherScenarios(ui::Prompt& prompt, const OtherScenarios& others,
                                       const std::string& baseQuestion, const std::string& componentDescription,
                                       const std::string& item, const std::string& editScenario,
                                       const std::function<void()>& restore);
// Copy from BASE under the same name, and the description a same-named copy must keep.
std::string RedundantCopyQuestion(const std::string& componentDescription);
std::string KeepOriginDescriptionQuestion();
// A change of set memberships of an item that other scenarios hold.
std::string MembershipChangeQuestion(const std::string& componentDescription, const std::string& item,
                                     const std::string& region, const OtherScenarios& others,
                                     const std::string& editScenario);

// Why a process name may have at most `itemNameWidth` - 2 characters: its "-G" group name must
// fit. The process and trade-process dialogs show it when a name is longer.
std::string ProcessNameTooLongText(int itemNameWidth);

}  // namespace processes

#pragma once
// The item commands of the main window's menus, item panel and item list popup, registered by the
// names of their entries and buttons: New, Copy, Delete, Edit, Browse and Move of the current tab's
// item, the popup's copies across scenarios and regions, the units and unit defaults, and the
// export and import of the units settings.

#include <functional>

#include "services/command_table.h"

namespace items {

// `dataMode` gives the data page's mode when a command runs (0 none, 1 Edit Data, 2 Browse Data,
// 3 Results).
void RegisterCommands(services::CommandTable& table, const services::CommandContext& window,
                      const std::function<int()>& dataMode);

// Edit, "Units...": the units editor on the open model's database, while BASE is the editable
// scenario.
void mnuEditUnits_Click(const services::CommandContext& window);

}  // namespace items

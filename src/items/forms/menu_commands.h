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

// File, the printouts by entry: the item subsets (0) and the items' data (1) of the current tab, the
// same for library items (2, 3; pending, as the user is told) and the operator parameter details
// (4). It lives with the items, whose printouts are most of it: the items use the library's
// operator parameters, never the other way round.
void mnuFilePrintItemSubsets_Click(const services::CommandContext& window, int index);

// Edit, "Units...": the units editor on the open model's database, while BASE is the editable
// scenario.
void mnuEditUnits_Click(const services::CommandContext& window);

}  // namespace items

#pragma once
// The scenario commands of the main window's Edit menu and home page, registered by the names of
// their entries and buttons: New, Copy, Delete and Edit scenario, the moves between the scenario
// list and the selected scenarios, the emptying of the _DELETED scenario and the synchronisation of
// the selected scenarios with the selected cases.

#include "services/command_table.h"

namespace scenarios {

void RegisterCommands(services::CommandTable& table, const services::CommandContext& window);

// "Empty Deleted Scenario": after the user's OK, deletes from _DELETED of the open model what no
// on-line result needs, and tells how many items it had to keep.
void mnuEmptyDeletedScenario_Click(const services::CommandContext& window);

}  // namespace scenarios

#pragma once
// The diagram commands of the main window's View menu and item panel, registered by the names of
// their entry and button: "RES &Graphics" and "RES".

#include <functional>

#include "diagram/forms/diagram_window.h"
#include "services/command_table.h"

namespace diagram {

// `dataMode` gives the data page's mode when a command runs (3 is Results).
void RegisterCommands(services::CommandTable& table, const services::CommandContext& window,
                      DiagramWindow& diagram, const std::function<int()>& dataMode);

}  // namespace diagram

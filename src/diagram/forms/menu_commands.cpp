/*
 * Puts one handler behind both command names; it asks for the data mode at each run, not once at
 * registration.
 */
#include "diagram/forms/menu_commands.h"

namespace diagram {

void RegisterCommands(services::CommandTable& table, const services::CommandContext& window,
                      DiagramWindow& diagram, const std::function<int()>& dataMode) {
  table.Add({"mnuViewRESGraphics", "cmdRES"},
            [window, &diagram, dataMode] { diagram.ShowRESForCurrentItem(window, dataMode() != 3); });
}

}  // namespace diagram

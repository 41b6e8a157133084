#pragma once
// Fills the main window's command table: every subsystem's commands and the window's own, each
// under the names of the entries and buttons that run it, and the rules that enable them
// (shell/command_rules.h).

#include <functional>
#include <optional>
#include <string>

#include "services/command_table.h"
#include "widgets/menu_entries.h"

class QWidget;
namespace diagram {
class DiagramWindow;
}
namespace selector {
class DataPagePort;
}
namespace session {
class MainWindowSession;
}

namespace shell {

// The parts of the main window that the commands reach beyond the services, the open model, the
// settings and the selection.
struct CommandWindowParts {
  // The main window: the owner of the dialogs it shows, painted or closed by some commands.
  QWidget* window;
  // Its session, which opens, closes and compacts the model database.
  session::MainWindowSession* session;
  // The diagram window beside it.
  diagram::DiagramWindow* diagram;
  // An entry of its menus, popups or toolbar by its name.
  widgets::MenuEntryOf menuEntry;
  // The data page's mode when a command runs (0 none, 1 Edit Data, 2 Browse Data, 3 Results).
  std::function<int()> dataMode;
  // The data page as the window's commands ask it.
  std::function<selector::DataPagePort&()> page;
  // The scenario of the current row of the focused scenario list; none without one.
  std::function<std::optional<std::string>()> focusedScenario;
  // Shows the data grids' text tips as the options say.
  std::function<void()> applySpreadTextTipSettings;
};

void RegisterProgramCommands(services::CommandTable& table, const services::CommandContext& context,
                             const CommandWindowParts& parts);

}  // namespace shell

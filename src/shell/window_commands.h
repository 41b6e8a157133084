#pragma once
// The main window's own commands, registered by the names of their entries: File's New, Open and
// Close, the period and name length changes, the recent databases and Exit, the toolbar's Open,
// Tools' passwords, compaction, File Locations and Options, and the Help menu.

#include <functional>

#include "services/command_table.h"
#include "widgets/menu_entries.h"

class QWidget;
namespace session {
class MainWindowSession;
}

namespace shell {

// What the window's own commands ask of the main window beyond the services.
struct WindowCommandHooks {
  // The main window: the owner of the dialogs; Exit closes it.
  QWidget* window;
  // Its session, which compacts the open model's database and opens it again.
  session::MainWindowSession* session;
  // Shows the data grids' text tips as the options say.
  std::function<void()> applySpreadTextTipSettings;
  // The recent databases' entries, whose captions name the database to open.
  widgets::MenuEntryOf menuEntry;
};

void RegisterWindowCommands(services::CommandTable& table, const services::CommandContext& context,
                            const WindowCommandHooks& hooks);

// Tools, entries 0, 1 and 4: the base model edit password, the logon password, and the compaction
// and repair of the open model's database.
void mnuToolsItem_Click(const services::CommandContext& context, const WindowCommandHooks& hooks, int index);
// Help, entry `index`: the out-of-date online help (0), a manual (1 to 7), About (9), the status of
// the open database (11).
void mnuHelpItem_Click(const services::CommandContext& context, const WindowCommandHooks& hooks, int index);

}  // namespace shell

#include "session/file_menu.h"

#include <optional>

#include "core/text_helpers.h"
#include "platform/prompt/prompt.h"
#include "session/compaction_commands.h"
#include "session/database_file_dialog.h"
#include "session/main_window_session.h"

namespace session {

namespace {

// Set while the open dialog shows, so that a second Open command does nothing.
bool openDialogShowing = false;

void NewDatabase(MainWindowPort& home) {
  const std::optional<std::string> created = home.ShowNewDatabaseDialog();
  if (!created) return;
  home.ProcessEvents();
  SwitchMainDatabase(home, *created);
}

// The dialog changes the open database itself; the reopen reads its periods, widths and lists afresh.
void ChangeAndReopen(MainWindowPort& home, DatabaseChange change) {
  if (!home.ShowDatabaseChangeDialog(change)) return;
  ReopenDatabase(home);
}

}  // namespace

void ShowOpenDatabaseDialog(MainWindowPort& home) {
  if (openDialogShowing) return;
  openDialogShowing = true;
  std::optional<std::string> chosen;
  try {
    chosen = ui::CurrentPrompt().OpenFile(
        DatabaseFileDialog("Open Database", home.ProgramSettings().Family.DefaultDatabasesFolder));
  } catch (...) {
  }
  home.ProcessEvents();
  openDialogShowing = false;
  if (chosen) SwitchMainDatabase(home, *chosen);
}

void mnuFileItem_Click(MainWindowPort& home, int index) {
  switch (index) {
    case 0: NewDatabase(home); break;
    case 1: ShowOpenDatabaseDialog(home); break;
    case 2: PromptToCompactThenCloseDB(home); break;
    case 3: ChangeAndReopen(home, DatabaseChange::AddPeriods); break;
    case 4: ChangeAndReopen(home, DatabaseChange::DeletePeriods); break;
    case 5: ChangeAndReopen(home, DatabaseChange::IncreaseNameLength); break;
    default: break;
  }
}

void OpenRecentFile(MainWindowPort& home, const std::string& caption) {
  const std::string entry = modUtilities::TrimBlanks(caption);
  if (entry.size() <= 3) return;
  SwitchMainDatabase(home, entry.substr(3));
}

}  // namespace session

#include "database/file_menu.h"

#include <optional>

#include "core/program_state.h"
#include "core/text_helpers.h"
#include "database/close_database.h"
#include "database/compaction.h"
#include "database/database_file_dialog.h"
#include "database/open_database.h"
#include "platform/prompt/prompt.h"

namespace database {

namespace {

// Set while the open dialog shows, so that a second Open command does nothing.
bool openDialogShowing = false;

// The open database makes way for another: it is closed with the offer to compact it.
void OpenInPlaceOfCurrent(MainWindowPort& home, const std::string& path) {
  PromptToCompactThenCloseDB(home);
  core::State().ModelDatabasePath = path;
  OpenDatabase(home, path);
}

void NewDatabase(MainWindowPort& home) {
  const std::optional<std::string> created = home.ShowNewDatabaseDialog();
  if (!created) return;
  home.ProcessEvents();
  OpenInPlaceOfCurrent(home, *created);
}

// The dialog changes the open database itself; the reopen reads its periods, widths and lists afresh.
void ChangeAndReopen(MainWindowPort& home, DatabaseChange change) {
  if (!home.ShowDatabaseChangeDialog(change)) return;
  CloseDatabase(home);
  OpenDatabase(home, core::State().ModelDatabasePath);
}

}  // namespace

void ShowOpenDatabaseDialog(MainWindowPort& home) {
  if (openDialogShowing) return;
  openDialogShowing = true;
  std::optional<std::string> chosen;
  try {
    chosen = ui::CurrentPrompt().OpenFile(DatabaseFileDialog("Open Database"));
  } catch (...) {
  }
  home.ProcessEvents();
  openDialogShowing = false;
  if (chosen) OpenInPlaceOfCurrent(home, *chosen);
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
  OpenInPlaceOfCurrent(home, entry.substr(3));
}

}  // namespace database

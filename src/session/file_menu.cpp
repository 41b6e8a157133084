/*
 * Turns File menu choices into a switch, a close or a reopen of the model database. Each command
 * first obtains a path or a confirmation from a dialog or caption, and a cancelled dialog leaves
 * the open database alone.
 */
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

void NewDatabase(MainWindowSession& session) {
  const std::optional<std::string> created = session.Home().ShowNewDatabaseDialog();
  if (!created) return;
  session.Home().ProcessEvents();
  SwitchMainDatabase(session, *created);
}

// The dialog changes the open database itself; the reopen reads its periods, widths and lists afresh.
void ChangeAndReopen(MainWindowSession& session, DatabaseChange change) {
  // False means that the dialog changed nothing, so the reopen is spared.
  if (!session.Home().ShowDatabaseChangeDialog(change)) return;
  ReopenDatabase(session);
}

}  // namespace

void ShowOpenDatabaseDialog(MainWindowSession& session) {
  if (openDialogShowing) return;
  MainWindowPort& home = session.Home();
  openDialogShowing = true;
  std::optional<std::string> chosen;
  try {
    // A dialog that throws leaves the choice empty and so counts as cancelled; the flag is still
    // cleared below.
    chosen = session.Prompt().OpenFile(
        DatabaseFileDialog("Open Database", home.ProgramSettings().Family.DefaultDatabasesFolder));
  } catch (...) {
  }
  // Pending events run while the flag is still set, so an Open command waiting among them is
  // dropped.
  home.ProcessEvents();
  openDialogShowing = false;
  if (chosen) SwitchMainDatabase(session, *chosen);
}

void mnuFileItem_Click(MainWindowSession& session, int index) {
  switch (index) {
    case 0: NewDatabase(session); break;
    case 1: ShowOpenDatabaseDialog(session); break;
    case 2: PromptToCompactThenCloseDB(session); break;
    case 3: ChangeAndReopen(session, DatabaseChange::AddPeriods); break;
    case 4: ChangeAndReopen(session, DatabaseChange::DeletePeriods); break;
    case 5: ChangeAndReopen(session, DatabaseChange::IncreaseNameLength); break;
    default: break;
  }
}

void OpenRecentFile(MainWindowSession& session, const std::string& caption) {
  const std::string entry = modUtilities::TrimBlanks(caption);
  // The prefix takes three characters: "&1 C:\a.mdb" gives "C:\a.mdb". Anything no longer than
  // that holds no path and is ignored.
  if (entry.size() <= 3) return;
  SwitchMainDatabase(session, entry.substr(3));
}

}  // namespace session

#pragma once
// The File menu commands that open, create, close and reopen model databases.

#include <string>

#include "session/main_window_session.h"

namespace session {

// File, Open: the open dialog in the databases folder; the chosen database replaces the open one,
// which is closed with the offer to compact it. Cancelling keeps the open database. Does nothing
// while the dialog is already showing.
void ShowOpenDatabaseDialog(MainWindowSession& session);

// The File menu entries 0 to 5: New Database, Open Database, Close Database, and the commands that
// add or delete periods or lengthen scenario and case names and then reopen the database. Other
// indexes do nothing.
void mnuFileItem_Click(MainWindowSession& session, int index);

// A recent-files entry, by its caption ("&" + number + " " + path): the open database is closed
// with the offer to compact it and the entry's database opened.
void OpenRecentFile(MainWindowSession& session, const std::string& caption);

}  // namespace session

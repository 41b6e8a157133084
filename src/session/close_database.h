#pragma once
// Closing the open model database and the no-database state of the program.

#include "session/main_window_session.h"

namespace session {

// Writes the open database's library and compaction settings back, saves the selected scenarios and
// cases, and then releases the database (below). Every step but the last passes over its failure;
// with no database open nothing is written or shown, and the window is still emptied.
void CloseDatabase(MainWindowSession& session);

// Closes the open model's long-lived recordsets, its database and the technology library; the model
// object stays until the model is released or another is opened.
void CloseModelHandles(MainWindowSession& session);

// The no-database state: the model's handles closed (above), the window emptied, the open model
// ended, no edited scenario, the menus set. Writes nothing to the database,
// so that an open abandoned half-way leaves the settings it had not read yet as they were.
void ReleaseDatabase(MainWindowSession& session);

}  // namespace session

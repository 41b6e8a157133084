#pragma once
// Opening a model database: the only road by which a database becomes the program's open model
// database.

#include <string>

#include "database/open_model.h"
#include "platform/prompt/prompt.h"
#include "session/main_window_session.h"

namespace session {

// Closes whatever database is open, opens the file exclusively, refuses a database of the other
// family or of a version this program cannot work on, repairs and widens what older databases
// lack, loads the program-wide state, asks for the logon password, and fills the main window.
// The session owns the model the open makes, with the path as its ModelDatabasePath. Every failure, refusal or cancel after the file was opened
// says why (unless the user cancelled), closes the file again and leaves the program with no
// database open; schema changes already made stay in the file.
void OpenDatabase(MainWindowSession& session, const std::string& sName);

// The open's steps after the file was opened, run on a model whose database is open at `path`:
// OpenDatabase runs them on the session's new open model. False when the database was refused (and
// why was said) or the user cancelled; a failure reaches the caller, who closes the model.
bool SetUpOpenedDatabase(ui::Prompt& prompt, MainWindowPort& home, database::OpenModel& model,
                         const std::string& path);

}  // namespace session

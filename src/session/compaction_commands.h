#pragma once
// Repairing and compacting the model database from the main window: the offer when a large
// database is closed, and the compaction of the open database (closed first, reopened after) or of
// a closed file.

#include <string>

#include "platform/dao/database.h"
#include "session/main_window_session.h"

namespace session {

// Closes the open database (nothing happens when none is open) and, when automatic compaction is
// on and its file is larger than AutoDBCompactSize megabytes, offers to compact it at once.
void PromptToCompactThenCloseDB(MainWindowSession& session);

// Compacts the open database (closed first: its date of compaction stamped, its work tables
// emptied) or, with none open, the closed file named or chosen in the file dialog (its work
// tables emptied), through database::CompactDatabaseFile. Reopens a database that was open when
// asked to and the compaction succeeded. True when it succeeded; failures are reported, and a
// failed compaction leaves the database file as it was. `options` go to the compaction.
bool CompactAndRepairZorvelDatabase(MainWindowSession& session, bool blnReopenAfterCompact, bool bNoMsgbox,
                                    const std::string& strFilenameOfClosedDatabaseToBeCompacted,
                                    const dao::CompactOptions& options = {});

}  // namespace session

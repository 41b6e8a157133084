#pragma once
// Repairing and compacting model database files, and the offer to do so when a large database is
// closed. The database file is replaced only by a complete, checked compacted copy.

#include <string>

#include "database/main_window_port.h"

namespace database {

// The file's size in whole megabytes (a half rounds to the even neighbour); -1 when it cannot be read.
long long FileSizeInMegabytes(const std::string& path);

// Closes the open database (nothing happens when none is open) and, when automatic compaction is
// on and its file is larger than AutoDBCompactSize megabytes, offers to compact it at once.
void PromptToCompactThenCloseDB(MainWindowPort& home);

// Compacts the open database (closed first: its date of compaction stamped, its work tables
// emptied) or, with none open, the closed file named or chosen in the file dialog (its work
// tables emptied). The compacted copy is written beside the database as the name with ".tmp", the
// ".bak" file of that name is deleted, and the copy replaces the database in one rename. Reopens a
// database that was open when asked to and the compaction succeeded. True when it succeeded;
// failures are reported, and a failed compaction leaves the database file as it was.
bool CompactAndRepairZorvelDatabase(MainWindowPort& home, bool blnReopenAfterCompact, bool bNoMsgbox,
                                    const std::string& strFilenameOfClosedDatabaseToBeCompacted);

}  // namespace database

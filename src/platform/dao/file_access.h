#pragma once
// Whether an open database can be written.

#include "platform/dao/database.h"

namespace dao {

// True when the file could only be opened for reading (its permissions, a read-only file system),
// whatever the mode asked for: every write then fails.
bool OpenedReadOnly(const Database& db);

// True when the folder of the file cannot be written to: a change is written beside the file first
// (its journal), so every write then fails although the file itself may be written.
bool FolderReadOnly(const Database& db);

}  // namespace dao

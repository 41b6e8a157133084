#pragma once
// Whether an open database can be written.

#include "platform/dao/database.h"

namespace dao {

// True when the file could only be opened for reading (its permissions, a read-only file system),
// whatever the mode asked for: every write then fails.
bool OpenedReadOnly(const Database& db);

}  // namespace dao

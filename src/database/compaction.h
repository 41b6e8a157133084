#pragma once
// Repairing and compacting a closed model database file. The file is replaced only by a complete,
// checked compacted copy.

#include <string>

#include "platform/dao/database.h"

namespace database {

// The file's size in whole megabytes (a half rounds to the even neighbour); -1 when it cannot be read.
long long FileSizeInMegabytes(const std::string& path);

// Compacts the closed file: the compacted copy is written beside it as the name with ".tmp", the
// ".bak" file of that name is deleted, and the copy replaces the file in one rename. Raises when
// any step fails; the file is then as it was. `options` go to the compaction of the copy.
void CompactDatabaseFile(const std::string& path, const dao::CompactOptions& options = {});

}  // namespace database

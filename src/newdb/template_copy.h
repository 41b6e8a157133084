#pragma once
// Making a database file whole from a copy of another: the copy is made under a temporary name in
// the target's folder and takes the target's name only when it is complete, so that a failure
// never leaves half a database under the user's name.

#include <functional>
#include <string>

#include "platform/dao/database.h"

namespace newdb {

// Copies `source` to a temporary file beside `target`, opens the copy exclusively on a connection
// of its own and hands it to `adapt` inside one transaction; commits, closes the copy and renames
// it over `target`. On any failure the copy is removed, `target` and `source` are as they were and
// the error reaches the caller: 3024 for a missing source, 3343 for a file that is not a database
// of ours, 3045 for a target that a connection holds (the open model database among them).
void MakeDatabaseFromCopy(const std::string& source, const std::string& target,
                          const std::function<void(dao::Database&)>& adapt);

}  // namespace newdb

#pragma once
// Copies of whole files, written through folders::FileWriter: never half a file under the target's
// name, never over a file the caller keeps.

#include <string>
#include <vector>

#include "platform/folders/files_in_use.h"

namespace folders {

// Copies `source` over `target`; False, with "Cannot read <source>: <reason>" or the writer's
// cause in `error`, on failure (`target` then stays as it was).
bool CopyWholeFile(const std::string& source, const std::string& target, std::string& error,
                   const std::vector<FileInUse>& kept = {});

// CopyWholeFile, raising std::runtime_error with the cause on failure.
void CopyFileComplete(const std::string& source, const std::string& target);

// Copies `source` over `target` as a new file of the user's: readable and writable as a file the
// user makes (0666 less the umask) whatever the source's mode, so that the copy of a read-only file
// can be worked on. False, with the cause in `error`, on failure.
bool CopyAsNewFile(const std::string& source, const std::string& target, std::string& error,
                   const std::vector<FileInUse>& kept = {});

}  // namespace folders

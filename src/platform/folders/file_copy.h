#pragma once
// Copies of whole files that never leave half a file under the target's name.

#include <string>
#include <system_error>

namespace folders {

// Copies `source` to a temporary name beside `target` and renames it over `target` once complete.
// A failure removes the temporary copy, leaves `target` as it was and raises
// std::filesystem::filesystem_error.
void CopyFileComplete(const std::string& source, const std::string& target);

// Copies `source` over `target` as a new file of the user's: readable and writable as a file the
// user makes (0666 less the umask) whatever the source's mode, so that the copy of a read-only file
// can be worked on. False, with the reason in `error`, on failure.
bool CopyAsNewFile(const std::string& source, const std::string& target, std::error_code& error);

}  // namespace folders

#pragma once
// Copies of whole files that never leave half a file under the target's name.

#include <string>

namespace folders {

// Copies `source` to a temporary name beside `target` and renames it over `target` once complete.
// A failure removes the temporary copy, leaves `target` as it was and raises
// std::filesystem::filesystem_error.
void CopyFileComplete(const std::string& source, const std::string& target);

}  // namespace folders

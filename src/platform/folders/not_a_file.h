#pragma once
// The readers' refusal of a folder given as a file: never read as an empty file.

#include <string>

namespace folders {

inline std::string FolderNotFileText(const std::string& path) { return path + " is a folder, not a file"; }

}  // namespace folders

#pragma once
// The files a command reads or works on, which nothing it writes may replace. A target is compared
// with each as a file (IsSameFile), so that no spelling of its path, symbolic link or hard link
// passes for another file.

#include <optional>
#include <string>
#include <vector>

namespace folders {

struct FileInUse {
  std::string path;
  std::string role;  // what the file is to the command: "the model database", "the workbook", ...
};

// The first of `files` that `target` names, or nothing: the same file, the same link, or (for files
// not made yet) the same path once made absolute and its "." and ".." resolved.
std::optional<FileInUse> FileInUseAt(const std::string& target, const std::vector<FileInUse>& files);

}  // namespace folders

#include "platform/folders/files_in_use.h"

#include <sys/stat.h>

#include <filesystem>

#include "platform/folders/paths.h"

namespace folders {

namespace {

namespace fs = std::filesystem;

// The path made absolute, its "." and ".." and the links of its folders resolved, so that two
// spellings of a file not yet made still compare equal.
std::string NormalPath(const std::string& path) {
  std::error_code error;
  const fs::path normal = fs::weakly_canonical(fs::absolute(FromStoredPath(path), error), error);
  return error ? std::string() : normal.string();
}

// True when both names are one entry of the file system: a link at one name is the other's link.
bool SameEntry(const std::string& first, const std::string& second) {
  struct stat a {}, b {};
  return ::lstat(FromStoredPath(first).c_str(), &a) == 0 && ::lstat(FromStoredPath(second).c_str(), &b) == 0 &&
         a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

std::optional<FileInUse> FileInUseAt(const std::string& target, const std::vector<FileInUse>& files) {
  const std::string normal = NormalPath(target);
  for (const FileInUse& file : files) {
    if (file.path.empty()) continue;
    if (IsSameFile(target, file.path) || SameEntry(target, file.path) || (!normal.empty() && normal == NormalPath(file.path)))
      return file;
  }
  return std::nullopt;
}

}  // namespace folders

#include "platform/folders/files_in_use.h"

#include "platform/folders/paths.h"

namespace folders {

std::optional<FileInUse> FileInUseAt(const std::string& target, const std::vector<FileInUse>& files) {
  for (const FileInUse& file : files)
    if (IsSameFile(target, file.path)) return file;
  return std::nullopt;
}

}  // namespace folders

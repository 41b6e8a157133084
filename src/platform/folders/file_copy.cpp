#include "platform/folders/file_copy.h"

#include <sys/stat.h>

#include <filesystem>

namespace folders {

namespace {

std::filesystem::perms NewFilePermissions() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return static_cast<std::filesystem::perms>(0666 & ~mask);
}

}  // namespace

void CopyFileComplete(const std::string& source, const std::string& target) {
  const std::string partial = target + ".partial";
  try {
    std::filesystem::copy_file(source, partial, std::filesystem::copy_options::overwrite_existing);
    std::filesystem::rename(partial, target);
  } catch (...) {
    std::error_code ignored;
    std::filesystem::remove(partial, ignored);
    throw;
  }
}

bool CopyAsNewFile(const std::string& source, const std::string& target, std::error_code& error) {
  std::filesystem::copy_file(source, target, std::filesystem::copy_options::overwrite_existing, error);
  if (!error) std::filesystem::permissions(target, NewFilePermissions(), error);
  return !error;
}

}  // namespace folders

#include "platform/folders/file_copy.h"

#include <filesystem>

namespace folders {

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

}  // namespace folders

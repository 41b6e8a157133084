#include "platform/folders/root_folder_check.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/folders/program_folders.h"

namespace folders {

std::string PrepareProgramRoot() {
  namespace fs = std::filesystem;
  const fs::path root = ProgramRoot();
  std::error_code error;
  fs::create_directories(root, error);
  if (!error && !fs::is_directory(root, error) && !error) error = std::make_error_code(std::errc::not_a_directory);
  if (!error) {
    // A file made and removed proves the folder writable, whatever its permissions say.
    const fs::path probe = root / (".write-test-" + std::to_string(::getpid()));
    if (std::FILE* file = std::fopen(probe.c_str(), "w")) {
      std::fclose(file);
      fs::remove(probe, error);
      return {};
    }
    error = std::error_code(errno, std::generic_category());
  }
  return "The program folder " + root.string() + " cannot be used: " + error.message() +
         ". Set ZORVEL_HOME to a folder you may write to.";
}

}  // namespace folders

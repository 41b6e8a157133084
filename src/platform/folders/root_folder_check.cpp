/*
 * Makes the program root ready by creating it and then really opening a file in it. Each step runs
 * only while no error is set, and the first failure becomes the message.
 */
#include "platform/folders/root_folder_check.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "platform/folders/file_writer.h"
#include "platform/folders/program_folders.h"

namespace folders {

std::string PrepareProgramRoot() {
  namespace fs = std::filesystem;
  const fs::path root = ProgramRoot();
  std::error_code error;
  fs::create_directories(root, error);
  // The second test of `error` keeps a failure of is_directory itself from being replaced by "not
  // a directory".
  if (!error && !fs::is_directory(root, error) && !error) error = std::make_error_code(std::errc::not_a_directory);
  if (!error) {
    // A file begun and dropped proves the folder writable; nothing stays under the probe's name.
    FileWriter probe;
    std::string refused;
    // The process id in the name keeps programs that start at the same time from sharing a probe.
    if (probe.Open((root / (".write-test-" + std::to_string(::getpid()))).string(), refused)) return {};
    error = std::error_code(probe.ErrorNumber(), std::generic_category());
  }
  return "The program folder " + root.string() + " cannot be used: " + error.message() +
         ". Set ZORVEL_HOME to a folder you may write to.";
}

}  // namespace folders

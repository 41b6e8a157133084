// xchg DATABASE COMMAND [OPERANDS] [options]: the headless exchange driver (see driver.h).

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "platform/folders/program_folders.h"
#include "xchg/driver.h"

int main(int argc, char** argv) {
  // The files installed beside the program (the GAMS source folder's) are in the build's bin/.
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!std::getenv("ZORVEL_BUILD_DIR") && !error)
    folders::SetInstallFolder((self.parent_path() / ".." / ".." / "bin").lexically_normal().string());
  return xchg::Main({argv + 1, argv + argc}, std::cout);
}

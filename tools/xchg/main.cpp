// xchg DATABASE COMMAND [OPERANDS] [options]: the headless exchange driver (see driver.h).

#include <iostream>

#include "platform/folders/program_folders.h"
#include "xchg/driver.h"

int main(int argc, char** argv) {
  // The files installed beside the program (the GAMS source folder's) are in the build's bin/.
  folders::UseInstallFolderOfBuiltTool();
  return xchg::Main({argv + 1, argv + argc}, std::cout);
}

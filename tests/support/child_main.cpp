/*
 * Turns exceptions of a child program into a message and exit code 1, and runs such programs on
 * bad files to see that they do so.
 */
#include "support/child_main.h"

#include <exception>
#include <filesystem>
#include <iostream>

#include "support/command_output.h"
#include "support/files.h"
#include "support/temp_dir.h"

namespace testsupport {

int RunChild(const char* program, const std::function<int()>& work) {
  try {
    return work();
  } catch (const std::exception& error) {
    std::cerr << program << ": " << error.what() << '\n';
    return 1;
  }
}

std::string BadDatabaseRefusals(const std::string& program, const std::string& arguments) {
  TempDir folder;
  // A folder with a database's name; missing.mdb is deliberately not created.
  std::filesystem::create_directory(folder.Path() / "folder.mdb");
  WriteFile(folder.Path() / "empty.mdb", "");
  WriteFile(folder.Path() / "text.mdb", "This is no database.\n");
  std::string faults;
  for (const char* name : {"missing.mdb", "folder.mdb", "empty.mdb", "text.mdb"}) {
    const std::string database = (folder.Path() / name).string();
    // RunCommand collects standard output alone, so the error stream is joined to it.
    const CommandOutput run = RunCommand(program + " '" + database + "' " + arguments + " 2>&1");
    if (run.code != 1 || run.out.find(database) == std::string::npos)
      faults += std::string(name) + ": exit code " + std::to_string(run.code) + ", " + run.out + "\n";
  }
  return faults;
}

}  // namespace testsupport

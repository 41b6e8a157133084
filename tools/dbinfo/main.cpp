// dbinfo [--password <logon password>] [--in-place] <database.mdb>
//
// Opens the database as the program does, repairs and all, with the console standing in for the
// main window, and prints the values the open leaves. It works on a copy of the file unless told
// --in-place, and keeps the settings it reads and writes in a temporary store, so the user's own
// recent files are left alone. Exit code 0 when the database opened, 1 when it did not.

#include <exception>
#include <iostream>
#include <string>

#include "core/settings.h"
#include "dbinfo/globals_report.h"
#include "dbinfo/tool_database.h"
#include "platform/folders/program_folders.h"

namespace {

struct Arguments {
  std::string database;
  std::string password;
  bool inPlace = false;
};

bool Parse(int argc, char** argv, Arguments& arguments) {
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--password" && i + 1 < argc)
      arguments.password = argv[++i];
    else if (argument == "--in-place")
      arguments.inPlace = true;
    else if (arguments.database.empty() && !argument.starts_with("--"))
      arguments.database = argument;
    else
      return false;
  }
  return !arguments.database.empty();
}

}  // namespace

int main(int argc, char** argv) {
  // The templates a new program root is given are in the build's bin/.
  folders::UseInstallFolderOfBuiltTool();
  Arguments arguments;
  if (!Parse(argc, argv, arguments)) {
    std::cerr << "usage: dbinfo [--password <logon password>] [--in-place] <database.mdb>\n";
    return 2;
  }
  try {
    core::Settings settings;
    dbinfo::ToolDatabase database("dbinfo", arguments.database, arguments.inPlace, arguments.password, settings);
    if (!database.Opened()) return 1;  // the open has told why
    dbinfo::PrintGlobals(std::cout, database.Model(), settings);
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "dbinfo: " << error.what() << "\n";
    return 1;
  }
}

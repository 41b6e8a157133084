// dbinfo [--password <logon password>] [--in-place] <database.mdb>
//
// Opens the database as the program does, repairs and all, with the console standing in for the
// main window, and prints the values the open leaves. It works on a copy of the file unless told
// --in-place, and keeps the settings it reads and writes in a temporary store, so the user's own
// recent files are left alone. Exit code 0 when the database opened, 1 when it did not.

#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "core/model_family.h"
#include "core/program_state.h"
#include "dbinfo/console_port.h"
#include "dbinfo/console_prompt.h"
#include "dbinfo/globals_report.h"
#include "platform/folders/program_folders.h"
#include "platform/settings/user_settings.h"
#include "session/close_database.h"
#include "session/open_database.h"

namespace fs = std::filesystem;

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
  Arguments arguments;
  if (!Parse(argc, argv, arguments)) {
    std::cerr << "usage: dbinfo [--password <logon password>] [--in-place] <database.mdb>\n";
    return 2;
  }
  const fs::path work = fs::temp_directory_path() / ("dbinfo-" + std::to_string(::getpid()));
  fs::create_directories(work);
  std::string path = arguments.database;
  if (!arguments.inPlace) {
    path = (work / fs::path(arguments.database).filename()).string();
    std::error_code copyError;
    fs::copy_file(arguments.database, path, copyError);
    if (copyError) {
      std::cerr << "dbinfo: could not copy " << arguments.database << ": " << copyError.message() << "\n";
      fs::remove_all(work, copyError);
      return 1;
    }
  }

  modMARKAL_TIMES::SetModelFamily(false);
  settings::UseFolder(work.string());
  fs::create_directories(folders::ProgramRoot());  // the program makes it at its start
  core::State().MinDatabaseVersion = "6.3";
  dbinfo::ConsolePrompt prompt;
  ui::SetCurrentPrompt(&prompt);
  dbinfo::ConsolePort home(arguments.password);

  core::State().ModelDatabasePath = path;
  session::OpenDatabase(home, path);
  const bool opened = session::DatabaseIsOpen();
  dbinfo::PrintGlobals(std::cout);
  session::CloseDatabase(home);
  ui::SetCurrentPrompt(nullptr);
  std::error_code ignored;
  fs::remove_all(work, ignored);
  return opened ? 0 : 1;
}

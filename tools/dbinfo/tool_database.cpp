/*
 * The constructor runs the whole sequence: settle the program root, make the working copy,
 * redirect the user settings, then open. A step that fails prints its reason and returns early,
 * which leaves a valid object without a model; the caller finds out by asking Opened(). The
 * destructor closes the session only when the sequence got as far as the open.
 */
#include "dbinfo/tool_database.h"

#include <unistd.h>

#include <QtGlobal>

#include <iostream>
#include <system_error>

#include "database/model_family.h"
#include "platform/folders/file_copy.h"
#include "platform/folders/not_a_file.h"
#include "platform/folders/paths.h"
#include "platform/folders/program_folders.h"
#include "platform/folders/root_folder_check.h"
#include "platform/settings/user_settings.h"
#include "session/close_database.h"
#include "session/open_database.h"

namespace fs = std::filesystem;

namespace dbinfo {

ToolDatabase::ToolDatabase(const std::string& tool, const std::string& database, bool inPlace,
                           const std::string& password, core::Settings& settings)
    : work_{fs::temp_directory_path() / (tool + "-" + std::to_string(::getpid()))}, home_(password, settings) {
  services::RequireProvided(services_, {"Prompt"});
  // A tool writes under the program root it is given, never into the user's own: without
  // ZORVEL_HOME its root is a folder of its own, given the templates the program would have.
  if (qEnvironmentVariableIsEmpty("ZORVEL_HOME")) {
    // The root must be set before it is seeded and prepared below. A template that cannot be
    // copied is only reported, and the run goes on.
    folders::SetProgramRoot((work_.path / "home").string());
    for (const std::string& failed : folders::SeedProgramRoot({"Template*.mdb", "NewTblGroups.mdb"}).failed)
      std::cerr << tool << ": could not copy " << failed << " from the installation\n";
  }
  if (const std::string problem = folders::PrepareProgramRoot(); !problem.empty()) {
    std::cerr << tool << ": " << problem << "\n";
    return;
  }
  if (folders::FolderExists(database)) {
    std::cerr << tool << ": " << folders::FolderNotFileText(database) << "\n";
    return;
  }
  // Needed in place too, since the settings store goes into this folder.
  fs::create_directories(work_.path);
  std::string path = database;
  if (!inPlace) {
    path = (work_.path / fs::path(database).filename()).string();
    std::string copyError;
    if (!folders::CopyAsNewFile(database, path, copyError)) {
      std::cerr << tool << ": could not copy " << database << ": " << copyError << "\n";
      return;
    }
    prompt_.ShowPathAs(path, database);
  }
  // Set before the open, so the destructor also closes a session whose open was refused.
  copied_ = true;
  modMARKAL_TIMES::SetModelFamily(settings.Family, false);
  settings::UseFolder(work_.path.string());
  settings.MinDatabaseVersion = "6.3";
  session::OpenDatabase(session_, path);
}

ToolDatabase::~ToolDatabase() {
  if (copied_) session::CloseDatabase(session_);
}

// work_ is the first member declared and so the last destroyed: the folder goes after the session
// that used files in it. The error code keeps a failed removal from throwing out of a destructor.
ToolDatabase::OwnFolder::~OwnFolder() {
  std::error_code ignored;
  fs::remove_all(path, ignored);
}

}  // namespace dbinfo

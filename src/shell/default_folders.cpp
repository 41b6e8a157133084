#include "shell/default_folders.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "core/gams_source_files.h"
#include "platform/folders/paths.h"
#include "platform/folders/program_folders.h"
#include "platform/prompt/prompt.h"

namespace shell {

namespace {

// True when the folder was made; a failure is told to the user.
bool CreateFolder(const std::string& path) {
  std::error_code error;
  if (std::filesystem::create_directory(path, error) && !error) return true;
  if (!error) error = std::make_error_code(std::errc::file_exists);
  ui::CurrentPrompt().Say("Folder " + path + " could not be created: " + error.message() + ".\n" +
                              "Please choose another folder through Tools, Default File Locations.",
                          ui::Buttons::OK, ui::Icon::Exclamation);
  return false;
}

// Creates the folder when it is missing: true when it had to be and was made.
bool CreateWhenMissing(const std::string& name) {
  const std::string path = folders::ProgramPath(name);
  return !modUtilities::FolderExists(path) && CreateFolder(path);
}

}  // namespace

void CreateDefaultFolders(const core::FamilyConstants& family) {
  CreateWhenMissing(family.DefaultGamsSourceFolder);
  core::CopyGamsSourceFiles(folders::ProgramPath(family.DefaultGamsSourceFolder));
  if (CreateWhenMissing(family.DefaultGamsWorkFolder))
    CreateFolder(folders::JoinPath(folders::ProgramPath(family.DefaultGamsWorkFolder), core::kGamsSaveSubfolder));
  CreateWhenMissing(family.DefaultWorkFolder);
}

}  // namespace shell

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
bool CreateFolder(ui::Prompt& prompt, const std::string& path) {
  std::error_code error;
  if (std::filesystem::create_directory(path, error) && !error) return true;
  if (!error) error = std::make_error_code(std::errc::file_exists);
  prompt.Say("Folder " + path + " could not be created: " + error.message() + ".\n" +
                 "Please choose another folder through Tools, Default File Locations.",
             ui::Buttons::OK, ui::Icon::Exclamation);
  return false;
}

// Creates the folder when it is missing: true when it had to be and was made.
bool CreateWhenMissing(ui::Prompt& prompt, const std::string& name) {
  const std::string path = folders::ProgramPath(name);
  return !modUtilities::FolderExists(path) && CreateFolder(prompt, path);
}

}  // namespace

void CreateDefaultFolders(ui::Prompt& prompt, const core::FamilyConstants& family) {
  CreateWhenMissing(prompt, family.DefaultGamsSourceFolder);
  core::CopyGamsSourceFiles(folders::ProgramPath(family.DefaultGamsSourceFolder));
  if (CreateWhenMissing(prompt, family.DefaultGamsWorkFolder))
    CreateFolder(prompt,
                 folders::JoinPath(folders::ProgramPath(family.DefaultGamsWorkFolder), core::kGamsSaveSubfolder));
  CreateWhenMissing(prompt, family.DefaultWorkFolder);
}

}  // namespace shell

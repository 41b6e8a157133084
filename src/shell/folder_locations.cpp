#include "shell/folder_locations.h"

#include "core/gams_source_files.h"
#include "core/program_state.h"
#include "database/current_model.h"
#include "database/file_locations.h"
#include "database/universal_settings.h"
#include "platform/folders/paths.h"
#include "platform/folders/program_folders.h"
#include "platform/prompt/prompt.h"
#include "platform/settings/user_settings.h"

namespace shell {

namespace {

constexpr const char* kSageMark = "-SAGE";

struct FolderRow {
  const char* row;
  const char* settingsKey;  // under "File Locations"
  std::string core::FamilyConstants::*defaultName;
  std::string core::ProgramState::*currentName;
  const char* universalKey;  // full path in the open database
};

constexpr FolderRow kFolderRows[] = {
    {"GAMS Source", "Gams Source", &core::FamilyConstants::DefaultGamsSourceFolder,
     &core::ProgramState::GamsSourceFolder, "GamsSourcePath"},
    {"GAMS Work", "Gams Work", &core::FamilyConstants::DefaultGamsWorkFolder, &core::ProgramState::GamsWorkFolder,
     "GamsWorkPath"},
    {"Zorvel Work", "Zorvel Work", &core::FamilyConstants::DefaultWorkFolder, &core::ProgramState::WorkFolder,
     "ZorvelWorkPath"},
    {"Zorvel Databases", "Zorvel Databases", &core::FamilyConstants::DefaultDatabasesFolder,
     &core::ProgramState::DatabasesFolder, "ZorvelMDBPath"},
};

const FolderRow* FindRow(const std::string& row) {
  for (const FolderRow& folder : kFolderRows)
    if (row == folder.row) return &folder;
  return nullptr;
}

}  // namespace

std::string LocationOfRow(const std::string& row, bool defaultMode) {
  core::ProgramState& state = core::State();
  const FolderRow* folder = FindRow(row);
  if (!folder) return state.TextEditorPath;
  return folders::ProgramPath(defaultMode ? state.Family.*folder->defaultName : state.*folder->currentName);
}

void ApplyFolderChoice(const std::string& row, const std::string& path, bool defaultMode) {
  const FolderRow* folder = FindRow(row);
  if (!folder) return;
  core::ProgramState& state = core::State();
  const std::string name = modUtilities::GetLastFolderName(path);
  if (folder->currentName == &core::ProgramState::GamsSourceFolder) core::CopyGamsSourceFiles(path);
  if (defaultMode) {
    state.Family.*folder->defaultName = name;
    settings::SaveSetting("File Locations", folder->settingsKey, name);
    return;
  }
  state.*folder->currentName = name;
  if (folder->currentName == &core::ProgramState::GamsSourceFolder) {
    CheckSageModelsAvailable();
  } else if (folder->currentName == &core::ProgramState::GamsWorkFolder) {
    state.GamsSaveFolder = folders::JoinPath(name, core::kGamsSaveSubfolder);
    modUtilities::CreateGamsWorkAndSaveFolders(folders::ProgramRoot(), state, true);
  }
  basGlob::SetTblUniversalValue(database::Model(), folder->universalKey, dao::Value(path));
}

void CheckSageModelsAvailable() {
  core::ProgramState& state = core::State();
  state.SageModelAvailable =
      modUtilities::FileExists(folders::JoinPath(folders::ProgramPath(state.GamsSourceFolder), "*.MTS"));
  if (state.SageModelAvailable) return;
  const dao::Value stored = basGlob::GetTblUniversalValue(database::Model(), "DefaultModel");
  if (stored.IsNullOrEmpty()) return;
  const std::string oldName = stored.ToText();
  const size_t mark = oldName.find(kSageMark);
  if (mark == std::string::npos) return;
  const std::string newName = oldName.substr(0, mark) + oldName.substr(mark + std::string_view(kSageMark).size());
  basGlob::SetTblUniversalValue(database::Model(), "DefaultModel", dao::Value(newName));
  ui::CurrentPrompt().Say(
      "This GAMS Source Folder does not support working with the SAGE model variant.\n"
      "The default Model Variant associated with this database has been changed from " +
          oldName + " to " + newName + ".",
      ui::Buttons::OK, ui::Icon::Information);
}

}  // namespace shell

/*
 * Finds where each folder row's names are stored through one table of member pointers, so that
 * showing and changing a row use the same lookup. LocationOfRow turns a stored name into a full
 * path; ApplyFolderChoice cuts a chosen path down to its last name, stores that and does the row's
 * follow-up work. The terminal and text editor rows are not in the table, so ApplyFolderChoice
 * ignores them.
 */
#include "shell/folder_locations.h"

#include "core/gams_source_files.h"
#include "database/file_locations.h"
#include "database/universal_settings.h"
#include "platform/folders/paths.h"
#include "platform/launcher/run_terminal.h"
#include "platform/folders/program_folders.h"
#include "platform/prompt/prompt.h"
#include "platform/settings/user_settings.h"

namespace shell {

namespace {

constexpr const char* kSageMark = "-SAGE";

// The two member pointers name fields of different objects: defaultName is applied to
// settings.Family, currentName to the settings themselves. currentName also serves to recognise
// the GAMS rows.
struct FolderRow {
  const char* row;
  const char* settingsKey;  // under "File Locations"
  std::string core::FamilyConstants::*defaultName;
  std::string core::Settings::*currentName;
  const char* universalKey;  // full path in the open database
};

constexpr FolderRow kFolderRows[] = {
    {"GAMS Source", "Gams Source", &core::FamilyConstants::DefaultGamsSourceFolder,
     &core::Settings::GamsSourceFolder, "GamsSourcePath"},
    {"GAMS Work", "Gams Work", &core::FamilyConstants::DefaultGamsWorkFolder, &core::Settings::GamsWorkFolder,
     "GamsWorkPath"},
    {"Zorvel Work", "Zorvel Work", &core::FamilyConstants::DefaultWorkFolder, &core::Settings::WorkFolder,
     "ZorvelWorkPath"},
    {"Zorvel Databases", "Zorvel Databases", &core::FamilyConstants::DefaultDatabasesFolder,
     &core::Settings::DatabasesFolder, "ZorvelMDBPath"},
};

const FolderRow* FindRow(const std::string& row) {
  for (const FolderRow& folder : kFolderRows)
    if (row == folder.row) return &folder;
  return nullptr;
}

}  // namespace

std::string TerminalSetting() { return settings::GetSetting("File Locations", "TerminalCommand"); }

void SetTerminalSetting(const std::string& command) { settings::SaveSetting("File Locations", "TerminalCommand", command); }

std::string LocationOfRow(const core::Settings& settings, const std::string& row, bool defaultMode) {
  if (row == kTerminalRow) {
    const std::string terminal = launcher::ChooseRunTerminal(TerminalSetting(), launcher::SessionTerminalFacts());
    return terminal.empty() ? "(none: runs go in the background)" : terminal;
  }
  const FolderRow* folder = FindRow(row);
  // Of the dialog's six rows, only the text editor is neither the terminal nor in the table.
  if (!folder) return settings.TextEditorPath;
  return folders::ProgramPath(defaultMode ? settings.Family.*folder->defaultName : settings.*folder->currentName);
}

void ApplyFolderChoice(ui::Prompt& prompt, core::Settings& programSettings, database::OpenModel* model,
                       const std::string& row, const std::string& path, bool defaultMode) {
  const FolderRow* folder = FindRow(row);
  if (!folder) return;
  const std::string name = modUtilities::GetLastFolderName(path);
  // Copied in both modes and before the SAGE check below, which would otherwise miss scripts that
  // arrive with the copy.
  if (folder->currentName == &core::Settings::GamsSourceFolder) core::CopyGamsSourceFiles(path);
  // Default mode returns before the model is used, so it works with no database open.
  if (defaultMode) {
    programSettings.Family.*folder->defaultName = name;
    settings::SaveSetting("File Locations", folder->settingsKey, name);
    return;
  }
  programSettings.*folder->currentName = name;
  if (folder->currentName == &core::Settings::GamsSourceFolder) {
    // The check reads GamsSourceFolder from the settings, so the new name has to be assigned
    // before it.
    CheckSageModelsAvailable(prompt, programSettings, model);
  } else if (folder->currentName == &core::Settings::GamsWorkFolder) {
    // The save folder hangs under the work folder's name and must follow it before the folders are
    // created.
    programSettings.GamsSaveFolder = folders::JoinPath(name, core::kGamsSaveSubfolder);
    modUtilities::CreateGamsWorkAndSaveFolders(prompt, folders::ProgramRoot(), programSettings, true);
  }
  // The database keeps the full path, while the settings keep only the last folder name.
  basGlob::SetTblUniversalValue(prompt, database::Required(model), folder->universalKey, dao::Value(path));
}

// The model is needed only when the folder has no matching file; otherwise the flag is set and the
// stored default stays untouched.
void CheckSageModelsAvailable(ui::Prompt& prompt, core::Settings& programSettings, database::OpenModel* model) {
  programSettings.SageModelAvailable =
      modUtilities::FileExists(folders::JoinPath(folders::ProgramPath(programSettings.GamsSourceFolder), "*.MTS"));
  if (programSettings.SageModelAvailable) return;
  // Required has refused a null model here, so the dereference further down is valid.
  const dao::Value stored = basGlob::GetTblUniversalValue(database::Required(model), "DefaultModel");
  if (stored.IsNullOrEmpty()) return;
  const std::string oldName = stored.ToText();
  const size_t mark = oldName.find(kSageMark);
  if (mark == std::string::npos) return;
  // Cuts out the first mark only and joins what surrounds it: "TIMES-SAGE-X" has it at 5, so
  // characters 0 to 4 and those from 10 on give "TIMES-X".
  const std::string newName = oldName.substr(0, mark) + oldName.substr(mark + std::string_view(kSageMark).size());
  basGlob::SetTblUniversalValue(prompt, *model, "DefaultModel", dao::Value(newName));
  prompt.Say(
      "This GAMS Source Folder does not support working with the SAGE model variant.\n"
      "The default Model Variant associated with this database has been changed from " +
          oldName + " to " + newName + ".",
      ui::Buttons::OK, ui::Icon::Information);
}

}  // namespace shell

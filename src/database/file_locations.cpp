#include "database/file_locations.h"

#include <algorithm>
#include <array>
#include <exception>
#include <filesystem>

#include "core/error_text.h"
#include "core/gams_source_files.h"
#include "core/program_state.h"
#include "database/universal_settings.h"
#include "platform/folders/paths.h"
#include "platform/folders/program_folders.h"
#include "platform/prompt/prompt.h"

namespace basGlob {

namespace {

std::string ErrorDetail(const std::exception& error) {
  const core::ErrorInfo info = core::ErrorOf(error);
  return std::to_string(info.number) + " " + info.description;
}

// The TIMES family runs one GAMS code variant; the other family knows three.
void SettleGamsCodeVersion() {
  const std::string version = GetTblUniversalValue("GamsCodeVersion").TextOr("");
  if (core::IsTimesFamily()) {
    if (version != "STD-TIMES") SetTblUniversalValue("GamsCodeVersion", dao::Value("STD-TIMES"));
    return;
  }
  static constexpr std::array<std::string_view, 3> kKnown = {"M-MARKAL", "R-MARKAL", "REF-MARKAL"};
  if (std::find(kKnown.begin(), kKnown.end(), version) == kKnown.end())
    SetTblUniversalValue("GamsCodeVersion", dao::Value("R-MARKAL"));
}

// Without a SAGE model in the GAMS source folder the default model cannot be a SAGE variant.
void DropSageFromDefaultModel() {
  const dao::Value model = GetTblUniversalValue("DefaultModel");
  if (model.IsNullOrEmpty()) return;
  std::string text = model.ToText();
  const size_t sage = text.find("-SAGE");
  if (sage == std::string::npos) return;
  text.erase(sage, 5);
  SetTblUniversalValue("DefaultModel", dao::Value(text));
}

}  // namespace

void SetFileLocations() {
  core::ProgramState& state = core::State();
  try {
    SettleGamsCodeVersion();
    state.GamsSourceFolder = state.Family.DefaultGamsSourceFolder;
    state.GamsWorkFolder = state.Family.DefaultGamsWorkFolder;
    state.WorkFolder = state.Family.DefaultWorkFolder;
    state.DatabasesFolder = state.Family.DefaultDatabasesFolder;

    const std::string programFolder = folders::ProgramRoot();
    state.GamsSourceFolder = GetFolderNameFromTblUniversal("GamsSourcePath", state.GamsSourceFolder);
    core::CopyGamsSourceFiles(folders::JoinPath(programFolder, state.GamsSourceFolder));
    state.SageModelAvailable =
        modUtilities::FileExists(folders::JoinPath(folders::JoinPath(programFolder, state.GamsSourceFolder), "*.MTS"));
    if (!state.SageModelAvailable) DropSageFromDefaultModel();

    state.GamsWorkFolder = GetFolderNameFromTblUniversal("GamsWorkPath", state.GamsWorkFolder);
    state.GamsSaveFolder = folders::JoinPath(state.GamsWorkFolder, core::kGamsSaveSubfolder);
    modUtilities::CreateGamsWorkAndSaveFolders(programFolder, false);

    state.WorkFolder = GetFolderNameFromTblUniversal("ZorvelWorkPath", state.WorkFolder);
    state.DatabasesFolder = GetFolderNameFromTblUniversal("ZorvelMDBPath", state.DatabasesFolder);
  } catch (const std::exception& error) {
    core::ShowWarning("Error in basGlob SetFileLocations: " + ErrorDetail(error));
  }
}

std::string GetFolderNameFromTblUniversal(std::string_view key, const std::string& defaultName) {
  try {
    const dao::Value stored = GetTblUniversalValue(key);
    if (!stored.IsNull()) {
      const std::string path = stored.TextOr("");
      if (modUtilities::FolderExists(path)) return modUtilities::GetLastFolderName(path);
    }
    SetTblUniversalValue(key, dao::Value(folders::JoinPath(folders::ProgramRoot(), defaultName)));
    return defaultName;
  } catch (const std::exception& error) {
    core::ShowWarning("Error getting folder name from tblUniversal: " + ErrorDetail(error));
    return {};
  }
}

}  // namespace basGlob

namespace modUtilities {

void CreateGamsWorkAndSaveFolders(const std::string& programFolder, bool showMessages) {
  const auto& state = core::State();
  for (const auto& [folderName, kind] : {std::pair{state.GamsWorkFolder, "work"}, std::pair{state.GamsSaveFolder, "save"}}) {
    const std::string path = folders::FromStoredPath(CombinePath(programFolder, folderName));
    if (FolderExists(path)) continue;
    std::filesystem::create_directory(path);
    if (showMessages)
      ui::CurrentPrompt().Say("Folder " + path + " created for GAMS " + kind + " files.", ui::Buttons::OK,
                              ui::Icon::Information);
  }
}

}  // namespace modUtilities

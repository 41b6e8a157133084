/*
 * Settles the folders and the GAMS variant of a model database when it is opened, keeping the
 * program's settings and the database's own stored values in step. SetFileLocations leads: it
 * corrects the code version, fills in the family's default folder names, then replaces them one by
 * one with what the database stores. The order counts, since the source folder must be known
 * before its files are copied and searched, and the work folder before its save subfolder is named
 * and created.
 */
#include "database/file_locations.h"

#include <algorithm>
#include <array>
#include <exception>
#include <filesystem>

#include "core/error_text.h"
#include "core/gams_source_files.h"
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
void SettleGamsCodeVersion(ui::Prompt& prompt, database::OpenModel& model, bool timesFamily) {
  // A version without text reads as "", which is no known name, so it is replaced below like an
  // unknown one.
  const std::string version = GetTblUniversalValue(model, "GamsCodeVersion").TextOr("");
  if (timesFamily) {
    if (version != "STD-TIMES") SetTblUniversalValue(prompt, model, "GamsCodeVersion", dao::Value("STD-TIMES"));
    return;
  }
  // The comparison is exact, letter case included: "r-markal" is not found and is overwritten with
  // "R-MARKAL".
  static constexpr std::array<std::string_view, 3> kKnown = {"M-MARKAL", "R-MARKAL", "REF-MARKAL"};
  if (std::find(kKnown.begin(), kKnown.end(), version) == kKnown.end())
    SetTblUniversalValue(prompt, model, "GamsCodeVersion", dao::Value("R-MARKAL"));
}

// Without a SAGE model in the GAMS source folder the default model cannot be a SAGE variant.
void DropSageFromDefaultModel(ui::Prompt& prompt, database::OpenModel& model) {
  const dao::Value defaultModel = GetTblUniversalValue(model, "DefaultModel");
  // With no default model there is nothing to shorten, and nothing is written back.
  if (defaultModel.IsNullOrEmpty()) return;
  std::string text = defaultModel.ToText();
  const size_t sage = text.find("-SAGE");
  if (sage == std::string::npos) return;
  // Five is the length of "-SAGE", so "R-MARKAL-SAGE" becomes "R-MARKAL"; text after the suffix
  // would be kept.
  text.erase(sage, 5);
  SetTblUniversalValue(prompt, model, "DefaultModel", dao::Value(text));
}

}  // namespace

void SetFileLocations(ui::Prompt& prompt, database::OpenModel& model, core::Settings& settings, bool timesFamily) {
  try {
    SettleGamsCodeVersion(prompt, model, timesFamily);
    // All four defaults are set before the first lookup: each is the fallback handed to its own
    // lookup, and those not yet reached stay in force if an exception ends the procedure.
    settings.GamsSourceFolder = settings.Family.DefaultGamsSourceFolder;
    settings.GamsWorkFolder = settings.Family.DefaultGamsWorkFolder;
    settings.WorkFolder = settings.Family.DefaultWorkFolder;
    settings.DatabasesFolder = settings.Family.DefaultDatabasesFolder;

    const std::string programFolder = folders::ProgramRoot();
    settings.GamsSourceFolder =
        GetFolderNameFromTblUniversal(prompt, model, "GamsSourcePath", settings.GamsSourceFolder);
    // The copy runs before the "*.MTS" test, so the test sees the folder as the copy leaves it.
    core::CopyGamsSourceFiles(folders::JoinPath(programFolder, settings.GamsSourceFolder));
    settings.SageModelAvailable = modUtilities::FileExists(
        folders::JoinPath(folders::JoinPath(programFolder, settings.GamsSourceFolder), "*.MTS"));
    if (!settings.SageModelAvailable) DropSageFromDefaultModel(prompt, model);

    settings.GamsWorkFolder = GetFolderNameFromTblUniversal(prompt, model, "GamsWorkPath", settings.GamsWorkFolder);
    // Built from the work folder just resolved, so it must follow that lookup; the creation below
    // reads both names from `settings`.
    settings.GamsSaveFolder = folders::JoinPath(settings.GamsWorkFolder, core::kGamsSaveSubfolder);
    // Runs without messages. An exception from it lands in the handler below, and the two lookups
    // after it are then skipped.
    modUtilities::CreateGamsWorkAndSaveFolders(prompt, programFolder, settings, false);

    settings.WorkFolder = GetFolderNameFromTblUniversal(prompt, model, "ZorvelWorkPath", settings.WorkFolder);
    settings.DatabasesFolder = GetFolderNameFromTblUniversal(prompt, model, "ZorvelMDBPath", settings.DatabasesFolder);
  } catch (const std::exception& error) {
    core::ShowWarning(prompt, "Error in basGlob SetFileLocations: " + ErrorDetail(error));
  }
}

std::string GetFolderNameFromTblUniversal(ui::Prompt& prompt, database::OpenModel& model, std::string_view key,
                                          const std::string& defaultName) {
  try {
    const dao::Value stored = GetTblUniversalValue(model, key);
    if (!stored.IsNull()) {
      const std::string path = stored.TextOr("");
      // Only the last part is returned: a stored path ending in "\GamsWrk" gives "GamsWrk". A
      // stored path that names no existing folder falls through to the default.
      if (modUtilities::FolderExists(path)) return modUtilities::GetLastFolderName(path);
    }
    // The full path is stored but the bare name returned, the same split as for a path found
    // above. The folder itself is not created here.
    SetTblUniversalValue(prompt, model, key, dao::Value(folders::JoinPath(folders::ProgramRoot(), defaultName)));
    return defaultName;
  } catch (const std::exception& error) {
    core::ShowWarning(prompt, "Error getting folder name from tblUniversal: " + ErrorDetail(error));
    return {};
  }
}

}  // namespace basGlob

namespace modUtilities {

void CreateGamsWorkAndSaveFolders(ui::Prompt& prompt, const std::string& programFolder, const core::Settings& settings,
                                  bool showMessages) {
  // The work folder comes first because the save folder lies inside it and create_directory makes
  // a single level only.
  for (const auto& [folderName, kind] :
       {std::pair{settings.GamsWorkFolder, "work"}, std::pair{settings.GamsSaveFolder, "save"}}) {
    const std::string path = folders::FromStoredPath(CombinePath(programFolder, folderName));
    if (FolderExists(path)) continue;
    std::filesystem::create_directory(path);
    if (showMessages)
      prompt.Say("Folder " + path + " created for GAMS " + kind + " files.", ui::Buttons::OK, ui::Icon::Information);
  }
}

}  // namespace modUtilities

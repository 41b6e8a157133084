#include "items/units_settings.h"

#include <algorithm>
#include <filesystem>

#include "core/program_state.h"
#include "exchange/import_run.h"
#include "platform/dao/nocase.h"
#include "platform/folders/paths.h"
#include "platform/folders/program_folders.h"
#include "scenarios/base_model_password.h"

namespace items {

std::string WorkFolderPath() { return folders::ProgramPath(core::State().WorkFolder); }

std::vector<std::string> UnitsFilesIn(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file(error) && name.size() > 4 && dao::EqualsNoCase(name.substr(name.size() - 4), ".unt"))
      names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string ExportUnitsPath(const std::string& folder, const std::string& typedName) {
  return folders::JoinPath(folder, dao::FoldedKey(folders::GetFileBaseNameToFirstDot(typedName)) + ".unt");
}

std::string ExportNameOfDatabase(const std::string& databasePath) {
  return folders::GetFileBaseNameToFirstDot(databasePath);
}

std::string ImportFromLine(const std::string& folder, const std::string& fileName) {
  return "Import from " + (fileName.empty() ? folder + "/" : folders::JoinPath(folder, dao::FoldedKey(fileName))) + ":";
}

int UnitsFileFormat() { return core::State().Flags.NewGroup ? exchange::kNewLayout : exchange::kOldLayout; }

std::string MoneyAbortQuestion(const std::string& advice, const std::string& operation) {
  return advice + "\r\nAbort '" + operation +
         "' so you can (manually) invoke 'Edit, Units...' to fix the Money/Macro Money unit problem(s)?";
}

bool MayImportUnits() {
  return core::State().EditScenarioName == "BASE" || ListUtils::CheckBaseModelEditPassword();
}

}  // namespace items

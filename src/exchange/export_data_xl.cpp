/*
 * Settles where a scenario workbook goes, whether it may be written and with which settings. The
 * dialog builds the path first, passes it with the user's choices through CheckExcelExport, and
 * goes on to ExcelExportSettings only when the result is None. The checks speak to the user
 * through the prompt and end at the first one that fails. They write no workbook themselves; what
 * they store is the layout setting.
 */
#include "exchange/export_data_xl.h"

#include <ctime>

#include "database/open_model.h"
#include "database/overwrite_refusal.h"
#include "exchange/import_run.h"
#include "exchange/scenario_file_dialogs.h"
#include "platform/folders/paths.h"
#include "platform/prompt/prompt.h"
#include "platform/settings/user_settings.h"

namespace exchange {

std::string ExcelExportPath(const std::string& folder, const std::string& typedName) {
  return ExportFilePath(folder, typedName, kWorkbookExtension);
}

std::string ExcelExportAsLine(const std::string& folder, const std::string& typedName) {
  return ExportAsLine(folder, typedName, kWorkbookExtension);
}

// Not the numbering of the stored setting: there "1" means the old layout, while code 1 here is
// the new layout outside the TIMES family.
int ExcelExportFormatCode(const core::FamilyConstants& family, bool oldLayout) {
  if (core::IsTimesFamily(family)) return oldLayout ? kOldLayout : kNewLayout;
  return oldLayout ? 0 : 1;
}

int ExcelExportMode(int buttonIndex) {
  if (buttonIndex == 0) return 1;
  if (buttonIndex == 1) return 2;
  return 3;
}

// With a folder part of "/work/", "/work/base.xlsx" gives "/work/.~lock.base.xlsx#". Nothing is
// put between folder and name, so the folder has to come with its closing separator.
std::string OfficeLockFile(const std::string& workbookPath) {
  return folders::GetFolderOfPath(workbookPath) + ".~lock." + folders::GetFileName(workbookPath) + "#";
}

ExcelExportStop CheckExcelExport(ui::Prompt& prompt, const database::OpenModel& model,
                                 const ExcelExportChoices& choices, const std::string& path) {
  if (choices.Regions.empty()) {
    prompt.Say("You have not selected any regions to export", ui::Buttons::OK, ui::Icon::Exclamation,
               "No Regions Selected");
    return ExcelExportStop::NoRegions;
  }
  // Stored before the remaining checks, so the layout is remembered even when the years or the
  // file then stop the export.
  settings::SaveSetting(kExportXLFormatSection, kExportXLFormatKey, choices.OldLayout ? "1" : "0");
  // Equal indexes pass and export a single period.
  if (choices.FinalIndex < choices.StartIndex) {
    prompt.Say("The Final Year for Export of TS Data is less than the Start Year. Please adjust the Final Year "
               "and/or the Start Year!",
               ui::Buttons::OK, ui::Icon::Exclamation, "Final Year cannot be less than Start Year");
    return ExcelExportStop::FinalBeforeStart;
  }
  if (database::RefusedOverwrite(prompt, path, database::FilesInUse(&model))) return ExcelExportStop::FileInUse;
  if (!folders::FileExists(path)) return ExcelExportStop::None;
  if (prompt.Say("The file '" + path + "' already exists. Do you wish to overwrite it?", ui::Buttons::YesNo,
                 ui::Icon::Question, "Overwrite Existing File?") != ui::Answer::Yes) {
    prompt.Say("Please enter a different filename", ui::Buttons::OK, ui::Icon::Information,
               "Different Filename Required");
    return ExcelExportStop::KeepExistingFile;
  }
  // Reached only for an existing workbook and after a Yes; a new path has already returned None
  // above.
  if (folders::FileExists(OfficeLockFile(path))) {
    prompt.Say(database::OpenFileOverwriteText(path), ui::Buttons::OK, ui::Icon::Exclamation,
               database::kOpenFileOverwriteTitle);
    return ExcelExportStop::OpenElsewhere;
  }
  return ExcelExportStop::None;
}

ExportScenarioSettings ExcelExportSettings(const database::OpenModel& model, const core::Settings& program,
                                           const ExcelExportChoices& choices, const std::string& path) {
  ExportScenarioSettings settings;
  settings.Mode = ExcelExportMode(choices.ModeIndex);
  settings.Format = ExcelExportFormatCode(program.Family, choices.OldLayout);
  settings.ScenarioName = choices.ScenarioName;
  settings.FilePath = path;
  settings.Regions = choices.Regions;
  // Combo indexes count from 0 and periods from 1: indexes 0 and 2 give periods 1 to 3.
  settings.StartPeriod = choices.StartIndex + 1;
  settings.FinalPeriod = choices.FinalIndex + 1;
  settings.LibraryOperatorInfo = choices.LibraryOperatorInfo;
  settings.Clock = std::time(nullptr);
  settings.DatabaseFileName = model.ModelDatabasePath;
  settings.ProgramVersion = program.ProgramVersion;
  return settings;
}

}  // namespace exchange

#pragma once
// What the scenario import and export dialogs decide without a window: the scenario files of the
// work folder, the examination of a file before an import, the region check and the one
// transaction of an import command, and the paths, texts and enabling rules the dialogs show.
//
// Paths: the work folder's name is kept as it is; only a file name is lower-cased where a
// dialog shows or writes it, and a listed file is opened under the name it has on disk.

#include <functional>
#include <string>
#include <vector>

#include "core/settings.h"
#include "exchange/scenario_export.h"
#include "exchange/scenario_import.h"
#include "platform/dao/database.h"
#include "scenarios/scenario_dialogs.h"
#include "scenarios/selection/selection.h"
#include "services/services.h"

namespace exchange {

inline constexpr const char* kImportScenarioTitle = "Import Scenario";
inline constexpr const char* kExportScenarioTitle = "Export Scenario";
inline constexpr const char* kExportFormatSection = "Export Scenario Option";
inline constexpr const char* kExportFormatKey = "ExportScenarioFormat";

// --- Files and texts --------------------------------------------------------------------------
// The program's work folder.
std::string WorkFolderPath(const core::Settings& settings);
// The names of the folder's plain files ending in `extension` (".imp"), any letter case, in name order.
std::vector<std::string> WorkFilesEndingIn(const std::string& folder, const std::string& extension);
// The folder with the file name in lower case (none chosen: the folder and "/").
std::string ShownFilePath(const std::string& folder, const std::string& fileName);
// "Import from ", the shown path, ":".
std::string ImportFromLine(const std::string& folder, const std::string& fileName);
// The folder, "/", the typed name's base name in lower case and the extension (".imp").
std::string ExportFilePath(const std::string& folder, const std::string& typedName, const std::string& extension);
// "Export as ", the folder with the typed name as typed and the extension, lower-cased, and ":".
std::string ExportAsLine(const std::string& folder, const std::string& typedName, const std::string& extension);
// A file's base name in upper case: "scen1.v2.imp" gives SCEN1.
std::string ScenarioNameOfFile(const std::string& fileName);

bool ImportEnabled(const std::string& scenarioText, bool fileSelected);
bool ExportEnabled(const std::string& fileText, bool scenarioSelected);

// --- Examination of a scenario file -------------------------------------------------------------
struct ScenarioFileExamination {
  enum class Result { Valid, Empty, NotValid, Error };
  Result Outcome = Result::NotValid;
  int Format = 0;  // kOldLayout or kNewLayout
  std::vector<std::string> FileRegions;  // upper case; a file naming none: every region of the database
  std::vector<std::string> SelectedRegions;
  bool SingleRegion = false;  // the file names no region
  std::string Description;    // of its "Scenario:" line
  long ErrorNumber = 0;
  std::string ErrorDescription;
};

// Reads the first five lines of the file at `path` (as named on disk). `databaseRegions` stand in
// for a file that names no region.
ScenarioFileExamination ExamineScenarioFile(ui::Prompt& prompt, const std::string& path,
                                            const std::vector<std::string>& databaseRegions);
// The message of a failed examination, `shownPath` the path as the dialog shows it.
void ShowExaminationFailure(ui::Prompt& prompt, const ScenarioFileExamination& examination,
                            const std::string& shownPath);

// --- Regions before an import ---------------------------------------------------------------------
// The region check before an import. True to go on; `toCreate` then holds the missing regions the
// user agreed to create (the import command creates them). A file naming no region in a database
// of several regions with none chosen shows its message and calls `chooseRegion`, then gives False.
bool CheckImportRegions(ui::Prompt& prompt, const database::OpenModel& model, ScenarioFileExamination& examination,
                        const std::function<void()>& chooseRegion, std::vector<std::string>& toCreate);

// True when BASE may be imported into: the target is not "BASE", BASE is the selection's editable
// scenario, or the Base Model Edit password (in `db`) was given to the logon of `dialogs`; else the
// message has been shown.
bool MayImportInto(ui::Prompt& prompt, scenarios::ScenarioDialogs& dialogs, dao::Database& db,
                   const scenarios::Selection& selection, const std::string& scenario);

// --- The import command --------------------------------------------------------------------------
struct ScenarioImportCommand {
  ListUtils::ImportScenarioArguments Arguments;  // Scenario: the proposed target
  std::vector<std::string> RegionsToCreate;
  bool NewScenario = false;  // the target is created through the scenario dialog first
  std::string Description;   // proposed for a new scenario
};

// Creates the missing regions, each whole and for good (the user agreed to them): when one cannot
// be created, the others still are and nothing more is done. Then creates the new scenario and runs
// the import in one transaction: unless the import commits, the scenario goes too, the region
// collections are reloaded and the main window's lists show the database as it is. An unexpected
// error is shown. True when the import committed; `target` is the scenario imported into (a new
// scenario's name as the scenario dialog of the services wrote it).
bool RunScenarioImportCommand(const services::Services& services, database::OpenModel& model,
                              scenarios::Selection& selection, ScenarioImportCommand command, std::string& target);

// --- The export command ---------------------------------------------------------------------------
enum class ExportCommandResult { Declined, Written, NotWritten };
// Refuses a file the model works on (RefusedOverwrite) and asks before replacing any other existing
// file (Declined: nothing done), then runs the export; an unexpected error is shown and leaves any
// earlier file as it was.
ExportCommandResult RunScenarioExportCommand(ui::Prompt& prompt, const database::OpenModel& model,
                                             const ExportScenarioSettings& settings);
// The export alone: Written or NotWritten; an unexpected error is shown.
ExportCommandResult RunExport(ui::Prompt& prompt, const database::OpenModel& model,
                              const ExportScenarioSettings& settings);

}  // namespace exchange

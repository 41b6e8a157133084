#pragma once
// What the units settings dialogs decide: the .unt files of the work folder, the paths and texts
// they show, the file format of the open database, who may import, and the Money question.

#include <string>
#include <vector>

#include "core/settings.h"
#include "database/open_model.h"

namespace scenarios {
class ScenarioDialogs;
class Selection;
}

namespace items {

inline constexpr const char* kImportMoneyNote =
    "Note that Money and Macro Money units in the .UNT file were ignored, and that this database still contains "
    "multiple Money/Macro Money units.";
inline constexpr const char* kExportMoneyNote =
    "Note that this Units Settings (.UNT) file contains multiple Money/Macro Money units and when used for 'Import "
    "Units Settings' all Money/Macro Money units will be be ignored.";

// The program's work folder.
std::string WorkFolderPath(const core::Settings& settings);
// The names of the folder's files ending in ".unt", any letter case, in name order.
std::vector<std::string> UnitsFilesIn(const std::string& folder);
// The folder, "/", the typed name cut at its first "." in lower case, and ".unt": only the file
// name is lower-cased, never a folder.
std::string ExportUnitsPath(const std::string& folder, const std::string& typedName);
// The name the export proposes for the open database: its file name cut at the first ".".
std::string ExportNameOfDatabase(const std::string& databasePath);
// "Import from " and the folder with the chosen file name in lower case (none chosen: the folder
// and "/"), then ":".
std::string ImportFromLine(const std::string& folder, const std::string& fileName);
// 3 when the model's set table has NewGroup, else 2.
int UnitsFileFormat(const database::OpenModel& model);
// The Money rule's advice with the question whether to abort `operation` ("Import Units Settings").
std::string MoneyAbortQuestion(const std::string& advice, const std::string& operation);
// BASE editable, or else the Base Model Edit password given to the logon of `dialogs` (asked only
// when BASE has one).
bool MayImportUnits(scenarios::ScenarioDialogs& dialogs, dao::Database& db, const scenarios::Selection& selection);

}  // namespace items

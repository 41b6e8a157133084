/*
 * Gives the units settings dialogs their paths, file lists and texts, mostly by passing the work
 * to the exchange, folders and ListUtils functions with the ".unt" ending filled in. Nothing is
 * kept between calls, so the order of calls does not matter.
 */
#include "items/units_settings.h"

#include "exchange/import_run.h"
#include "exchange/scenario_file_dialogs.h"
#include "platform/folders/paths.h"
#include "scenarios/base_model_password.h"

namespace items {

std::string WorkFolderPath(const core::Settings& settings) { return exchange::WorkFolderPath(settings); }

std::vector<std::string> UnitsFilesIn(const std::string& folder) { return exchange::WorkFilesEndingIn(folder, ".unt"); }

std::string ExportUnitsPath(const std::string& folder, const std::string& typedName) {
  return exchange::ExportFilePath(folder, typedName, ".unt");
}

std::string ExportNameOfDatabase(const std::string& databasePath) {
  return folders::GetFileBaseNameToFirstDot(databasePath);
}

std::string ImportFromLine(const std::string& folder, const std::string& fileName) {
  return exchange::ImportFromLine(folder, fileName);
}

int UnitsFileFormat(const database::OpenModel& model) {
  return model.Flags.NewGroup ? exchange::kNewLayout : exchange::kOldLayout;
}

// The advice ends with CR LF, so the question starts on a line of its own; the operation "Import
// Units Settings" gives "Abort 'Import Units Settings' so you can ...".
std::string MoneyAbortQuestion(const std::string& advice, const std::string& operation) {
  return advice + "\r\nAbort '" + operation +
         "' so you can (manually) invoke 'Edit, Units...' to fix the Money/Macro Money unit problem(s)?";
}

bool MayImportUnits(scenarios::ScenarioDialogs& dialogs, dao::Database& db, const scenarios::Selection& selection) {
  return ListUtils::MayChangeBase(dialogs, db, selection);
}

}  // namespace items

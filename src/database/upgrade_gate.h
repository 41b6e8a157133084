#pragma once
// The version gate of the open: a model database older than the program's schema is upgraded in
// place from the template database, after the user agreed and a backup copy was made.

#include <string>

#include "database/open_model.h"
#include "platform/prompt/prompt.h"

namespace modDatabase {

// Needs the model's database open exclusively, right after the family check and before anything of
// it is loaded, with the model's LibraryRegionDatabase set. True when the database's DbValue is
// at least `targetVersion` (kSchemaVersion) or the upgrade was committed: the open goes on. False
// when the user cancelled, the template was missing or of another version, the upgrade failed and
// was rolled back, or an unexpected error occurred: every message has been shown, and the caller
// closes the database. The database handle is replaced by a new one when an upgrade runs; the
// backup copy beside the file stays in every outcome.
bool UpdateDatabaseSystemTablesToLatestVersion(ui::Prompt& prompt, database::OpenModel& model,
                                               const std::string& targetVersion);

// Asks whether to upgrade the database file at `databasePath` from `currentVersion`; any answer but
// OK is told as a cancel. True on OK.
bool ConfirmDatabaseUpdate(ui::Prompt& prompt, const std::string& databasePath, const std::string& currentVersion,
                           const std::string& targetVersion);

}  // namespace modDatabase

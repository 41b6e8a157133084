#pragma once
// Emptying the program's work tables, before a database is compacted.

#include <string>

#include "platform/dao/database.h"
#include "platform/prompt/prompt.h"

namespace modDatabase {

// Deletes every row of each listed work table that the database has. A failure is reported
// (naming `path`) and gives False; tables emptied before it stay empty.
bool DeleteAllRecordsFromAllTempTables(ui::Prompt& prompt, dao::Database& database, const std::string& path);

// The same for a closed database file, opened exclusively for it and closed again; no database is
// open afterwards. A failure is reported and gives False.
bool OpenDatabaseDeleteRecordsFromTempTablesCloseDatabase(ui::Prompt& prompt, const std::string& path);

}  // namespace modDatabase
